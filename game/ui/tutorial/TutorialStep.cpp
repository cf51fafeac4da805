/*
 * Supplies the shared behaviour of tutorial steps: the pointer, the start and completion actions,
 * the condition checks and the missing-target fallback. Derived kinds call Setup and Complete from
 * their overrides, while the controller or a sequence polls the conditions and decides when to
 * call them.
 */
#include "game/ui/tutorial/TutorialStep.h"

#include "engine/log/Log.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/HelperScene.h"
#include "game/services/ProxyAnalytics.h"
#include "game/ui/tutorial/TutorStepConditions.h"

namespace varnok {

namespace {

void Run(const TutorialActions& actions) {
  for (const auto& action : actions)
    if (action) action->Invoke();
}

void ShowArrow(engine::GameObject* arrow, bool on) {
  if (arrow != nullptr && arrow->activeSelf() != on) arrow->SetActive(on);
}

// An empty list holds, and null entries are passed over: with two entries of which one is null,
// the other alone decides.
bool AllHold(const TutorialConditions& list) {
  for (const auto& condition : list)
    if (condition && !condition->IsDone()) return false;
  return true;
}

}  // namespace

const std::string& TutorialStep::StepName() const { return gameObject()->name(); }

bool TutorialStep::IsArrowIsScreen() const { return Helper::InScreen(Arrow()); }

// An arrow at (3, 2, 5) gives (3, 0, 5); no arrow gives the zero vector, the same result as an
// arrow above the origin.
engine::Vector3 TutorialStep::GetArrowPos() const {
  const engine::GameObject* pointer = Arrow();
  if (pointer == nullptr) return engine::Vector3::zero();
  const engine::Vector3 at = pointer->transform()->position();
  return {at.x, 0, at.z};
}

void TutorialStep::Setup() {
  engine::LogWarning("Start step = {}", StepName());
  ShowArrow(Arrow(), true);
  Run(OnSetup);
}

void TutorialStep::Complete() {
  ShowArrow(Arrow(), false);
  Run(OnComplete);
  // The lobby leaves its battle button's flag raised for a step that waits on it; once that
  // step is done the flag has served, and a later press must start the battle again.
  if (HasCondition<TutorStepCondition_ReadyStartBattle>())
    if (GameManager* gm = GameManager::Instance()) gm->IsReadyStartBattle = false;
  ProxyAnalytics::TutorialStepCompleted(StepName());
  engine::LogWarning("Complete step = {}", StepName());
}

bool TutorialStep::IsConditionComplete() const { return AllHold(conditions); }

// AllHold is true for an empty list, which would end a step without such conditions at once; hence
// the extra check.
bool TutorialStep::IsForceConditionsCompleted() const {
  return !_forceEndConditions.empty() && AllHold(_forceEndConditions);
}

// Only raises a flag that nothing here lowers; a kind has to test IsTargetMissing in its
// IsComplete for it to take effect.
void TutorialStep::TargetMissing(const std::string& what) {
  engine::LogError("Tutorial step {}: {}; the step counts as complete", StepName(), what);
  targetMissing_ = true;
}

}  // namespace varnok
