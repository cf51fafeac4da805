#pragma once
// Walking to the tower at the world origin. It never counts as playing, so the AI chooses
// again every frame: while it is the first available ability its walk order is renewed,
// and once the enemy reaches the tower a later ability takes over.
#include "engine/core/Event.h"
#include "game/battle/units/UnitAbility.h"

namespace varnok {

class UnitAbility_Enemy_Move : public UnitAbility {
 public:
  bool IsAvail() override;
  bool IsPlay() override { return false; }
  void Prepare(Unit* unit) override;
  void Play() override;
  void Stop() override;

 protected:
  // Walks to the origin when a foe is on screen.
  void WalkToTower();

 private:
  engine::ScopedSubscription reachSub_;
};

// Walks like the above but halts for good within m_MoveDist of the origin (a shooter that
// keeps its distance); it is never available again, even when pushed away.
class UnitAbility_Enemy_MoveDist : public UnitAbility {
 public:
  float m_MoveDist = 2;
  bool bStop = false;

  void Tick(float dt) override;
  bool IsAvail() override;
  bool IsPlay() override { return false; }
  void Play() override;
  void Stop() override;
};

}  // namespace varnok
