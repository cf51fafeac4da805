#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/SafeCall.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {

bool Matches(const detail::TweenState& s, const Object* target) {
  const Object* t = s.target.get();
  return (t != nullptr && t == target) || (s.owner.get() != nullptr && s.owner.get() == target);
}

int KillMatching(detail::TweenState& s, const Object* target, bool complete) {
  if (s.killed) return 0;
  if (Matches(s, target)) {
    if (complete) {
      detail::CompleteAndKill(s);
    } else {
      detail::MarkKilled(s);
    }
    return 1;
  }
  if (!s.isSequence) return 0;
  // Copied: completing one may append to the sequence.
  std::vector<std::shared_ptr<detail::TweenState>> nested;
  for (auto& item : s.items)
    if (item.tween) nested.push_back(item.tween);
  int killed = 0;
  for (auto& n : nested) killed += KillMatching(*n, target, complete);
  return killed;
}

}  // namespace

Tween TweenManager::Add(std::shared_ptr<detail::TweenState> state) {
  Tween handle(state);
  tweens_.push_back(std::move(state));
  return handle;
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (target == nullptr) return 0;
  int killed = 0;
  // Tweens made by completion callbacks are not this call's to kill.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenState> s = tweens_[i];
    if (!s->nested) killed += KillMatching(*s, target, complete);
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenState> s = tweens_[i];
    if (s->nested || s->killed) continue;
    if (complete) {
      detail::CompleteAndKill(*s);
    } else {
      detail::MarkKilled(*s);
    }
  }
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](auto& s) { return !s->killed && !s->nested; }));
}

void TweenManager::AfterUpdate() {
  const TimeState& time = engine_.time();
  // Index loop over the tweens present at the start: callbacks may add more (stepped from
  // the next frame) and the vector may grow under us.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenState> s = tweens_[i];
    StepOne(*s, time.deltaTime, time.unscaledDeltaTime);
  }
  std::erase_if(tweens_, [](auto& s) { return s->killed || s->nested; });
}

void TweenManager::StepOne(detail::TweenState& s, double scaledDt, double realDt) {
  if (s.killed || s.nested || s.paused) return;
  if (s.targetLost()) {
    detail::MarkKilled(s);  // its object is gone: ends quietly, no OnComplete
    return;
  }
  const double dt = s.realTime ? realDt : scaledDt;
  if (!(dt > 0)) return;
  auto where = [&] { return detail::Describe(s); };
  bool done = false;
  if (!SafeCall(where, [&] { done = detail::Advance(s, dt); })) {
    detail::MarkKilled(s);  // a throwing setter would only throw again next frame
    return;
  }
  if (s.killed) return;  // killed by its own setter or a sequence callback
  // Ended before the callbacks run, so OnComplete sees the tween inactive and can start
  // a new one on the same target without it being touched again.
  if (done) detail::MarkKilled(s);
  // Copies: a callback may replace its own tween's callbacks.
  if (auto onUpdate = s.onUpdate) SafeCall(where, onUpdate);
  if (!done) return;
  if (auto onComplete = s.onComplete) SafeCall(where, onComplete);
}

}  // namespace engine
