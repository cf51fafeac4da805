/*
 * Rebuilds the perk rows from the running battle whenever the popup is shown, and turns a
 * confirmed quit into a forfeit. The quit button only opens a question; the forfeit runs later,
 * from the answer's callback, so it looks up the popup and the battle afresh. It empties the
 * session before it reports the hero's death to the game manager, and hides the popup last.
 */
#include "game/ui/lobby/PauseUI.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameSettings.h"
#include "game/core/GameState.h"
#include "game/ui/lobby/PerkGroupSlots.h"
#include "game/ui/shell/DialogYN.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

void PauseUI::Prepare() {
  if (engine::Button* button = _quitButton.get()) Track(button->onClick.AddListener([this] { OnButtonQuit(); }));
  if (engine::Button* button = _continueButton.get())
    Track(button->onClick.AddListener([this] { OnButtonContinue(); }));
}

void PauseUI::Show() {
  UIComponent::Show();
  const GameManager* gm = GameManager::Instance();
  // Without a game manager the quit button stays visible; only a tutorial level hides it.
  if (engine::Button* quit = _quitButton.get()) quit->gameObject()->SetActive(gm == nullptr || !gm->IsTutorialLevel());
  BuildGroupSlots();
}

void PauseUI::BuildGroupSlots() {
  const std::shared_ptr<const GameSettings> settings = AssetsManager::Settings();
  const GameManager* gm = GameManager::Instance();
  // Static, so the reference below has an empty list to bind to when there is no session; the rows
  // then show empty slots.
  static const std::vector<std::shared_ptr<APerk>> kNone;
  const std::vector<std::shared_ptr<APerk>>& taken = gm != nullptr && gm->Session ? gm->Session->GetPerks() : kNone;
  // The order pairs holders with `perkGroupInfo`: entry 0 fills the battle row, entry 1 the
  // economic row. If the settings have one entry, the second row is left as it was.
  const std::array<engine::Transform*, 2> holders = {iconGroupHolderBattle.get(), iconGroupHolderEconomic.get()};
  for (size_t i = 0; i < holders.size(); ++i) {
    if (!settings || i >= settings->perkGroupInfo.size()) break;
    const PerkGroupInfo& group = settings->perkGroupInfo[i];
    PerkGroupSlots::Build(iconGroupTemplate, holders[i], group.maxCount, PerkGroupSlots::LinesOf(taken, group.id));
  }
}

void PauseUI::OnButtonQuit() {
  UIMain* root = UIMain::main();
  DialogYN* dialog = root ? root->Get<DialogYN>() : nullptr;
  if (dialog == nullptr) {
    engine::LogError("PauseUI: no DialogYN to confirm the forfeit with");
    return;
  }
  const engine::Ref<PauseUI> self(this);
  // Staying in the battle is the safe answer; giving up loses everything collected.
  dialog->Show(
      quitConfirmTitle, quitConfirmText, quitConfirmButton1Text, quitConfirmButton2Text,
      [self] {
        if (PauseUI* pause = self.get()) pause->Forfeit();
      },
      nullptr, DialogYN::Choice::Button2);
}

void PauseUI::Forfeit() {
  GameManager* gm = GameManager::Instance();
  // Confirmed after the battle ended some other way, there is nothing left to forfeit.
  if (gm == nullptr || !gm->bc) {
    Hide();
    return;
  }
  std::optional<GameManager::Fought> fought;
  if (BattleSession* session = gm->Session.get()) {
    CurrencyHolder& loot = session->CurrencyHolder();
    // A copy, so that the loop does not walk the same dictionary that `Remove` works on.
    std::vector<std::pair<std::string, double>> amounts(loot.State().CurrencyDictionary.begin(),
                                                        loot.State().CurrencyDictionary.end());
    for (const auto& [id, amount] : amounts) loot.Remove(id, amount);
    BattleSessionState& state = session->State();
    // Taken before the counters are zeroed; read afterwards, a battle of 95 seconds and 12 kills
    // would be reported as 0 and 0. Without a session `fought` stays empty.
    fought = GameManager::Fought{state.Timer, state.KilledEnemy};
    state.WaveMetaCurrencyCollected = 0;
    state.Timer = 0;
    state.KilledEnemy = 0;
  }
  gm->HeroForceDeath(fought);
  Hide();
}

}  // namespace varnok
