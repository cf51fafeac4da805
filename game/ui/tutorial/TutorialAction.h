#pragma once
// What a tutorial step does besides its own kind's work when it starts or completes, listed
// on the step in the scene: unlock a battle tab once its upgrades were explained, switch a
// pointer on, turn the lobby to a page. Each action finds what it acts on when it runs and
// does nothing (but log) when that is not there.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/PathRef.h"

namespace varnok {

class TutorialAction {
 public:
  virtual ~TutorialAction() = default;
  virtual void Invoke() const = 0;
};

// Switches an object on or off.
class TutorialAction_SetActive : public TutorialAction {
 public:
  engine::PathRef<engine::GameObject> target;
  bool active = true;
  void Invoke() const override;
};

// Unlocks a tab of the battle screen's upgrade tabs (on every battle screen, the trial one too).
class TutorialAction_UnlockIngameTab : public TutorialAction {
 public:
  int _index = 0;
  void Invoke() const override;
};

// Selects a tab of the battle screen's upgrade tabs.
class TutorialAction_SelectIngameTab : public TutorialAction {
 public:
  int _index = 0;
  void Invoke() const override;
};

// Turns the lobby to a page, as a press of its tab would.
class TutorialAction_SelectLobbyTab : public TutorialAction {
 public:
  int _index = 0;
  void Invoke() const override;
};

}  // namespace varnok
