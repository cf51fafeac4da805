/*
 * Fills in the hooks of BattleServices so that battle code can reach upgrades, perks and items
 * without naming their managers. The hooks go to the object Current() returns at install time, but
 * each lambda asks for its manager only when it is called. The free-upgrade hooks work as a pair:
 * one counts the unlocked rows of a group, the other takes an index into that same list.
 */
#include "game/items/ItemServices.h"

#include "engine/log/Log.h"
#include "game/battle/flow/BattleServices.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemPerkManager.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ItemsConfig.h"
#include "game/items/UpgradeManager.h"

namespace varnok {

void InstallItemServices() {
  BattleServices& services = BattleServices::Current();
  services.CalculateHeroStats = [] { UpgradeManager::Instance().CalculateHeroStats(); };
  services.RaiseSessionUpgrade = [] { UpgradeManager::Instance().OnSessionUpgrade.Invoke(); };
  services.UnlockedBattleUpgradeCount = [](UpgradeGroup group) {
    return static_cast<int>(UpgradeManager::Instance().UnlockedRows(group).size());
  };
  services.BuyFreeBattleUpgrade = [](UpgradeGroup group, int index) -> std::string {
    UpgradeManager& manager = UpgradeManager::Instance();
    const std::vector<const UpgradeData*> rows = manager.UnlockedRows(group);
    // The test runs before the cast to size_t, where -1 would become a huge index. An empty group
    // fails it even for index 0, and the caller gets an empty name.
    if (index < 0 || index >= static_cast<int>(rows.size())) {
      engine::LogError("Free upgrade: no unlocked row {} in the group", index);
      return {};
    }
    const UpgradeData& row = *rows[static_cast<size_t>(index)];
    manager.SessionUpgrade(row, true);
    return row.DisplayName();
  };
  services.LobbyUpgradeLevels = [] { return UpgradeManager::Instance().LobbyLevels(); };
  services.BattleUpgradeLevels = [] { return UpgradeManager::Instance().BattleLevels(); };
  services.FreeBattleUpgradeLevels = [] { return UpgradeManager::Instance().FreeBattleLevels(); };
  services.AddItemPerks = [] { ItemPerkManager::Instance().AddPerks(); };
  services.ClearItemPerks = [] { ItemPerkManager::Instance().Clear(); };
  // The item screens follow ItemStateManager::OnItemAdded, so the lobby's list refreshes.
  services.GiveEveryItem = [] {
    // Holding the shared_ptr keeps the definitions alive while the listeners of each added item
    // run.
    const std::shared_ptr<const ItemContent> content = ItemContent::Current();
    if (content == nullptr || content->ItemsConfig == nullptr) {
      engine::LogError("No item definitions to give");
      return;
    }
    for (const std::shared_ptr<ItemInfo>& info : content->ItemsConfig->Items)
      if (info) ItemStateManager::CreateAndAddToSave(*info);
  };
}

}  // namespace varnok
