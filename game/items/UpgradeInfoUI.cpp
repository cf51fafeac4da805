#include "game/items/UpgradeInfoUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"

namespace varnok {

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void UpgradeInfoUI::Prepare() {
  if (engine::Button* button = closeButton.get()) Track(button->onClick.AddListener([this] { Hide(); }));
}

void UpgradeInfoUI::Show(const UpgradeData& upgrade, const std::string& valueText) {
  UIComponent::Show();
  SetLabel(title, upgrade.DisplayName());
  SetLabel(desc, upgrade.Description());
  SetLabel(value, valueText);
  // The cap is shown as the row shows its values: the format over cap × DisplayMod.
  SetLabel(valueMax, upgrade.FormatValue(upgrade.ValueMax()));
  if (engine::GameObject* line = valueMaxGO.get()) line->SetActive(upgrade.ValueMax() > 0);
  if (engine::Image* image = icon.get()) image->sprite = upgrade.Icon();
}

}  // namespace varnok
