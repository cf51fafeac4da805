#pragma once
// The popup that explains one upgrade row: its name, description, current value and cap
// (the cap line only for a row that has one).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/items/UpgradeData.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace varnok {

class UpgradeInfoUI : public UIComponent {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> desc;
  engine::Ref<engine::Text> value;
  engine::Ref<engine::Text> valueMax;
  engine::Ref<engine::GameObject> valueMaxGO;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Button> closeButton;  // optional

  using UIComponent::Show;
  // Opens the popup on `upgrade`, showing `valueText` as its current value.
  void Show(const UpgradeData& upgrade, const std::string& valueText);

  bool IsPopup() const override { return true; }
  void Prepare() override;
};

}  // namespace varnok
