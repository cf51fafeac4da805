#pragma once
// A start or force-end condition of a tutorial step: a small configured predicate over the
// saved game, the running battle or the screens, listed inside the step.
namespace varnok {

class TutorialStepCondition {
 public:
  virtual ~TutorialStepCondition() = default;
  virtual bool IsDone() const = 0;
};

}  // namespace varnok
