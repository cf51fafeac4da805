/*
 * Builds the timeline of a sequence: tweens and callbacks become items sorted by start time in the
 * shared tween state. The public calls only choose a start time; Place and PlaceCallback clamp it
 * to zero or later, lengthen the sequence where needed and insert the item. Calls on a sequence
 * whose state is gone do nothing.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {

void InsertSorted(detail::TweenState& s, detail::SequenceItem item) {
  // After every item at the same time, so parts at one time apply in the order given.
  auto it = std::upper_bound(s.items.begin(), s.items.end(), item.at,
                             [](double at, const detail::SequenceItem& i) { return at < i.at; });
  s.items.insert(it, std::move(item));
}

}  // namespace

void Sequence::Place(double at, Tween tween) {
  auto s = Lock();
  auto child = tween.Lock();
  if (!s) return;
  // The test against itself keeps a sequence from becoming its own item, which would make stepping
  // it recurse without end.
  if (!child || child->killed || child->nested || child == s) {
    LogWarning("{}: a tween that ended or already belongs to a sequence was not added", detail::Describe(*s));
    return;
  }
  // Must come before total() is read below, so the timeline counts a single loop.
  if (child->endless()) child->loops = 1;
  child->nested = true;
  at = std::max(0.0, at);
  // Join reads this. Callbacks and intervals leave it alone, so a Join after them still starts
  // with the last placed tween.
  s->lastStart = at;
  s->duration = std::max(s->duration, at + child->total());
  InsertSorted(*s, detail::SequenceItem{at, std::move(child), {}});
}

void Sequence::PlaceCallback(double at, std::function<void()> fn) {
  auto s = Lock();
  if (!s || !fn) return;
  at = std::max(0.0, at);
  s->duration = std::max(s->duration, at);
  InsertSorted(*s, detail::SequenceItem{at, nullptr, std::move(fn)});
}

Sequence& Sequence::Append(Tween tween) {
  if (auto s = Lock()) Place(s->duration, std::move(tween));
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // After appending tweens of 1 s and 2 s, lastStart is 1 and the duration 3; joining one of 0.5 s
  // starts it at 1 and leaves the duration at 3.
  if (auto s = Lock()) Place(s->lastStart, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  Place(at, std::move(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = Lock()) s->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto s = Lock()) PlaceCallback(s->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  PlaceCallback(at, std::move(fn));
  return *this;
}

float Sequence::Duration() const {
  auto s = Lock();
  return s ? static_cast<float>(s->duration) : 0.0f;
}

}  // namespace engine
