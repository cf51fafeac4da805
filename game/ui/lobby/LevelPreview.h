#pragma once
// How the lobby shows a level it has not built: the title and the icon that the level
// template's Level component is written with.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

namespace varnok {

struct LevelPreview {
  std::string title;
  std::shared_ptr<engine::Sprite> icon;

  // Read from the template's Level component; empty when it has none.
  static LevelPreview Of(const engine::TemplateRef& levelTemplate);
};

}  // namespace varnok
