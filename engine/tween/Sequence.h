#pragma once
// A tween made of other tweens and callbacks laid out on one timeline: appended one after
// another, joined to run with the last one, or inserted at a time. The sequence steps its
// parts itself (they leave the manager), and loops, delays and kills as one tween. Its
// parts keep their own eases; the sequence's timeline itself runs linearly.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::TweenState> state) : Tween(std::move(state)) {}

  // A tween that already ended, or is already in a sequence, is left out (and logged).
  // An endless tween plays once inside a sequence.
  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  // The timeline's length, one loop, without the delay.
  float Duration() const;

 private:
  void Place(double at, Tween tween);
  void PlaceCallback(double at, std::function<void()> fn);
};

}  // namespace engine
