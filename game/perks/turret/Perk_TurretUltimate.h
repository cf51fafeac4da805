#pragma once
// Turret ultimate: taking it clears every ordinary turret (each goes one frame later) and
// sets a ring of `count` permanent laser turrets evenly around the centre, spawnRadius
// times the hero's Range out, the first on the forward axis. Ring turrets aim and fire as
// ordinary ones and move with every in-battle upgrade of the range.
#include <memory>
#include <vector>

#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/turret/SimLaserTurret.h"
#include "game/perks/turret/TurretRules.h"

namespace varnok {

class Perk_TurretUltimate : public APerk, public TurretRules::GunFields {
 public:
  int count = 6;
  float spawnRadius = 1;  // in units of the hero's Range
  engine::TemplateRef turretTemplate;  // carries a Perk_TurretUltimateImpl

  float SpawnRadius() const { return spawnRadius; }


  // A simulated ring turret: it fires from the step it is placed, never expires, and
  // moves to its place for the hero's Range after every hero stat recalculation.
  class SimTurretUltimate final : public SimLaserTurret {
   public:
    SimTurretUltimate() = default;
    // Ends its stat subscription: no handler outlives the turret.
    ~SimTurretUltimate() override;
    SimTurretUltimate(const SimTurretUltimate&) = delete;
    SimTurretUltimate& operator=(const SimTurretUltimate&) = delete;

    const Perk_TurretUltimate* perkData = nullptr;
    float angle = 0;  // degrees round the ring from the forward axis
    SimBattle* battle = nullptr;

    // Takes its place on the ring and follows the hero's stat recalculations.
    void Setup(float angleDegrees, SimBattle& owner);
    void ResetPos();
    void SimUpdate(float dt, SimBattle& owner) override;

   private:
    void Unsubscribe();
    int subscription_ = 0;
  };

  // The simulator's turret ultimate: taking it sets the ring; it has no step of its own.
  // Its turrets live as long as it does, and leave the battle when it goes, so it must
  // not outlive its battle.
  class SimTurretUltContoller final : public ISimPerkImpl {
   public:
    explicit SimTurretUltContoller(const Perk_TurretUltimate& perk) : perk(&perk) {}
    ~SimTurretUltContoller() override;
    SimTurretUltContoller(const SimTurretUltContoller&) = delete;
    SimTurretUltContoller& operator=(const SimTurretUltContoller&) = delete;

    const Perk_TurretUltimate* perk;

    void OnApply(SimBattle& battle) override;
    // The ring stays for the rest of the battle.
    void OnRemove(SimBattle&) override {}
    void SimUpdate(float, SimBattle&) override {}

    const std::vector<std::unique_ptr<SimTurretUltimate>>& Ring() const { return ring_; }

   private:
    std::vector<std::unique_ptr<SimTurretUltimate>> ring_;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  // The ring stays until the battle's objects go.
  void OnRemove() override {}
};

}  // namespace varnok
