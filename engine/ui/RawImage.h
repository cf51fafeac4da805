#pragma once
// A texture shown through a window onto it: `uvRect` is the part of the texture (in
// fractions, origin bottom-left) stretched over the node's rect; moving it scrolls the
// texture (animated backgrounds).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Sprite> texture;
  DrawRect uvRect{0, 0, 1, 1};

  void AppendDrawCommands(DrawList& list, const UIDrawContext& ctx) override;
};

}  // namespace engine
