/*
 * Keeps the items page in step with item and upgrade changes. Events and closing screens all lead
 * to UpdateContent, which either notes that a refresh is due while the page is hidden or redraws
 * the inventory, writes the totals and starts a layout pass over several frames. The inventory
 * must be refreshed before the totals, which are summed from its equipped items. The hero part is
 * filled separately, once on Awake and whenever UpdateHero is called.
 */
#include "game/items/ui/ItemsUI.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/NumberFormat.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/Facade.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ProxyUpgrades.h"
#include "game/items/UpgradeManager.h"
#include "game/items/ui/HeroPerkIcons.h"
#include "game/items/ui/ItemViews.h"
#include "game/items/ui/MergeItemsUI.h"

namespace varnok {

void ItemsUI::Awake() {
  UpdateHero();
  Track(UpgradeManager::Instance().OnStaticUpgrade.Subscribe([this] { UpdateContent(); }));
  Track(ItemStateManager::OnItemAdded().Subscribe([this] { UpdateContent(); }));
  if (engine::Button* button = mergeButton.get()) Track(button->onClick.AddListener([this] { ShowMergeButton(); }));
}

void ItemsUI::OnEnable() {
  // Only a refresh requested while the page was hidden runs here; otherwise the page is shown as
  // it was.
  if (dirty_) UpdateContent();
}

void ItemsUI::UpdateHero() {
  const GameManager* gm = GameManager::Instance();
  const std::shared_ptr<const CharInfo> hero = gm ? gm->CurrentChar() : nullptr;
  // Without a current hero the nodes keep what they showed before.
  if (hero == nullptr) return;
  ItemViews::SetSprite(heroHolder, hero->icon);
  ItemViews::SetLabel(heroTitle, hero->title);
  Items_HeroPerkIcon::Fill(heroPerkHolder.get(), heroPerkIconTemplate, hero->perks);
}

void ItemsUI::UpdateContent() {
  if (!gameObject()->activeInHierarchy()) {
    // However many requests arrive while hidden, they leave one flag and so cost one refresh.
    dirty_ = true;
    return;
  }
  dirty_ = false;
  if (ItemsInventoryUI* inventory = itemsInventoryUI.get()) inventory->UpdateContent();
  WriteTotals();
  // Two passes must not overlap, or the older one could switch the layout groups back on while the
  // newer one still needs them off.
  if (layoutFix_.running()) StopRoutine(layoutFix_);
  layoutFix_ = StartRoutine(FixLayout());
}

void ItemsUI::WriteTotals() {
  Stats stats;
  // Starts at 1 so that health is not multiplied away when the page has no inventory.
  Stats multStats(1.0f);
  if (const ItemsInventoryUI* inventory = itemsInventoryUI.get()) inventory->GetEquipStatsWithPerks(stats, multStats);
  // The multiplier is a fraction on top of 1: 10 from items, 5 from upgrades and a multiplier of
  // 0.2 give (10 + 5) * 1.2 = 18.
  const float attack = (stats.BonusDamage() + GetValue(StatType::BonusDamage)) * (stats.BonusDamageMultiplier() + 1);
  const float health = (stats.MaxHp() + GetValue(StatType::MaxHp)) * multStats.MaxHp();
  // A total of exactly 0 keeps the row's previous text.
  const auto write = [](const engine::Ref<ItemTotalStat>& row, float value) {
    if (ItemTotalStat* r = row.get(); r != nullptr && value != 0) ItemViews::SetLabel(r->txtValue, FormatValueNorm(value));
  };
  write(statAttack, attack);
  write(statAttack2, attack);
  write(statHP, health);
  write(statHP2, health);
}

engine::Routine ItemsUI::FixLayout() {
  // The stat rows settle only after their layout groups have measured once without and
  // once with the new texts.
  co_await engine::WaitForFrame{};
  // Held as Refs and tested again after each wait, since a group may be destroyed between frames.
  std::vector<engine::Ref<engine::LayoutGroup>> groups;
  if (engine::Transform* holder = statHolder.get())
    for (engine::LayoutGroup* group : holder->gameObject()->GetComponentsInChildren<engine::LayoutGroup>(true))
      groups.emplace_back(group);
  for (const auto& group : groups)
    if (group) group->SetEnabled(false);
  co_await engine::WaitForFrame{};
  for (const auto& group : groups)
    if (group) group->SetEnabled(true);
  co_await engine::WaitForFrame{};
  if (engine::RectTransform* content = contentRectTransform.get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

float ItemsUI::GetValue(StatType type) {
  const std::shared_ptr<const UpgradesConfig> config = UpgradesConfig::Current();
  const UpgradeData* row = config ? config->Upgrades[type] : nullptr;
  return row != nullptr ? row->GetValue(ProxyUpgrades::GetStaticIndex(*row)) : 0;
}

std::string ItemsUI::FormatValueNorm(float value) {
  // The distance is taken from the truncated value, not the nearest integer: 11.97 is 0.97 away
  // from 11 and keeps its decimal.
  const bool whole = std::abs(value - std::trunc(value)) <= 0.05f;
  return engine::FormatFixed(value, whole ? 0 : 1);
}

void ItemsUI::RefreshLobby() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  // Hidden pages are included; for them the call only marks the refresh as due.
  for (ItemsUI* page : engine->scene().FindObjectsOfType<ItemsUI>(true)) page->UpdateContent();
}

void ItemsUI::ShowMergeButton() {
  if (MergeItemsUI* merge = Facade::UIMergeItems()) merge->Show();
  else engine::LogError("ItemsUI: no merge screen is registered");
}

}  // namespace varnok
