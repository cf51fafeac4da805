#pragma once
// The tween record the manager owns and handles observe, and the stepping arithmetic on it.
// Private to engine/tween.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

struct TweenState;

// One entry of a sequence: a nested tween, or a callback, at a time of the sequence.
struct SequenceItem {
  double at = 0;
  std::shared_ptr<TweenState> tween;
  std::function<void()> callback;
};

struct TweenState {
  Ref<Object> target;
  bool hasTarget = false;
  Ref<GameObject> owner;  // the target's object, so killing an object kills its components' tweens

  double delay = 0;
  double duration = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool paused = false;
  Ease ease = kDefaultTweenEase;
  std::optional<AnimationCurve> curve;

  std::function<void()> begin;       // reads the start value
  std::function<void(float)> apply;  // sets the value for an eased factor
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  bool isSequence = false;
  std::vector<SequenceItem> items;  // by time
  double lastStart = 0;             // where the last appended item began, for Join

  double position = 0;  // seconds since the tween began, the delay included
  bool started = false;
  bool killed = false;  // completed or killed; the manager drops it
  bool nested = false;  // owned by a sequence, stepped by it
  long long pass = -1;  // sequence: the loop its callbacks were last checked in
  double lastInner = -1;

  bool endless() const { return loops < 0; }
  // Delay plus every loop; only meaningful when not endless.
  double total() const { return delay + duration * (loops < 1 ? 1 : loops); }
  bool targetLost() const { return hasTarget && target.get() == nullptr; }
};

// Moves to `position` (absolute) and applies the value there.
void Goto(TweenState& s, double position);
// Advances by dt; true when the tween has reached its end.
bool Advance(TweenState& s, double dt);
// Sets the end value and marks the tween ended; the caller runs OnComplete.
void GotoEnd(TweenState& s);
// Marks the tween and any nested ones killed.
void MarkKilled(TweenState& s);
// Kill(complete = true): the end value, then OnUpdate and OnComplete, each run once.
void CompleteAndKill(TweenState& s);
void SetTarget(TweenState& s, Object* target);
// "Tween on Root/Object (Type)" for log messages.
std::string Describe(const TweenState& s);

}  // namespace engine::detail
