#pragma once
// Fire line: lays a burning ring (Perk_FireLineImpl) around the tower that burns every enemy
// entering it once, for damageConst + mobHealthLoss × its maximum health + damageMod × the
// hero's BonusDamage. The perk acts only when applied; the ring stays, and keeps burning,
// until the level object goes, also after the next level lays its own.
//
// Its simulator twin has no ring: four times a second it burns every enemy standing within
// the hero's Range that it has not burnt yet, taking its share of the current health.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/fireline/FireLineRules.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimUnits.h"

namespace varnok {

class Perk_FireLine : public APerk {
 public:
  float mobHealthLoss = 0;  // share of the enemy's health a burn takes
  float damageMod = 0;      // × the hero's BonusDamage
  float damageConst = 0;
  engine::TemplateRef ringTemplate;  // a Perk_FireLineImpl with a trigger on the "FireLine" layer

  struct Runtime : PerkRuntime {
    engine::Ref<engine::GameObject> obj;  // this level's ring
  };

  // The twin: checks the hero's range every checkCooldown seconds, the first check in its
  // first step, and burns each enemy once for as long as it lives.
  class SimFireLineContoller final : public ISimPerkImpl {
   public:
    explicit SimFireLineContoller(const Perk_FireLine& perk) : perk(&perk) {}

    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    const Perk_FireLine* perk;
    static constexpr float checkCooldown = FireLineRules::kCheckCooldown;
    VolleyTimer timer;
    // The enemies burnt so far. A dead one's handle goes stale (its slot may come back as
    // a new enemy), which is as good as leaving the list on its death.
    std::vector<SimEnemyRef> damaged;

   private:
    std::vector<SimEnemyRef> snapshot_;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override {}
};

}  // namespace varnok
