#pragma once
// Steps that wait for one button: a button lifted above the backdrop, the first hero the
// player has not opened yet, a lobby tab (which holds the battle button until pressed).
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/templates/PathRef.h"
#include "game/ui/tutorial/TutorialHighlight.h"
#include "game/ui/tutorial/TutorialStep.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class TutorialButton;

// Done when the highlighted button is pressed. A button that cannot be pressed when the step
// starts (switched off, not interactable) counts as missing.
class TutorialStep_ButtonClick : public TutorialStep {
 public:
  engine::PathRef<TutorialButton> _button;
  bool _isDarkBackground = false;
  bool _isBlockBackground = true;
  bool _wasClick = false;

  void Setup() override;
  void OnUpdate() override;
  bool IsComplete() override { return _wasClick || IsTargetMissing(); }
  void Complete() override;

 protected:
  // The button to highlight; null when there is none.
  virtual TutorialButton* FindButton() { return _button.get(); }
  virtual std::string MissingText() const;

 private:
  TutorialHighlight highlight_;
};

// The same for the first hero of the lobby's hero list that is not open yet.
class TutorialStep_ButtonClickHero : public TutorialStep_ButtonClick {
 protected:
  TutorialButton* FindButton() override;
  std::string MissingText() const override { return "no hero left to open has a tutorial button"; }
};

// Done when the lobby tab's button is pressed; until then the battle button is held.
class TutorialStep_TabItem : public TutorialStep {
 public:
  engine::PathRef<engine::Button> button;
  bool wasClick = false;

  void Setup() override;
  bool IsComplete() override { return wasClick || IsTargetMissing(); }
  void Complete() override;

 private:
  engine::Subscription click_;
  bool locked_ = false;
};

}  // namespace varnok
