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
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class AvatarIKGoal : uint8_t { LeftFoot, RightFoot, LeftHand, RightHand };

// Implemented by a component beside an animator that places the inverse-kinematics goals
// (where the head looks, where the hands go) in the animator's IK pass.
class AnimatorIKClient {
 public:
  virtual ~AnimatorIKClient() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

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
  const AnimatorController& controller() const { return *controller_; }

  // Builders on the owned description, for animators made in code.
  void AddClip(AnimationClip clip);
  // The first state added is the default unless SetDefaultState names another.
  void AddState(std::string name, std::string clip, std::string exitState = {});
  // `from` may be AnimatorController::kAnyState.
  void AddTransition(std::string from, std::string trigger, std::string to);
  void SetDefaultState(std::string name);

  // Enters `state` at once, from the start of its clip; an unknown name logs and changes nothing.
  void Play(const std::string& state);
  bool HasState(const std::string& state) const { return controller_->FindState(state) != nullptr; }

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

  // Inverse kinematics. Late in every frame the animator runs its IK pass: the
  // AnimatorIKClients on its object set the goals below. They are kept as data (nothing
  // here bends a skeleton): the window draws the aim they describe, tests read it.
  void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }
  void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
  float lookAtWeight() const { return lookAtWeight_; }
  Vector3 lookAtPosition() const { return lookAtPosition_; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
  void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct IKGoal {
    float positionWeight = 0;
    float rotationWeight = 0;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
  };
  IKGoal& Goal(AvatarIKGoal goal) { return ikGoals_[static_cast<size_t>(goal) & 3]; }
  const IKGoal& Goal(AvatarIKGoal goal) const { return ikGoals_[static_cast<size_t>(goal) & 3]; }

  // Reads the IK clients again when the object's components changed.
  void RefreshIKClients();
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
  // The description to change, this animator's own: a shared one is copied first.
  AnimatorController& OwnController();
  // The current state's clip; null for none (an instant clip).
  const AnimationClip* CurrentClip();

  // Shared with the template's asset until a builder changes it: every unit of a kind reads
  // one description, which stays in the cache however many of them there are.
  std::shared_ptr<AnimatorController> own_ = std::make_shared<AnimatorController>();  // null while shared
  std::shared_ptr<const AnimatorController> controller_ = own_;
  // The current state's clip, found once per state entry rather than by name every frame.
  const AnimationClip* clip_ = nullptr;
  int clipState_ = -1;  // the state clip_ belongs to; -1: not looked up
  // The IK clients on the object, as found when its components were last counted.
  std::vector<AnimatorIKClient*> ikClients_;
  uint64_t ikEpoch_ = ~uint64_t{0};
  int current_ = -1;
  double time_ = 0;
  bool fresh_ = true;      // entered and not yet advanced
  uint64_t entries_ = 0;   // counts state entries, so a receiver's Play is noticed mid-step
  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  IKGoal ikGoals_[4];
  float lookAtWeight_ = 0;
  Vector3 lookAtPosition_;
};

}  // namespace engine
