#pragma once
// One step of the tutorial, a child object of the tutorial controller. Its identity is its
// object's name: the saved game records completed steps by name. A step starts when it is
// the first step not done whose start conditions all hold, runs until its own completion
// (or its force-end conditions, when it has any, all hold) and then is done for good.
// Starting shows its optional pointer and runs its start actions; completing hides the
// pointer, runs its completion actions and reports the step to analytics.
//
// Kinds override Setup / OnUpdate / IsComplete / Complete and call the base ones. A kind
// whose target is not there when it starts (no such button, no upgrade of that name, no
// item to click) logs it and counts as complete, so no step can hold the player behind the
// tutorial's backdrop waiting for something that cannot happen.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/templates/PathRef.h"
#include "game/ui/tutorial/TutorialAction.h"
#include "game/ui/tutorial/TutorialStepCondition.h"

namespace varnok {

using TutorialConditions = std::vector<std::shared_ptr<TutorialStepCondition>>;
using TutorialActions = std::vector<std::shared_ptr<TutorialAction>>;

class TutorialStep : public engine::Component {
 public:
  TutorialConditions conditions;           // all must hold to start; none: always
  TutorialConditions _forceEndConditions;  // all holding end the running step; none: never
  engine::PathRef<engine::GameObject> arrow;  // shown while the step runs; optional
  TutorialActions OnSetup;
  TutorialActions OnComplete;

  const std::string& StepName() const;
  engine::GameObject* Arrow() const { return arrow.get(); }

  virtual bool IsComplete() = 0;
  // The arrow lies inside the main camera's view.
  virtual bool IsArrowIsScreen() const;
  virtual void OnUpdate() {}
  // The arrow's x and z, with y = 0.
  virtual engine::Vector3 GetArrowPos() const;
  virtual void Setup();
  virtual void Complete();

  bool IsConditionComplete() const;
  bool IsForceConditionsCompleted() const;
  // The step lists a start condition of kind T.
  template <class T>
  bool HasCondition() const {
    for (const auto& condition : conditions)
      if (dynamic_cast<const T*>(condition.get()) != nullptr) return true;
    return false;
  }

 protected:
  // Logs why the step has nothing to act on and lets it count as complete.
  void TargetMissing(const std::string& what);
  bool IsTargetMissing() const { return targetMissing_; }

 private:
  bool targetMissing_ = false;
};

}  // namespace varnok
