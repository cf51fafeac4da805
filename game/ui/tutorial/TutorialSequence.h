#pragma once
// A step made of sub-steps that run one after another while it runs: each frame without a
// running sub-step it starts the first one not yet done in this run whose start conditions
// hold, steps the running one and completes it when it is complete (its force-end
// conditions are not consulted), saving its name too. It is complete when every sub-step
// is. The run is not saved: after a restart the sequence starts again from its first step.
//
// A sub-step that is already complete when its turn comes counts as done at once, without
// its setup, as the controller treats its own steps; otherwise the sequence would never
// count it and could only end through its force-end conditions.
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/tutorial/TutorialStep.h"

namespace varnok {

class TutorialSequence : public TutorialStep {
 public:
  std::vector<engine::Ref<TutorialStep>> steps;
  engine::Ref<TutorialStep> currentStep;
  std::vector<engine::Ref<TutorialStep>> completedSteps;  // in this run

  bool IsComplete() override;
  void OnUpdate() override;
  void Complete() override;

 private:
  void TrySetupCurrentStep();
  void TryCompleteCurrentStep();
  bool IsCompletedInThisRun(const TutorialStep& step) const;
  void Finish(TutorialStep& step);
};

}  // namespace varnok
