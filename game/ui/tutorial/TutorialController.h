#pragma once
// The tutorial: an ordered list of steps (its child objects) that it runs one at a time.
// Each frame without a running step it starts the first step not done whose start
// conditions hold (one that is already complete then is completed at once, without its
// setup); with one it steps it and completes it when it is complete or forced to end.
// Completed step names are kept in the saved game, so a restart resumes with the first
// step not done; once every step is done (or the tutorial was skipped) it stays idle for
// the rest of the save's life. It only changes the state in memory; the autosave writes it.
//
// The rest of the game asks it whether a step is running (offers and reward chests wait),
// whether a step is done, and whether the running step waits for the lobby's battle button.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/tutorial/TutorialStep.h"

namespace varnok {

class TutorialController : public engine::Component {
 public:
  std::vector<engine::Ref<TutorialStep>> steps;  // in tutorial order
  engine::Ref<TutorialStep> currentStep;         // the running step, or none

  // The live controller; null before one woke and after it is gone.
  static TutorialController* Instance();

  bool HasCurrentStep() const { return currentStep.get() != nullptr; }
  // A live controller runs a step (offer windows and reward chests wait for it).
  static bool IsStepRunning();
  // The running step waits for the lobby's battle button: the lobby leaves its flag raised
  // and starts no battle.
  static bool WaitsForReadyStart();
  // Whether a step of that name is among the saved completed steps (no controller needed).
  static bool IsStepDone(std::string_view name);
  static bool IsStepDone(const TutorialStep& step) { return IsStepDone(step.StepName()); }
  // Saves the step's name as completed unless it already is.
  static void TryAddCompletedStep(const TutorialStep& step);
  // A step runs and lists a start condition of kind T.
  template <class T>
  bool HasConditionInCurrentStep() const {
    const TutorialStep* step = currentStep.get();
    return step != nullptr && step->HasCondition<T>();
  }
  // Ends the tutorial: every step counts as done, the running one is completed.
  void SkipTutorialClick();

  void TryStartCurrentStep();
  void TryCompleteCurrentStep();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CompleteStep();
};

}  // namespace varnok
