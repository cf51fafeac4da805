#pragma once
// One ordinary turret of the turret perk: a LaserTurret that fires for lifeTime seconds
// after it has grown in and then goes, one frame after its end. Every ordinary turret of
// every turret perk is listed in All from its creation, for the spacing of new turrets and
// for the ultimate, which clears them all.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/perks/turret/LaserTurret.h"

namespace varnok {

class Perk_Turret;

class Perk_TurretImpl : public LaserTurret {
 public:
  // The ordinary turrets in the scene now, in creation order.
  static std::vector<Perk_TurretImpl*> All();

  void Setup(const Perk_Turret& perk);
  // The end: one frame later the turret is destroyed. Further calls change nothing.
  void Destroy();
  bool Ending() const { return ending_; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnLaunched() override;

 private:
  static std::vector<engine::Ref<Perk_TurretImpl>>& Registry();
  engine::Routine SelfDestructCrt();
  engine::Routine ExplosionCrt();

  float lifeTime_ = 0;
  bool ending_ = false;
};

}  // namespace varnok
