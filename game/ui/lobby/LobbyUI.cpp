#include "game/ui/lobby/LobbyUI.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/GameManager.h"
#include "game/items/ui/ItemsUI.h"
#include "game/ui/lobby/InventoryUI.h"
#include "game/ui/lobby/LobbyServices.h"
#include "game/ui/lobby/SettingsUI.h"
#include "game/ui/lobby/StartBattleUI.h"
#include "game/ui/lobby/TabHolder.h"
#include "game/ui/shell/DialogYN.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/TutorialController.h"

namespace varnok {

namespace {

void TryActivateOffers() {
  if (const auto& offers = LobbyServices::Current().TryActivateOffers) offers();
}

// Leaves the lobby for the saved level.
void GoToBattle(LobbyUI* lobby, GameManager& gm) {
  if (lobby != nullptr) lobby->Hide();
  gm.ToGame();
}

// Hosted on the game-flow manager: the lobby is hidden by the time the battle starts.
engine::Routine StartBattleCrt(engine::Ref<GameManager> manager, engine::Ref<LobbyUI> lobby) {
  if (GameManager* gm = manager.get()) gm->IsReadyStartBattle = true;
  co_await engine::WaitForFrame{};
  GameManager* gm = manager.get();
  // A battle may have begun meanwhile (the resume question answered in the same frame).
  if (gm == nullptr || gm->bc) co_return;
  // The tutorial step completes on the flag and starts nothing itself here.
  if (TutorialController::WaitsForReadyStart()) co_return;
  gm->IsReadyStartBattle = false;
  // A popup opened by a press in the frame between (a chest's reward, say) would stay up
  // over the battle, where what it grants can no longer be paid: the player stays in the
  // lobby with it and presses the battle button again.
  if (const UIMain* root = UIMain::main(); root != nullptr && root->IsAnyPopups()) co_return;
  GoToBattle(lobby.get(), *gm);
}

}  // namespace

void LobbyUI::Prepare() {
  if (StartBattleUI* page = startBattle.get())
    if (engine::Button* button = page->_startBattleButton.get())
      Track(button->onClick.AddListener([this] { OnBattleStart(); }));
  if (engine::Button* button = settingsButton.get())
    Track(button->onClick.AddListener([] {
      UIMain* root = UIMain::main();
      if (SettingsUI* settings = root ? root->Get<SettingsUI>() : nullptr) settings->Show();
      else engine::LogError("LobbyUI: no SettingsUI for the settings button to open");
    }));
}

void LobbyUI::Start() {
  if (Lobby::TabHolder* tabs = tabHolder.get()) tabs->OnTabPress = [this](int n) { OnTabPress(n); };
  if (engine::PageView* pages = horizontalScrollSnap.get()) {
    Track(pages->onPageChangeStarted.Subscribe([this] { OnPageChangeStarted(); }));
    Track(pages->onPageChanged.Subscribe([this](int page) { OnPageChanged(page); }));
    Track(pages->onPageChangeEnded.Subscribe([this](int page) { OnPageChangeEnded(page); }));
  }
}

void LobbyUI::Show() {
  UIComponent::Show();
  const GameManager* gm = GameManager::Instance();
  if (gm != nullptr && gm->IsBattleSavePresent()) {
    // The tutorial battle always starts afresh, so there is nothing to offer.
    if (!gm->IsTutorialLevel()) AskToResume();
  } else {
    TryActivateOffers();
  }
  UpdateContent();
  engine::Time::SetTimeScale(1);
  if (const auto& check = LobbyServices::Current().CheckSubscription) check();
}

void LobbyUI::AskToResume() {
  UIMain* root = UIMain::main();
  DialogYN* dialog = root ? root->Get<DialogYN>() : nullptr;
  if (dialog == nullptr) {
    engine::LogError("LobbyUI: no DialogYN to ask whether to resume the saved battle");
    return;
  }
  const engine::Ref<LobbyUI> self(this);
  dialog->Show(
      "", kResumeQuestion, "OK", "Cancel",
      [self] {
        GameManager* gm = GameManager::Instance();
        if (gm != nullptr && !gm->bc) GoToBattle(self.get(), *gm);
      },
      [] {
        if (GameManager* gm = GameManager::Instance()) gm->ClearBattleSave();
        TryActivateOffers();
      });
}

void LobbyUI::UpdateContent() {
  if (InventoryUI* page = inventory.get()) page->UpdateContent();
  if (StartBattleUI* page = startBattle.get()) page->UpdateView();
  if (const auto& shop = LobbyServices::Current().UpdateShop) shop();
  if (ItemsUI* page = Items()) page->UpdateContent();
}

ItemsUI* LobbyUI::Items() const {
  engine::GameObject* page = items.get();
  return page ? page->GetComponentInChildren<ItemsUI>(true) : nullptr;
}

bool LobbyUI::IsTabUnlocked(int index) const {
  const Lobby::TabHolder* tabs = tabHolder.get();
  return tabs != nullptr && tabs->IsTabUnlocked(index);
}

void LobbyUI::OnBattleStart() {
  if (startingBattle_.running()) return;
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || gm->bc) return;
  startingBattle_ = gm->StartRoutine(StartBattleCrt(engine::Ref<GameManager>(gm), engine::Ref<LobbyUI>(this)));
}

void LobbyUI::UpdateSubscribeButtons() {
  if (StartBattleUI* page = startBattle.get()) page->UpdateView();
}

void LobbyUI::OnTabPress(int n) {
  if (engine::PageView* pages = horizontalScrollSnap.get()) pages->GoToPage(n);
}

void LobbyUI::ShowUpgradesPage() {
  engine::PageView* pages = horizontalScrollSnap.get();
  const InventoryUI* page = inventory.get();
  if (pages == nullptr || page == nullptr) return;
  for (int i = 0; i < pages->pageCount(); ++i) {
    if (pages->GetPage(i) == page->transform()) {
      pages->GoToPage(i, false);
      return;
    }
  }
}

void LobbyUI::OnPageChanged(int page) {
  if (Lobby::TabHolder* tabs = tabHolder.get()) tabs->SetSelect(page);
}

void LobbyUI::OnPageChangeEnded(int page) {
  if (Lobby::TabHolder* tabs = tabHolder.get()) tabs->SetSelect(page);
}

}  // namespace varnok
