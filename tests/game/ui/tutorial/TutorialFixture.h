#pragma once
// The real game with its tutorial on, played as a new player plays it: the tutorial's popup
// is closed with its own button, and a step that points at a button (its hand shows, or it
// is lifted above the backdrop) is answered by pressing exactly that button. Between steps
// the battle is played as LobbyFixture plays it.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

#include "engine/core/GameObject.h"
#include "game/ui/tutorial/TutorialController.h"

namespace varnok::test {

class TutorialFixture : public LobbyFixture {
 protected:
  TutorialFixture() { driverOptions.tutorial = true; }

  // Ends the game as quitting does, so the next Boot starts it again from the data directory.
  void ShutDown();

  TutorialController& Tutorial();
  const std::vector<std::string>& Completed() { return State().TutorialState.CompletedSteps; }
  // The running step's name; "" when none runs.
  std::string Running();

  // The buttons the tutorial points the player at now, as the player sees them: the close
  // button of its open popup, the buttons whose hand shows.
  std::vector<engine::Button*> Highlighted();
  // Whether a player's press at the button's centre would reach it now (a popup that is
  // still opening takes every press).
  bool Reachable(engine::Button* button);
  // Presses the button the tutorial points at (the first it can, where it points at several),
  // as a player would.
  ::testing::AssertionResult PressHighlighted();
  // Plays on until the tutorial points at something the player can press or `done` holds;
  // false when neither happened within `seconds`.
  bool PlayUntilHighlight(const std::function<bool()>& done, float seconds);
  // Whether the tutorial's backdrop takes presses now.
  bool BackdropUp();

  // A step of kind T built beside the default ones, a child of the controller (or of
  // `parent`, a sequence's object) named `name`.
  template <class T>
  T* AddStep(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::Transform* under = parent != nullptr ? parent->transform() : Tutorial().transform();
    return engine::GameObject::Create(name, under)->AddComponent<T>();
  }
  // The controller runs only these steps, in this order.
  void UseOnly(const std::vector<TutorialStep*>& steps);
  // Whether the log has a line with exactly that text.
  bool Logged(const std::string& text);
  // The step names of the "Tutorial step complete" events analytics received, in order.
  std::vector<std::string> ReportedSteps();
};

}  // namespace varnok::test
