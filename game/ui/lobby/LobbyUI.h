#pragma once
// The lobby between battles: a row of pages (upgrades and inventory, battle start, items,
// shop, heroes) in a snapping page view, tied both ways to the tab bar. Shown, it asks
// whether to continue a battle the player left unfinished, refreshes its pages and puts
// the game back to normal speed. Its battle button starts the next level one frame later,
// from the game-flow manager (which stays active while the lobby is hidden), unless the
// tutorial waits for the press itself. Its settings button opens the settings popup.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class PageView;
}  // namespace engine

namespace varnok {

class InventoryUI;
class ItemsUI;
class StartBattleUI;

namespace Lobby {
class TabHolder;
}  // namespace Lobby

class LobbyUI : public UIComponent {
 public:
  static constexpr const char* kResumeQuestion = "Continue your last unfinished battle?";

  engine::Ref<engine::PageView> horizontalScrollSnap;
  engine::Ref<Lobby::TabHolder> tabHolder;
  engine::Ref<InventoryUI> inventory;
  engine::Ref<StartBattleUI> startBattle;
  // The pages whose content comes with the item, shop and hero screens.
  engine::Ref<engine::GameObject> items;
  engine::Ref<engine::GameObject> shopUI;
  engine::Ref<engine::GameObject> heroesUI;
  // Opens the settings popup.
  engine::Ref<engine::Button> settingsButton;

  Lobby::TabHolder* TabHolder() const { return tabHolder.get(); }
  InventoryUI* Inventory() const { return inventory.get(); }
  StartBattleUI* StartBattle() const { return startBattle.get(); }
  // The items page's content, found on the `items` page.
  ItemsUI* Items() const;

  void Show() override;
  void UpdateContent();
  bool IsTabUnlocked(int index) const;
  // The battle button. A press while an earlier one is still starting the battle is ignored.
  void OnBattleStart();
  // Refreshes what the subscription changes: the shop page and the battle page.
  void UpdateSubscribeButtons();
  void OnTabPress(int n);
  // Turns at once to the upgrades-and-inventory page (the page holding `inventory`).
  void ShowUpgradesPage();

  void OnPageChangeStarted() {}
  void OnPageChanged(int page);
  void OnPageChangeEnded(int page);

  void Prepare() override;

 protected:
  void Start() override;

 private:
  void AskToResume();

  engine::RoutineHandle startingBattle_;
};

}  // namespace varnok
