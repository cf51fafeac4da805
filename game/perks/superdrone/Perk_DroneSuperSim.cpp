// The super drone's simulator twin and the launcher numbers it takes from the templates.
#include <optional>

#include "engine/log/Log.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/superdrone/Perk_DroneSuper.h"
#include "game/perks/superdrone/Rocket.h"
#include "game/perks/superdrone/RocketHolder.h"
#include "game/perks/superdrone/RocketRules.h"
#include "game/perks/superdrone/SuperDroneRules.h"
#include "engine/templates/TemplateComponent.h"
#include "game/sim/SimBattle.h"

namespace varnok {

using SimController = Perk_DroneSuper::SimDroneSuperController;

// Copies the launcher's numbers and the rocket's flight out of the templates into plain data,
// which the simulated controller and its rockets then use without reading a template. Both failure
// paths still return a valid object, with a rocket count of zero, so the drone keeps its beam and
// only loses its rockets.
std::shared_ptr<ASimPerkExtraData> Perk_DroneSuper::GetSimExtraData() const {
  auto data = std::make_shared<SimDroneSuperExtraData>();
  const std::unique_ptr<RocketHolder> holder =
      droneTemplate ? engine::TemplateComponent::Read<RocketHolder>(*droneTemplate) : nullptr;
  if (holder == nullptr) {
    engine::LogWarning("Perk_DroneSuper \"{}\": the drone template has no RocketHolder; the simulated drone fires no rockets",
                       title);
    // With a count of 0, CountOf gives 0, so Launch loops zero times and nothing is reserved; the
    // other numbers keep their defaults and have no effect.
    data->rocketCount = 0;
    return data;
  }
  data->damageMod = holder->damageMod;
  data->damageConst = holder->damageConst;
  data->explosionRadius = holder->explosionRadius;
  data->explosionDistance = holder->explosionDistance;
  data->cooldown = holder->cooldown;
  data->rocketCount = holder->rocketCount;
  data->launchdelay = holder->launchdelay;
  data->launchHeight = holder->launchHeight;
  data->launchRadius = holder->launchRadius;
  const std::optional<Rocket::Flight> flight =
      holder->RocketTemplate() ? Rocket::FlightOf(*holder->RocketTemplate()) : std::nullopt;
  if (!flight) {
    // The live launcher has nothing to launch either.
    engine::LogWarning("Perk_DroneSuper \"{}\": the RocketHolder has no rocket template with a Rocket; the simulated "
                       "drone fires no rockets",
                       title);
    // Overwrites the count copied from the holder above. Left at 3, for instance, the twin would
    // launch three rockets on the default flight numbers.
    data->rocketCount = 0;
    return data;
  }
  data->autoTargetDelay = flight->autoTargetDelay;
  data->speed = flight->speed;
  data->rotateSpeed = flight->rotateSpeed;
  data->lifeTime = flight->lifeTime;
  return data;
}

// The controller keeps the address of this perk, not a copy, so the perk must outlive it.
std::shared_ptr<ISimPerkImpl> Perk_DroneSuper::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const {
  return std::make_shared<SimDroneSuperController>(*this, std::move(data));
}

// The cast gives null both for missing data and for data of another type.
SimController::SimDroneSuperController(const Perk_DroneSuper& perk, std::shared_ptr<const ASimPerkExtraData> data)
    : perk(&perk), extraData(std::dynamic_pointer_cast<const SimDroneSuperExtraData>(data)) {
  if (extraData == nullptr) {
    auto none = std::make_shared<SimDroneSuperExtraData>();
    none->rocketCount = 0;
    extraData = std::move(none);
  }
  // Filled by position, so the order must match SimRocketTuning. All five are floats, and a
  // swapped pair would still compile.
  rocketTuning_ = {extraData->autoTargetDelay, extraData->speed, extraData->rotateSpeed, extraData->lifeTime,
                   extraData->explosionDistance};
}

// Resets everything a former application may have left, then sizes the buffers. The battle's
// update list gets this object's address, which OnRemove has to take out again.
void SimController::OnApply(SimBattle& battle) {
  battle.UpdateObjects.push_back(this);
  applied_ = true;
  Pos = battle.Hero().Pos;
  // Unless it finds an enemy to hunt, the drone first heads for the world origin and draws its
  // first roaming point on getting there.
  TargetPos = engine::Vector3::zero();
  target = {};
  shootTimer = {};
  // The first delay is 0 instead of the cooldown: with cooldown 5, count 3 and launchdelay 0.25
  // the clock gets {0, 5, 3, 0.25}.
  rocketTimer.Start(RocketRules::Volley(extraData->cooldown, extraData->rocketCount, extraData->launchdelay,
                                        /*firstAtOnce=*/true));
  blastScratch_.reserve(battle.EnemyCapacity());
  // For 3 rockets, a cooldown of 2 and a life of 5 this is ceil(2.5) + 1 = 4 volleys, so room for
  // 12 rockets.
  rockets_.Reserve(RocketsAloftAtMost(RocketRules::CountOf(extraData->rocketCount), extraData->cooldown,
                                      extraData->lifeTime));
}

// Only the drone leaves the update list. Rockets still aloft fly on and use this controller's
// tuning, scratch buffer and pool, so it must stay alive until they have burst.
void SimController::OnRemove(SimBattle& battle) {
  battle.RemoveUpdate(this);
  applied_ = false;
}

// One step runs in a fixed order: choose or drop the target, steer, move, fire the beam, then
// launch. Hunt and beam share one target, so whatever either part picks or drops steers the other.
void SimController::SimUpdate(float dt, SimBattle& battle) {
  const Perk_DroneSuper& p = *perk;
  const float heroRange = battle.Hero().CurrentStats.Range();
  // Enemy and EnemyPlaces are used as parallel lists: an index found in the places is looked up in
  // the enemies.
  const std::span<const int> enemies = battle.Enemy();
  const std::span<const SimEnemyPlace> places = battle.EnemyPlaces();
  auto positionOf = [](const SimEnemyPlace& enemy) { return enemy.Pos; };

  // The hunt: the enemy nearest to the drone within the circle around the centre.
  if (target.Empty()) {
    // maxRadius is a multiple of the hero's Range: 2 with a Range of 5 gives a circle of 10. The
    // circle limits only the choice here; a target already held may walk out of it.
    const float circle = p.maxRadius * heroRange;
    const auto pick = DroneRules::NearestIndex(places, positionOf, Pos, [&](const SimEnemyPlace& enemy) {
      return SuperDroneRules::IsEnemyInCircle(enemy.Pos, circle);
    });
    if (pick >= 0) target = battle.RefOf(enemies[static_cast<size_t>(pick)]);
  } else if (!battle.IsAlive(target)) {
    target = {};
  }

  // Steering, at whatever height the drone and its target are: the twin has no flight
  // height and no keep-out sphere.
  if (const SimEnemy* hunted = battle.Get(target)) {
    // Only the height of the midpoint is used: a drone at 4 chasing an enemy at 0 steers for
    // height 2.
    const engine::Vector3 midpoint = (Pos + hunted->Pos) * 0.5f;
    DroneRules::ChaseTarget(Pos, hunted->Pos, p.damageRad * SuperDroneRules::kApproach, midpoint.y, TargetPos);
  } else if (engine::Vector3::Distance(Pos, TargetPos) < DroneRules::kArrived) {
    // The radii are multiples of Range, so the drawn point is scaled afterwards: (0.5, 0) in the
    // disc at distance 2 with a Range of 5 gives (5, 0, 0).
    TargetPos = SuperDroneRules::DrawRoamPoint(battle.RandomGen(), p.minRadius, p.maxRadius, 0) * heroRange;
  }
  Pos = engine::Vector3::MoveTowards(Pos, TargetPos, p.speed * dt);

  // The beam, on the same target while it is in reach; a target out of reach is let go.
  if (!target.Empty()) {
    // Reach is measured after the move, so a step that brings the drone close enough can already
    // count towards a shot.
    const SimEnemy* enemy = battle.Get(target);
    if (enemy != nullptr && enemy->Alive() && engine::Vector3::Distance(Pos, enemy->Pos) <= p.damageRad) {
      // The clock advances only with a living target in reach, and letting a target go does not
      // reset it.
      if (shootTimer.Step(dt, p.shootTimer)) {
        battle.ProcessDamageEnemy(target, battle.Hero().CurrentStats.BonusDamage() * p.damageMod + p.damageConst);
        // A kill can level the hero up and take the drone out of the battle.
        if (!applied_) return;
      }
    } else {
      target = {};
    }
  } else {
    // Chosen by nearness to the hero, not to the drone as in the hunt, but only among enemies the
    // beam can reach from here. The beam starts on it in the next step.
    const auto pick = DroneRules::NearestIndex(places, positionOf, battle.Hero().Pos, [&](const SimEnemyPlace& enemy) {
      return engine::Vector3::Distance(Pos, enemy.Pos) <= p.damageRad;
    });
    if (pick >= 0) target = battle.RefOf(enemies[static_cast<size_t>(pick)]);
  }

  // Uses the same volley numbers as the Start in OnApply. When the clock fires, Launch releases
  // the whole volley within this step.
  if (rocketTimer.Step(dt, RocketRules::Volley(extraData->cooldown, extraData->rocketCount, extraData->launchdelay,
                                               /*firstAtOnce=*/true)))
    Launch(battle);
}

// Rockets start at the hero's position, not at the drone's.
void SimController::Launch(SimBattle& battle) {
  const engine::Vector3 from = battle.Hero().Pos;
  const int count = RocketRules::CountOf(extraData->rocketCount);
  for (int i = 0; i < count; ++i) {
    SimRocket& rocket = rockets_.Acquire();
    // A pooled rocket may have flown before, so its links are set again here, and its Launch
    // clears the old age and target.
    rocket.controller = this;
    rocket.extraData = extraData.get();
    // With height 2, radius 0.5 and a draw of (1, 0) the aim is (0.5, 2, 0), about 2.06 long, and
    // the direction about (0.24, 0.97, 0).
    rocket.Launch(from, RocketRules::LaunchDirection(extraData->launchHeight, extraData->launchRadius,
                                                     battle.RandomGen().GetInsideCircle(1)));
    // The list holds the rocket's address, so the rocket must not move in memory until its own
    // SimUpdate takes it off.
    battle.UpdateObjects.push_back(&rocket);
  }
}

// Step returns true on arrival and at the end of the rocket's life alike, so both end in a blast.
void SimController::SimRocket::SimUpdate(float dt, SimBattle& battle) {
  if (!Step(dt, controller->rocketTuning_, battle)) return;
  battle.RemoveUpdate(this);
  // The hero's bonus damage is read when the rocket bursts, whereas the live launcher fixes it at
  // launch.
  Blast(battle, extraData->explosionRadius,
        battle.Hero().CurrentStats.BonusDamage() * extraData->damageMod + extraData->damageConst,
        controller->blastScratch_);
  // Released last, because Blast still reads the rocket's position and a released rocket may be
  // handed out again.
  controller->rockets_.Release(*this);
}

}  // namespace varnok
