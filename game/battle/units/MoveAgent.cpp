#include "game/battle/units/MoveAgent.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/WalkingAgent.h"
#include "game/battle/units/Unit.h"

namespace varnok {

void MoveAgent::Awake() {
  if (!agent) agent = GetComponent<engine::WalkingAgent>();
}

void MoveAgent::WalkTo(engine::Vector3 dest, std::function<void()> onReach) {
  static const std::string kRun = "Run";
  OnReach = std::move(onReach);
  engine::WalkingAgent* walker = agent.get();
  if (walker == nullptr) return;
  // The move abilities renew their order every frame; an unchanged walk costs nothing.
  if (!walker->enabled() || walker->isStopped || !walker->hasPath() || walker->destination() != dest) {
    walker->SetEnabled(true);
    walker->isStopped = false;
    walker->SetDestination(dest);
  }
  // Re-entering "Run" would restart its clip, so it is entered only from another state.
  if (Unit* u = unit.get())
    if (engine::Animator* anim = u->animator.get(); anim != nullptr && !anim->IsInState(kRun) && anim->HasState(kRun))
      anim->Play(kRun);
}

void MoveAgent::Stop() {
  if (engine::WalkingAgent* walker = agent.get()) walker->SetEnabled(false);
}

void MoveAgent::SetSpeed(float speed) {
  if (engine::WalkingAgent* walker = agent.get()) walker->speed = speed;
}

bool MoveAgent::IsWalking() const {
  const engine::WalkingAgent* walker = agent.get();
  return walker != nullptr && walker->enabled() && walker->hasPath();
}

void MoveAgent::Update() {
  engine::WalkingAgent* walker = agent.get();
  if (walker == nullptr || !walker->enabled() || !walker->hasPath()) return;
  lastPos = transform()->position();
  const engine::Vector3 d = walker->destination() - lastPos;
  // Ground distance: the walker keeps its height, the destination may not share it.
  if (d.x * d.x + d.z * d.z < checkDist * checkDist) {
    Stop();
    if (OnReach) {
      auto reach = OnReach;
      reach();
    }
  }
}

}  // namespace varnok
