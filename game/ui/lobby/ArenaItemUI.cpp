/*
 * Places a level among the configured ones and paints its card from that place and the saved level
 * index. SetContent stores the level, fills in icon and title, then calls UpdateView, which can
 * also be called alone after progress changes. With a saved index of 3, level 2 is completed, 3
 * available and 4 locked.
 */
#include "game/ui/lobby/ArenaItemUI.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/LevelsConfig.h"
#include "game/core/Facade.h"
#include "game/core/GameSettings.h"
#include "game/core/GameState.h"
#include "game/ui/lobby/LevelPreview.h"

namespace varnok {

// Also -1 while the settings, the level list or the card's level is missing. A level listed twice
// counts at its first place.
int ArenaItemUI::LevelIndex() const {
  const std::shared_ptr<const GameSettings> settings = AssetsManager::Settings();
  if (!settings || !settings->LevelsConfig || !currentLevel) return -1;
  const auto& templates = settings->LevelsConfig->LevelTemplates;
  const auto found = std::find(templates.begin(), templates.end(), currentLevel);
  return found == templates.end() ? -1 : static_cast<int>(found - templates.begin());
}

bool ArenaItemUI::IsAvailable() const { return LevelIndex() == Facade::State().LevelsState.Level; }

// Without the check for 0, an unlisted level at -1 would pass as completed.
bool ArenaItemUI::IsCompleted() const {
  const int index = LevelIndex();
  return index >= 0 && index < Facade::State().LevelsState.Level;
}

// An unlisted level is not locked either, since no saved index from 0 up is below -1.
bool ArenaItemUI::IsLocked() const { return Facade::State().LevelsState.Level < LevelIndex(); }

void ArenaItemUI::SetContent(engine::TemplateRef level) {
  currentLevel = std::move(level);
  const LevelPreview preview = LevelPreview::Of(currentLevel);
  if (engine::Image* icon = _icon.get()) {
    icon->sprite = preview.icon;
    // A level without a picture shows none rather than a blank square.
    icon->gameObject()->SetActive(preview.icon != nullptr);
  }
  if (engine::Text* title = _titleText.get()) title->SetText(preview.title);
  // Comes after currentLevel is set, because the marks are worked out from it.
  UpdateView();
}

void ArenaItemUI::UpdateView() {
  const bool available = IsAvailable();
  const bool completed = IsCompleted();
  // Tested by what is open, not by IsLocked, so an unlisted level gets the lock colour without the
  // lock mark.
  if (engine::Image* icon = _icon.get()) icon->color = available || completed ? _availableColor : _lockColor;
  if (engine::GameObject* complete = _completeGO.get()) complete->SetActive(completed);
  if (engine::GameObject* lock = _lockGO.get()) lock->SetActive(IsLocked());
}

}  // namespace varnok
