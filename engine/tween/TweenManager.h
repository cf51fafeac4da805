#pragma once
// Owns and steps every tween of the engine, once a frame after Update: scaled tweens by the
// scaled frame time, real-time ones by the real frame time. Tweens may be made, killed or
// completed from inside any tween callback; removal waits until the pass is over.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
struct TweenState;
}

class TweenManager : public EngineService {
 public:
  explicit TweenManager(Engine& engine) : engine_(engine) {}

  // Starts stepping `state` from the next pass (this frame's, when made during Update).
  Tween Add(std::shared_ptr<detail::TweenState> state);

  // Kills every tween whose target is `target`, or, for a scene object, any component of it;
  // tweens nested in sequences included. Returns how many were killed.
  int Kill(const Object* target, bool complete = false);
  void KillAll(bool complete = false);

  // Tweens not yet completed or killed, nested ones not counted.
  size_t activeCount() const;
  // Room for this many tweens; more still fit.
  void SetCapacity(size_t hint) { tweens_.reserve(hint); }

  void AfterUpdate() override;

 private:
  void StepOne(detail::TweenState& s, double scaledDt, double realDt);

  Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace engine
