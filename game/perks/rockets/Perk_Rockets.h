#pragma once
// Rockets: every `cooldown` seconds (the first after startCD) a volley of homing rockets
// leaves the hero's "RocketLaunchPos", launchdelay apart. Each first heads for a point
// launchHeight above its launcher (scattered by launchRadius), then homes (Rocket) or
// flies to the most crowded spot (RocketBig) and blows up with the "rocket" source.
//
// The clock is PerkTiming's VolleyTimer and VolleyRoutine. The rockets themselves (Rocket)
// and their rules (RocketRules: the count, the first aim, the turn, the blast) are the
// super drone launcher's, so both launchers fire the same rockets.
//
// Its simulator twin (SimRocketController) fires the whole volley at once from the hero;
// every simulated rocket homes like a Rocket (SimRocketFlight, shared with the super
// drone's), big rockets included, and bursts with the perk's absolute radius.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/superdrone/Rocket.h"
#include "game/perks/superdrone/RocketRules.h"
#include "game/perks/superdrone/SimRocketFlight.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimPool.h"

namespace varnok {

class Perk_Rockets : public APerk {
 public:
  static constexpr const char* kLaunchPoint = "RocketLaunchPos";

  float damageMod = 0.5f;
  float damageConst = 1;
  float explosionRadius = 1;  // absolute; a big rocket multiplies it by the hero's Range
  float explosionDistance = 0.1f;
  float cooldown = 5;
  float rocketCount = 3;  // a fractional count fires one more
  float launchdelay = 0.25f;
  float launchHeight = 2;
  float launchRadius = 0.5f;
  engine::TemplateRef rocketTemplate;  // carries a Rocket or a RocketBig
  float startCD = 1;
  float minRadius = 0;  // a big rocket's spot ring, in units of the hero's Range
  float maxRadius = 1;

  struct Runtime : PerkRuntime {
    VolleyTimer timer;
  };

  VolleyTuning VolleySettings() const {
    return {startCD, cooldown, RocketRules::CountOf(rocketCount), launchdelay};
  }

  // The numbers of a rocket's flight that live on the rocket template, which a simulated
  // rocket needs and only the main thread may read.
  using FlightData = Rocket::Flight;
  // Read from the template's Rocket (or RocketBig) component; a Rocket's defaults when the
  // template has none.
  FlightData TemplateFlight() const;

  void OnUpdate(Runtime& runtime, float dt);

  // --- Simulator twin ---------------------------------------------------------------------
  // The rocket template's flight.
  struct SimRocketExtraData : ASimPerkExtraData {
    float autoTargetDelay = 1;
    float speed = 5;
    float rotateSpeed = 1;
    float lifeTime = 5;
  };
  // Read from the rocket template (main thread); null when it carries no Rocket, since the
  // live perk then launches nothing.
  std::shared_ptr<ASimPerkExtraData> GetSimExtraData() const override;

  class SimRocketController;
  // A rocket of the volleys: it homes as SimRocketFlight flies and bursts at its target or at
  // the end of its life, hurting every enemy within the perk's explosionRadius by the hero's
  // BonusDamage at that moment.
  class SimRocket : public ISimUpdate, public SimRocketFlight {
   public:
    const Perk_Rockets* perkData = nullptr;
    const SimRocketExtraData* extraData = nullptr;
    SimRocketController* controller = nullptr;

    void SimUpdate(float dt, SimBattle& battle) override;
  };

  // The twin: after startCD, a volley every cooldown, all its rockets leaving the hero in
  // one step. Without flight numbers it launches nothing. Removed, it launches no more;
  // rockets in flight finish.
  class SimRocketController : public ISimPerkImpl {
   public:
    SimRocketController(const Perk_Rockets& perk, std::shared_ptr<const SimRocketExtraData> data);

    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    std::shared_ptr<const SimRocketExtraData> data;
    const Perk_Rockets* perk;
    VolleyTimer timer;

    size_t RocketsInFlight() const { return rockets_.InUse(); }

   private:
    friend class SimRocket;

    SimRocketTuning tuning_;
    SimPool<SimRocket> rockets_;
    std::vector<SimEnemyRef> blastScratch_;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

  // Launches one rocket; false without a battle, which ends the volley.
  bool LaunchRocket() const;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine LaunchCrt() const;
};

}  // namespace varnok
