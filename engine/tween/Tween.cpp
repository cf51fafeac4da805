/*
 * Moves tweens and sequences along their time and applies the resulting value. Advance turns a
 * time step into a position, Goto and Locate turn the position into a loop and a fraction of it,
 * and ApplyPass either feeds the eased fraction to the tween or, for a sequence, hands it to
 * GotoInner, which calls Goto on the nested tweens in turn. The Tween methods below are a thin
 * handle over that shared state and do nothing once it is gone.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SafeCall.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace detail {

namespace {

// A sequence closes at most this many of its loops in one step, so a tiny loop under a long
// frame cannot stall it.
constexpr long long kMaxPassesPerStep = 64;

void GotoInner(TweenState& s, double inner, long long pass, bool reversed);

// Applies loop `pass` at fraction `t`, running the begin callback once before the first value. Odd
// Yoyo loops are mirrored: pass 1 at t 0.25 applies 0.75.
void ApplyPass(TweenState& s, long long pass, double t) {
  if (!s.started) {
    s.started = true;
    if (s.begin) s.begin();
  }
  const bool reversed = s.loopType == LoopType::Yoyo && pass % 2 != 0;
  const double k = reversed ? 1.0 - t : t;
  if (s.isSequence) {
    GotoInner(s, k >= 1.0 ? s.duration : k * s.duration, pass, reversed);
    return;
  }
  if (!s.apply) return;
  const float f = static_cast<float>(k);
  s.apply(s.curve ? s.curve->Evaluate(f) : Evaluate(s.ease, f));
}

// Which loop `local` (seconds after the delay) falls in, and how far through it.
void Locate(const TweenState& s, double local, long long& pass, double& t) {
  const long long lastPass = s.endless() ? 0 : std::max(s.loops, 1) - 1;
  if (!(s.duration > 0)) {
    pass = lastPass;
    t = 1;
    return;
  }
  // The end belongs to the last loop, not to the start of one more: with duration 2 and 3 loops,
  // local 5 gives pass 2 at 0.5, and local 6 gives pass 2 at 1 instead of pass 3 at 0.
  if (!s.endless() && local >= s.duration * (lastPass + 1)) {
    pass = lastPass;
    t = 1;
    return;
  }
  pass = static_cast<long long>(std::floor(local / s.duration));
  t = std::clamp((local - static_cast<double>(pass) * s.duration) / s.duration, 0.0, 1.0);
}

void GotoInner(TweenState& s, double inner, long long pass, bool reversed) {
  // A new loop makes its callbacks due again; -1 lies before every item, so one placed at 0 fires
  // too.
  if (pass != s.pass) {
    s.pass = pass;
    s.lastInner = -1;
  }
  // Items not reached go back to their start, the latest first, so that of two items on
  // one value the earlier one's start is what remains.
  for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
    if (!it->tween || inner >= it->at) continue;
    TweenState& child = *it->tween;
    if (child.killed || !child.started || child.position == 0) continue;
    if (child.targetLost()) {
      child.killed = true;
      continue;
    }
    Goto(child, 0);
  }
  // Callbacks are copied: one may append to this very sequence.
  std::vector<std::function<void()>> due;
  for (const SequenceItem& item : s.items) {
    if (item.tween) {
      TweenState& child = *item.tween;
      if (inner < item.at || child.killed) continue;
      if (child.targetLost()) {
        child.killed = true;
        continue;
      }
      const double at = std::min(inner - item.at, child.total());
      // A finished child stays clamped at its total and is not applied again. The started test
      // lets a child whose position is still 0 apply its first value.
      if (!child.started || at != child.position) Goto(child, at);
    } else if (item.callback && !reversed && item.at > s.lastInner && item.at <= inner) {
      due.push_back(item.callback);
    }
  }
  // Stored before the callbacks run, so one that steps this sequence again does not find the same
  // callbacks still due.
  s.lastInner = inner;
  for (auto& fn : due) SafeCall([&] { return Describe(s); }, fn);
}

}  // namespace

// `position` counts from the start of the delay and spans all loops. During the delay a tween that
// has not started is left untouched.
void Goto(TweenState& s, double position) {
  s.position = position;
  if (position < s.delay) {
    if (s.started) ApplyPass(s, 0, 0);  // a sequence running back over this tween
    return;
  }
  long long pass = 0;
  double t = 0;
  Locate(s, position - s.delay, pass, t);
  ApplyPass(s, pass, t);
}

// Steps by `dt` and returns true once a finite tween reaches its end. For a sequence of duration 1
// without delay, going from 0.5 to 2.5 first closes loops 0 and 1 at their ends, then Goto places
// loop 2 at 0.5.
bool Advance(TweenState& s, double dt) {
  double to = s.position + dt;
  const bool finite = !s.endless();
  if (finite && to >= s.total()) to = s.total();
  if (s.isSequence && s.duration > 0 && to > s.delay) {
    // Close every loop the step crosses, so each loop's callbacks fire and its items end.
    const long long first =
        s.position > s.delay ? static_cast<long long>(std::floor((s.position - s.delay) / s.duration)) : 0;
    long long last = static_cast<long long>(std::floor((to - s.delay) / s.duration));
    // The last loop is left to Goto, which ends it at fraction 1.
    if (finite) last = std::min<long long>(last, std::max(s.loops, 1) - 1);
    // Beyond the limit the earliest loops are skipped. A callback may kill the sequence, hence the
    // test on each round.
    for (long long p = std::max(first, last - kMaxPassesPerStep); p < last && !s.killed; ++p) ApplyPass(s, p, 1.0);
    if (s.killed) return false;
  }
  Goto(s, to);
  return finite && to >= s.total();
}

// Calls ApplyPass directly because Goto would put an endless tween at the start of its second
// loop. A Yoyo tween with 2 loops ends on pass 1 reversed, so back at its start value.
void GotoEnd(TweenState& s) {
  s.position = s.endless() ? s.delay + s.duration : s.total();
  ApplyPass(s, s.endless() ? 0 : std::max(s.loops, 1) - 1, 1.0);
}

// Kills the whole subtree without applying a value or running a callback.
void MarkKilled(TweenState& s) {
  s.killed = true;
  for (SequenceItem& item : s.items)
    if (item.tween && !item.tween->killed) MarkKilled(*item.tween);
}

void CompleteAndKill(TweenState& s) {
  if (s.killed) return;
  // Marked first, so a completion callback that kills its own tween does nothing.
  s.killed = true;
  if (s.targetLost()) {
    MarkKilled(s);
    return;
  }
  const bool ok = SafeCall([&] { return Describe(s); }, [&] { GotoEnd(s); });
  // The children are marked only now, since GotoInner skips killed ones and they had to reach
  // their end values first.
  MarkKilled(s);
  if (!ok) return;
  // The function is copied, so a callback may replace the stored one while it runs.
  if (auto onUpdate = s.onUpdate) SafeCall([&] { return Describe(s); }, onUpdate);
  if (auto onComplete = s.onComplete) SafeCall([&] { return Describe(s); }, onComplete);
}

// The owner is the component's game object, or the target itself when it is a game object; for
// other targets it is cleared.
void SetTarget(TweenState& s, Object* target) {
  s.target.Reset(target);
  s.hasTarget = target != nullptr;
  if (auto* component = dynamic_cast<Component*>(target)) {
    s.owner.Reset(component->gameObject());
  } else {
    s.owner.Reset(dynamic_cast<GameObject*>(target));
  }
}

std::string Describe(const TweenState& s) {
  Object* target = s.target.get();
  if (auto* component = dynamic_cast<Component*>(target)) return "Tween on " + component->DebugPath();
  if (auto* object = dynamic_cast<GameObject*>(target)) return "Tween on " + object->Path();
  return s.isSequence ? "Sequence" : "Tween";
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Lock()) {
    s->ease = ease;
    // ApplyPass prefers a curve over the ease, so a curve left here would hide the new ease.
    s->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  if (auto s = Lock()) s->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto s = Lock()) s->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto s = Lock()) {
    // Any negative count becomes -1, and 0 becomes a single loop.
    s->loops = count < 0 ? -1 : std::max(count, 1);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  if (auto s = Lock()) s->realTime = realTime;
  return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
  if (auto s = Lock()) detail::SetTarget(*s, target.get());
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto s = Lock()) s->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto s = Lock()) s->onUpdate = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  auto s = Lock();
  if (!s || s->killed) return;
  if (complete) {
    detail::CompleteAndKill(*s);
  } else {
    detail::MarkKilled(*s);
  }
}

// Only sets a flag. GotoInner does not look at it, so a tween inside a sequence keeps moving with
// that sequence.
void Tween::Pause() {
  if (auto s = Lock()) s->paused = true;
}

void Tween::Play() {
  if (auto s = Lock()) s->paused = false;
}

bool Tween::IsActive() const {
  auto s = Lock();
  return s && !s->killed;
}

bool Tween::IsPlaying() const {
  auto s = Lock();
  return s && !s->killed && !s->paused;
}

// Includes the delay: with a delay of 1 s this reads 1 when the motion begins.
float Tween::Elapsed() const {
  auto s = Lock();
  return s ? static_cast<float>(s->position) : 0.0f;
}

}  // namespace engine
