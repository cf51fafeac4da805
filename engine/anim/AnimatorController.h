#pragma once
// The plain-data description of an animated model: its clips (a length and named events at
// clip times, such as an attack's hit frame) and a state machine over them (states, trigger
// transitions, exit transitions at a clip's end). Templates describe it; an Animator runs it.
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string name;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds; 0 or less plays as an instant
  bool loop = false;
  std::vector<AnimationEvent> events;
};

struct AnimatorState {
  std::string name;
  std::string clip;        // a clip of the controller; none plays as an instant clip
  float speed = 1;         // multiplies the animator's speed
  std::string exitState;   // a non-looping state moves here when its clip ends; empty stays
};

// From `from` (or from any state when `from` is kAnyState) to `to` when `trigger` is set.
struct AnimatorTransition {
  std::string from;
  std::string trigger;
  std::string to;
};

struct AnimatorController {
  static inline const std::string kAnyState = "Any";

  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  const AnimatorState* FindState(const std::string& name) const;
  const AnimationClip* FindClip(const std::string& name) const;
};

}  // namespace engine
