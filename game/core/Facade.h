#pragma once
// Static access to the game's shared services. Each getter reaches its service where it
// lives; nothing here owns anything. A getter whose service belongs to a higher layer is
// defined with that layer (the battle flow, the upgrades, the screens), so this header
// names those types without including them.
#include <memory>

#include "game/core/GameState.h"

namespace varnok {

class AllMergeItemsResultUI;
class GameManager;
class GameSettings;
class ItemInfoUI;
class LobbyUI;
class MergeItemsResultUI;
class MergeItemsUI;
class OfferWindow;
class PerkChangeUI;
class PlayerHolder;
class PurchaseSettings;
class SharedData;
class ShowTutorialInfoUI;
class UIMain;
class UpgradeManager;
class WaveWin;

class Facade {
 public:
  // The saved game, loaded on first use.
  static GameState& State();
  // The player's wallet and multipliers, made on first use.
  static PlayerHolder& Player();
  // The game-flow manager; null until the main scene has one. Defined with the battle flow.
  static GameManager* GM();
  // The root settings asset. Defined with the battle flow, which loads it.
  static std::shared_ptr<const GameSettings> Settings();
  // The shop and offer settings of the root settings; null without them.
  static std::shared_ptr<const PurchaseSettings> SettingsPurchase();
  // The lobby and battle stat upgrades. Defined with the upgrades.
  static UpgradeManager& UM();

  // The live entity-component-system data the scene's bootstrap publishes; null before it
  // is created and after it is destroyed.
  static std::shared_ptr<varnok::SharedData>& SharedData();

  // The screen registry; null before it registered. The screens below are the registered
  // screen of that type, null when none is. Defined with the screens.
  static UIMain* UI();
  static LobbyUI* UILobby();
  static PerkChangeUI* UIPerkChange();
  static WaveWin* UIWaveWin();
  static ShowTutorialInfoUI* UIShowTutorialInfo();
  // The item screens, the same way. Defined with the items.
  static ItemInfoUI* UIItemInfo();
  static MergeItemsUI* UIMergeItems();
  static MergeItemsResultUI* UIMergeItemsResult();
  static AllMergeItemsResultUI* UIAllMergeItemsResult();
  // The first registered offer window. Defined with the shop.
  static OfferWindow* OfferUI();
};

}  // namespace varnok
