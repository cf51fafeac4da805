#pragma once
// The popup that celebrates a hero just opened: its preview, title and perk lines. A tap
// on its button closes it.
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace varnok {

class UnlockHeroUI : public UIComponent {
 public:
  engine::Ref<engine::Transform> heroHolder;
  engine::Ref<engine::Text> heroTitle;
  engine::Ref<engine::Transform> heroPerkHolder;
  engine::TemplateRef perkIconTemplate;  // an Items_HeroPerkIcon
  engine::Ref<engine::Button> closeButton;

  using UIComponent::Show;
  void Show(const CharInfo& info);

  bool IsPopup() const override { return true; }
  void Prepare() override;
};

// Shared by the page and the popup: empties `holder` and puts a copy of the hero's preview
// in it.
void PlaceHeroPreview(engine::Transform* holder, const CharInfo& hero);

}  // namespace varnok
