#pragma once
// What a step does to show the player one button: the button lifted above the shared
// backdrop with its hand, the backdrop (dark or clear) taking every other press. It keeps
// the backdrop up only while the button can be pressed: while the button is switched off
// (its screen closed for a moment) or not interactable the backdrop lets presses through,
// and when the button is back it is lifted again, so the backdrop never holds the player
// from everything. A button moved off the screen (the battle's upgrade panel slides away
// under a popup, the perk choice of a level-up) lets presses through the same way.
#include <functional>

#include "engine/core/Object.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace varnok {

class TutorialHighlight {
 public:
  // Lifts `button`; with `block`, shows the backdrop, dark or clear.
  void Begin(TutorialButton& button, std::function<void()> onClick, bool block, bool dark);
  // Once a frame: lift again after a disable, backdrop only while the button is pressable.
  // False once the button is gone.
  bool Update();
  // Puts the button back and hides the backdrop this highlight showed.
  void End();

  TutorialButton* Button() const { return button_.get(); }
  // On in the hierarchy and interactable.
  static bool IsPressable(const TutorialButton& button);
  // Its centre is on the screen.
  static bool IsInSight(const TutorialButton& button);

 private:
  void ShowBackdrop(bool on);

  engine::Ref<TutorialButton> button_;
  bool block_ = false;
  bool dark_ = false;
  bool backdropShown_ = false;
};

}  // namespace varnok
