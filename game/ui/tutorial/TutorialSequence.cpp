/*
 * Drives a nested list of steps as if it were one step. Starting and completing call each other,
 * so several sub-steps can pass in one frame until one has to wait. Finish is the single place
 * that records a sub-step as done.
 */
#include "game/ui/tutorial/TutorialSequence.h"

#include "game/ui/tutorial/TutorialController.h"

namespace varnok {

// Compared by object, not by saved name, so a sub-step saved in an earlier session still runs
// again.
bool TutorialSequence::IsCompletedInThisRun(const TutorialStep& step) const {
  for (const engine::Ref<TutorialStep>& done : completedSteps)
    if (done.get() == &step) return true;
  return false;
}

// Null entries do not count: with three entries and one null, two finished sub-steps are enough.
bool TutorialSequence::IsComplete() {
  size_t live = 0;
  for (const engine::Ref<TutorialStep>& step : steps)
    if (step) ++live;
  return completedSteps.size() >= live;
}

void TutorialSequence::OnUpdate() {
  TutorialStep* step = currentStep.get();
  if (step == nullptr) {
    TrySetupCurrentStep();
    return;
  }
  step->OnUpdate();
  TryCompleteCurrentStep();
}

void TutorialSequence::Finish(TutorialStep& step) {
  step.Complete();
  TutorialController::TryAddCompletedStep(step);
  completedSteps.emplace_back(&step);
}

void TutorialSequence::TrySetupCurrentStep() {
  currentStep = nullptr;
  for (const engine::Ref<TutorialStep>& candidate : steps) {
    TutorialStep* step = candidate.get();
    if (step == nullptr || IsCompletedInThisRun(*step) || !step->IsConditionComplete()) continue;
    if (step->IsComplete()) {
      Finish(*step);
      continue;
    }
    currentStep = step;
    step->Setup();
    // One that found nothing to act on is done in the same frame.
    TryCompleteCurrentStep();
    // The call above may already have started a later sub-step, so the loop must not go on and
    // replace it.
    return;
  }
}

void TutorialSequence::TryCompleteCurrentStep() {
  TutorialStep* step = currentStep.get();
  if (step == nullptr || !step->IsComplete()) return;
  currentStep = nullptr;
  Finish(*step);
  TrySetupCurrentStep();
}

void TutorialSequence::Complete() {
  TutorialStep::Complete();
  // A sub-step is still open here when the sequence is ended early, by force-end conditions or a
  // skip; it is completed but not recorded as done.
  if (TutorialStep* step = currentStep.get()) {
    currentStep = nullptr;
    step->Complete();
  }
}

}  // namespace varnok
