/*
 * Fills the battle page from the game manager, the player's state and the level card. UpdateView
 * runs once at start and again on each level change. The start button depends on two things, the
 * card's availability and the tutorial lock, so both UpdateView and LockByTutorial end up in
 * UpdateStartButton.
 */
#include "game/ui/lobby/StartBattleUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/ui/lobby/ArenaItemUI.h"

namespace varnok {

void StartBattleUI::Start() {
  Track(PlayerHolder::Instance().OnLevelChange.Subscribe([this] { UpdateView(); }));
  UpdateView();
}

std::string StartBattleUI::RecordText(float seconds) const {
  // For 125 seconds the text ends in "02:05".
  return timeRecordPrefix + engine::AsTime(seconds, "{0:D2}:{1:D2}");
}

void StartBattleUI::UpdateView() {
  // Stays false without a game manager or a card, which turns the button off and the soon text on.
  bool available = false;
  if (const GameManager* gm = GameManager::Instance()) {
    if (ArenaItemUI* arena = arenaItem.get()) {
      // The content goes in first, so that the availability read next belongs to the new level.
      arena->SetContent(gm->GetLevelTemplateForBattle());
      available = arena->IsAvailable();
    }
  }
  if (engine::GameObject* soon = soonTextGO.get()) soon->SetActive(!available);
  UpdateStartButton(available);

  const PlayerState& player = Facade::State().PlayerState;
  if (engine::Text* record = timeRecordText.get()) {
    record->gameObject()->SetActive(player.TimerRecord > 0);
    if (player.TimerRecord > 0) record->SetText(RecordText(player.TimerRecord));
  }
  if (engine::Text* multiplier = globalMetaCurrencyMultiplierText.get())
    multiplier->SetText(engine::FormatComposite("{0}{1}", globalMetaCurrencyMultiplierPrefix,
                                                SaturateToInt(player.GlobalMetaCurrencyMultiplier)));
}

void StartBattleUI::LockByTutorial(bool isLock) {
  // Stored before the refresh, because UpdateStartButton reads the flag.
  lockByTutorial = isLock;
  const ArenaItemUI* arena = arenaItem.get();
  UpdateStartButton(arena != nullptr && arena->IsAvailable());
}

void StartBattleUI::UpdateStartButton(bool available) {
  if (engine::Button* button = _startBattleButton.get()) button->interactable = available && !lockByTutorial;
}

}  // namespace varnok
