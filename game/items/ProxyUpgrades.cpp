/*
 * Reads an upgrade row's two bought levels, both stored under the row's name.
 */
#include "game/items/ProxyUpgrades.h"

#include "game/battle/BattleSession.h"
#include "game/core/Facade.h"
#include "game/items/RunningBattle.h"

namespace varnok {

int ProxyUpgrades::GetStaticIndex(const UpgradeData& data) {
  return Facade::State().StaticUpgradesState.GetOrCreateState(data.name).Level;
}

int ProxyUpgrades::GetSessionIndex(const UpgradeData& data) {
  BattleSession* session = RunningBattle::Current().Session();
  // Without a running battle there is no session state to read, so the level counts as 0.
  return session != nullptr ? session->State().UpgradesState.GetOrCreateState(data.name).Level : 0;
}

}  // namespace varnok
