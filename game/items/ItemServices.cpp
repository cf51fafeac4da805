#include "game/items/ItemServices.h"

#include "engine/log/Log.h"
#include "game/battle/flow/BattleServices.h"
#include "game/items/ItemPerkManager.h"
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
}

}  // namespace varnok
