/*
 * Makes the engine's and the game's types known to the asset system by calling one registration
 * function per area, the engine's first. GameApp::Boot runs it before it loads the assets
 * directory, since assets name these types. A new area needs both its include and its call here.
 */
#include "game/GameModule.h"

#include "engine/EngineTypes.h"
#include "game/battle/flow/FlowTypes.h"
#include "game/battle/road/RoadTypes.h"
#include "game/battle/units/UnitTypes.h"
#include "game/core/CoreStateTypes.h"
#include "game/core/CoreTypes.h"
#include "game/items/ItemTypes.h"
#include "game/perks/PerkTypes.h"
#include "game/perks/PerkTypesB.h"
#include "game/perks/PerkTypesC.h"
#include "game/services/ServiceTypes.h"
#include "game/ui/UIShellTypes.h"
#include "game/shop/LobbyRewardTypes.h"
#include "game/shop/ShopTypes.h"
#include "game/shop/rewards/RewardTypes.h"
#include "game/ui/battle/BattleScreenTypes.h"
#include "game/ui/heroes/HeroScreenTypes.h"
#include "game/ui/lobby/LobbyScreenTypes.h"
#include "game/ui/notifications/NotificationTypes.h"
#include "game/ui/sim/SimMain.h"
#include "game/ui/tutorial/TutorialTypes.h"

namespace varnok {

void RegisterGameTypes() {
  // No guard here stops a second run, and each Boot in a process makes one, so the functions
  // called below have to tolerate repeats.
  engine::RegisterEngineTypes();
  RegisterCoreStateTypes();
  RegisterCoreTypes();
  RegisterServiceTypes();
  RegisterUIShellTypes();
  RegisterItemTypes();
  RegisterPerkTypes();
  RegisterPerkTypesB();
  RegisterPerkTypesC();
  RegisterBattleScreenTypes();
  RegisterRewardTypes();
  RegisterShopTypes();
  RegisterLobbyRewardTypes();
  RegisterLobbyScreenTypes();
  RegisterHeroScreenTypes();
  RegisterNotificationTypes();
  RegisterTutorialTypes();
  RegisterBattleUnitTypes();
  RegisterRoadTypes();
  RegisterBattleFlowTypes();
  RegisterSimTypes();
}

}  // namespace varnok
