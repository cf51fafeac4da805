#pragma once
// Runs an AnimatorController on a scene object: one current state playing its clip,
// trigger transitions, exit transitions at a clip's end, and the clip's named events sent to
// the object's components as the clip time crosses them. Nothing is drawn here, so a
// headless run sees exactly the events and states the window does.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Animator : public Component {
 public:
  // Multiplies the scaled frame time; 0 freezes the animation and its events.
  float speed = 1;
  // The description a template gives; applied when the animator wakes.
  std::shared_ptr<AnimatorController> controllerAsset;
  // Raised after the components of the object have received a clip event.
  Event<const std::string&> onClipEvent;

  // Replaces the description and enters its default state.
  void SetController(AnimatorController controller);
  const AnimatorController& controller() const { return controller_; }

  // Builders on the owned description, for animators made in code.
  void AddClip(AnimationClip clip);
  // The first state added is the default unless SetDefaultState names another.
  void AddState(std::string name, std::string clip, std::string exitState = {});
  // `from` may be AnimatorController::kAnyState.
  void AddTransition(std::string from, std::string trigger, std::string to);
  void SetDefaultState(std::string name);

  // Enters `state` at once, from the start of its clip; an unknown name logs and changes nothing.
  void Play(const std::string& state);
  bool HasState(const std::string& state) const { return controller_.FindState(state) != nullptr; }

  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void ResetAllTriggers() { triggers_.clear(); }
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }

  // Stored for game code and the window; transitions here use triggers only.
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  bool GetBool(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;

  // Empty when the controller has no states.
  const std::string& currentStateName() const;
  bool IsInState(const std::string& state) const { return currentStateName() == state; }
  // Seconds into the current state's clip; keeps growing through the loops of a looping clip.
  float stateTime() const { return static_cast<float>(time_); }
  // Clip time over clip length: the integer part counts completed loops; 1 at the end of a
  // non-looping clip and for an instant clip.
  float normalizedTime() const;

  void Awake() override;
  void Update() override;

 private:
  void EnsureState();
  void Enter(int stateIndex);
  bool TakeTriggerTransition();
  void Advance(double seconds);
  // Fires the clip's events in (from, to], or [from, to] on the state's first step. Returns
  // false when a receiver changed the state, disabled or destroyed the animator.
  bool FireEvents(const AnimationClip& clip, double from, double to, bool looping);
  bool SendEvent(const std::string& name);
  int StateIndex(const std::string& name) const;
  int DefaultStateIndex() const;

  AnimatorController controller_;
  int current_ = -1;
  double time_ = 0;
  bool fresh_ = true;      // entered and not yet advanced
  uint64_t entries_ = 0;   // counts state entries, so a receiver's Play is noticed mid-step
  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
};

}  // namespace engine
