/*
 * Lifts a button above the tutorial backdrop through its canvas's sorting override and runs a
 * step's action on click. The canvas flag serves as the highlight state: lifting sets it,
 * disabling or completing clears it, and WasSetTutorialOrder reads it. The click listener is added
 * once in Awake and runs whatever action Setup stored last, so changing steps needs no new
 * subscription.
 */
#include "game/ui/tutorial/TutorialButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/Facade.h"
#include "game/core/GameSettings.h"
#include "game/ui/shell/ActivateView.h"

namespace varnok {

namespace {

int TutorialOrder() {
  // Without loaded settings the order comes from a default-constructed GameSettings, built once on
  // the first call.
  static const int kDefault = GameSettings().TutorialSortingOrder;
  const std::shared_ptr<const GameSettings> settings = Facade::Settings();
  return settings ? settings->TutorialSortingOrder : kDefault;
}

}  // namespace

void TutorialButton::Awake() {
  if (engine::Button* button = _button.get())
    Track(button->onClick.AddListener([this] {
      // A copy: the action may complete the step, which clears it.
      if (const std::function<void()> action = _onClick) action();
    }));
}

void TutorialButton::OnDisable() {
  if (engine::Canvas* canvas = _canvas.get()) canvas->overrideSorting = false;
}

void TutorialButton::Setup(std::function<void()> onClick) {
  _onClick = std::move(onClick);
  SetTutorialOrder();
  if (ActivateView* hand = _hand.get()) hand->Show();
}

void TutorialButton::SetTutorialOrder() {
  engine::Canvas* canvas = _canvas.get();
  if (canvas == nullptr) return;
  // Lifted again after a disable: the order to restore is still the one from before.
  if (!canvas->overrideSorting) _defaultSortingOrder = canvas->sortingOrder;
  canvas->overrideSorting = true;
  canvas->sortingOrder = TutorialOrder();
}

void TutorialButton::Complete() {
  // From here on a click finds an empty action and does nothing extra.
  _onClick = nullptr;
  if (engine::Canvas* canvas = _canvas.get()) {
    canvas->sortingOrder = _defaultSortingOrder;
    canvas->overrideSorting = false;
  }
  if (ActivateView* hand = _hand.get()) hand->Hide();
}

bool TutorialButton::WasSetTutorialOrder() const {
  const engine::Canvas* canvas = _canvas.get();
  return canvas != nullptr && canvas->overrideSorting;
}

}  // namespace varnok
