/*
 * Turns a source of odds into rows and the rows into lines under the holder. Both Setup overloads
 * reduce their source, a drop table or a random currency, to the same Row form, and Fill swaps the
 * old lines for new ones. The chests call Setup from their Start and Show on a click of the info
 * button.
 */
#include "game/shop/chests/Shop_Chest_InfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyConfig.h"

namespace varnok {

void Shop_Chest_InfoPanel_Line::SetTitle(const std::string& value) {
  if (engine::Text* text = title.get()) text->SetText(value);
}

void Shop_Chest_InfoPanel_Line::SetIconColor(engine::Color value) {
  if (engine::Image* image = icon.get()) image->color = value;
}

void Shop_Chest_InfoPanel_Line::SetPercent(const std::string& value) {
  if (engine::Text* text = percent.get()) text->SetText(value);
}

void Shop_Chest_InfoPanel::Start() {
  if (engine::Button* button = closeButton.get()) Track(button->onClick.AddListener([this] { Hide(); }));
  Hide();
}

void Shop_Chest_InfoPanel::Show() { gameObject()->SetActive(true); }
void Shop_Chest_InfoPanel::Hide() { gameObject()->SetActive(false); }

void Shop_Chest_InfoPanel::Setup(const std::vector<TChestDropData>& drop) {
  std::vector<Row> rows;
  for (const TChestDropData& row : drop) rows.push_back({row.title, row.iconColor, row.weight});
  Fill(rows);
}

void Shop_Chest_InfoPanel::Setup(const TRewardData& reward) {
  // The cast gives null both for an id that is not found and for a currency of another kind, so
  // one branch handles the two.
  const auto* random = dynamic_cast<const CurrencyItemConfigRandom*>(CurrencyConfig::Find(reward.data1));
  if (random == nullptr) {
    engine::LogError("{}: {} is no random currency to show the odds of", DebugPath(), reward.data1);
    // Clears lines left by an earlier Setup, which would otherwise show odds that do not belong to
    // this reward.
    Fill({});
    return;
  }
  std::vector<Row> rows;
  for (const ItemWithWeight& entry : random->RandomList())
    if (entry.item) rows.push_back({entry.item->title, entry.item->rewardColorBack, entry.weight});
  Fill(rows);
}

void Shop_Chest_InfoPanel::Fill(const std::vector<Row>& rows) {
  engine::Transform* parent = holder.get();
  if (parent == nullptr) return;
  // Goes from the last child down, so removing one cannot shift the indexes still to be visited.
  for (int i = parent->childCount() - 1; i >= 2; --i) engine::Destroy(parent->GetChild(i)->gameObject());
  double total = 0;
  for (const Row& row : rows) total += row.weight;
  for (const Row& row : rows) {
    auto* line = lineTemplate ? engine::Instantiate<Shop_Chest_InfoPanel_Line>(*lineTemplate, parent) : nullptr;
    if (line == nullptr) {
      engine::LogError("{}: the line template has no Shop_Chest_InfoPanel_Line", DebugPath());
      return;
    }
    line->SetTitle(row.title);
    line->SetIconColor(row.color);
    // Weights 6, 3 and 1 give shares of 0.6, 0.3 and 0.1. A total of 0 shows zero shares instead
    // of dividing by it.
    line->SetPercent(engine::FormatComposite("{0:P1}", total > 0 ? row.weight / total : 0.0));
  }
}

}  // namespace varnok
