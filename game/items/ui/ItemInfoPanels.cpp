/*
 * Fills the three small panels of the details popup. ItemInfoUI creates or holds them and passes
 * in what to show; they keep no item of their own. Descriptions are format strings whose
 * placeholders receive colour codes, so one text serves both the locked and the active look.
 */
#include "game/items/ui/ItemInfoPanels.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/Saturate.h"
#include "game/items/ItemPerkData.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

void ItemStatPanelUI::UpdateContent(const std::shared_ptr<engine::Sprite>& texture, const std::string& title,
                                    float value) {
  ItemViews::SetSprite(_icon, texture);
  ItemViews::SetLabel(_titleText, title);
  // With the default format a value of 12.9 shows as +12.
  ItemViews::SetLabel(_valueText, engine::FormatComposite(_valueStringFormat, SaturateToInt(value)));
}

engine::Color ItemPerkPanelUI::UnlockRarityColor(const Item& item, int perkIndex) {
  const ItemRarityConfig& ladder = *item.Content().ItemRarityConfig;
  // An empty ladder has to leave here: top would be -1, and std::clamp is undefined when its lower
  // bound exceeds its upper one.
  if (ladder.RarityDatas.empty()) return engine::Color::white();
  // A negative rank counts as the lowest rarity.
  const int start = std::max(0, ladder.Rank(item.Info().PerkRarityTypeStart.value));
  const int top = static_cast<int>(ladder.RarityDatas.size()) - 1;
  // With start 2 and five rarities, perk 1 takes rank 3, while perk 4 would land on 6 and is held
  // at 4.
  return ladder.RarityDatas[static_cast<size_t>(std::clamp(start + perkIndex, 0, top))].Color;
}

void ItemPerkPanelUI::UpdateContent(const Item& item, const ItemPerkData& data, int perkIndex) {
  const bool available = data.IsAvailable(item, perkIndex);
  ItemViews::SetActive(_unlockIconGO, available);
  ItemViews::SetActive(_lockIconGO, !available);
  const engine::Color background = UnlockRarityColor(item, perkIndex);
  for (const auto& image : _backgrounds) ItemViews::SetColor(image, background);
  const std::string text = available ? ItemViews::ColorCode(_unlockColor) : ItemViews::ColorCode(_lockColor);
  // A locked perk passes the lock colour for both placeholders, so its value does not stand out
  // from the text.
  const std::string value = available ? ItemViews::ColorCode(_valueUnlockColor) : text;
  ItemViews::SetLabel(_descriptionText, engine::FormatComposite(data.Description, text, value));
}

void ItemPerkSetPanelUI::UpdateContent(int n, const std::string& desc, bool bActive) {
  const engine::Color color = bActive ? _activeColor : _disableColor;
  if (engine::Text* num = _numText.get()) {
    num->SetText(engine::FormatComposite("{0}", n));
    num->color = color;
  }
  const std::string code = ItemViews::ColorCode(color);
  ItemViews::SetLabel(_descriptionText, engine::FormatComposite(desc, code, code));
}

}  // namespace varnok
