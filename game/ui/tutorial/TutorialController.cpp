/*
 * Runs the tutorial from the frame update and keeps its progress in the saved game state. A frame
 * either picks a step or updates the running one, and both paths end in TryCompleteCurrentStep,
 * which hands over to CompleteStep. Finished steps are known by name in CompletedSteps, and once
 * IsDone is set the update returns at once.
 */
#include "game/ui/tutorial/TutorialController.h"

#include <algorithm>

#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/ui/tutorial/TutorStepConditions.h"

namespace varnok {

namespace {

engine::Ref<TutorialController>& InstanceRef() {
  static engine::Ref<TutorialController> instance;
  return instance;
}

TutorialState& Saved() { return Facade::State().TutorialState; }

}  // namespace

TutorialController* TutorialController::Instance() { return InstanceRef().get(); }

// Exact name match, so steps sharing a name count as done together, and renaming a step's object
// makes it undone for existing saves.
bool TutorialController::IsStepDone(std::string_view name) {
  const std::vector<std::string>& done = Saved().CompletedSteps;
  return std::find(done.begin(), done.end(), name) != done.end();
}

void TutorialController::TryAddCompletedStep(const TutorialStep& step) {
  if (!IsStepDone(step)) Saved().CompletedSteps.push_back(step.StepName());
}

bool TutorialController::IsStepRunning() {
  const TutorialController* tutorial = Instance();
  return tutorial != nullptr && tutorial->HasCurrentStep();
}

bool TutorialController::WaitsForReadyStart() {
  const TutorialController* tutorial = Instance();
  return tutorial != nullptr && tutorial->HasConditionInCurrentStep<TutorStepCondition_ReadyStartBattle>();
}

// The first controller to wake keeps the slot, and OnDestroy clears it only for that one.
void TutorialController::Awake() {
  if (!InstanceRef()) InstanceRef() = this;
}

void TutorialController::OnDestroy() {
  if (Instance() == this) InstanceRef() = nullptr;
}

void TutorialController::Update() {
  if (Saved().IsDone) return;
  TutorialStep* step = currentStep.get();
  if (step == nullptr) {
    TryStartCurrentStep();
    return;
  }
  step->OnUpdate();
  TryCompleteCurrentStep();
}

// At most one step is completed per call: if step A ends here in frame 10, step B is looked for in
// frame 11.
void TutorialController::TryStartCurrentStep() {
  currentStep = nullptr;
  for (const engine::Ref<TutorialStep>& candidate : steps) {
    TutorialStep* step = candidate.get();
    if (step == nullptr || IsStepDone(*step) || !step->IsConditionComplete()) continue;
    currentStep = step;
    break;
  }
  // A step that is complete when chosen is completed without its setup.
  TryCompleteCurrentStep();
  TutorialStep* step = currentStep.get();
  if (step == nullptr) return;
  step->Setup();
  // A step that found nothing to act on completes at once instead of holding a frame.
  TryCompleteCurrentStep();
}

void TutorialController::TryCompleteCurrentStep() {
  TutorialStep* step = currentStep.get();
  if (step != nullptr && (step->IsComplete() || step->IsForceConditionsCompleted())) CompleteStep();
}

// The step's Complete runs while currentStep is still set, so HasCurrentStep stays true during its
// completion actions.
void TutorialController::CompleteStep() {
  TutorialStep* step = currentStep.get();
  if (step == nullptr) return;
  step->Complete();
  Saved().CompletedSteps.push_back(step->StepName());
  currentStep = nullptr;
  // Needs the name pushed above, or the step just finished would still count as open; null entries
  // are ignored.
  bool allDone = true;
  for (const engine::Ref<TutorialStep>& each : steps)
    if (const TutorialStep* s = each.get(); s != nullptr && !IsStepDone(*s)) allDone = false;
  if (allDone) Saved().IsDone = true;
}

// Only the running step gets Complete; the others just have their names saved, so their completion
// actions do not run.
void TutorialController::SkipTutorialClick() {
  for (const engine::Ref<TutorialStep>& each : steps)
    if (const TutorialStep* s = each.get()) TryAddCompletedStep(*s);
  if (TutorialStep* step = currentStep.get()) {
    currentStep = nullptr;
    step->Complete();
  }
  Saved().IsDone = true;
}

}  // namespace varnok
