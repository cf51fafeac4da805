#pragma once
// A handle to one running tween: a value on a target animated from where it is to an end
// value over a duration, shaped by an ease or a curve, with delay, loops, real-time stepping
// and callbacks. The TweenManager owns the tween; the handle only observes it, so it is safe
// to keep and use after the tween has ended (everything on it then does nothing).
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"

namespace engine {

namespace detail {
struct TweenState;
}

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every other loop runs back to the start value
};

// The ease a tween has when none is set.
inline constexpr Ease kDefaultTweenEase = Ease::OutQuad;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  // Factor = curve(t) for t in 0..1: a curve ending at 0 gives a bounce back to the start.
  Tween& SetEase(AnimationCurve curve);
  // Seconds before the tween starts; the start value is read when it does.
  Tween& SetDelay(float seconds);
  // `count` plays in all; -1 (or any negative) loops until killed; 0 plays once.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Real time ignores the time scale, so the tween runs while the battle is paused.
  Tween& SetUpdate(bool realTime);
  // The object whose death ends the tween and which Kill(target) matches.
  Tween& SetTarget(Ref<Object> target);
  // Runs once, after the end value is set, when the tween completes (not when killed).
  Tween& OnComplete(std::function<void()> fn);
  // Runs after every step that changed the value.
  Tween& OnUpdate(std::function<void()> fn);

  // Ends the tween now; with `complete` the end value is set and OnComplete runs first.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  // Not yet completed or killed.
  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds stepped so far, the delay included.
  float Elapsed() const;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> Lock() const { return state_.lock(); }
  std::weak_ptr<detail::TweenState> state_;
};

}  // namespace engine
