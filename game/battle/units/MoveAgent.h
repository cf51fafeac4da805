#pragma once
// A unit's walker over the engine's straight-line walking agent: walk to a point, call
// back on arrival, stop. Walking plays the animator's "Run" state.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class WalkingAgent;
}

namespace varnok {

class Unit;

class MoveAgent : public engine::Component {
 public:
  float checkDist = 0.05f;  // arrival distance for OnReach
  engine::Ref<engine::WalkingAgent> agent;  // found on the object at Awake when unset
  engine::Ref<Unit> unit;
  std::function<void()> OnReach;
  engine::Vector3 lastPos;

  // Remembers `onReach`, enables the agent, sets the destination, plays "Run".
  void WalkTo(engine::Vector3 dest, std::function<void()> onReach = {});
  // Disables the agent (it keeps its destination).
  void Stop();
  void SetSpeed(float speed);
  bool IsWalking() const;

  void Awake() override;
  void Update() override;
};

}  // namespace varnok
