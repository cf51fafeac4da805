// The rockets perk's simulator twin and the flight numbers it takes from the rocket template.
#include <optional>

#include "engine/log/Log.h"
#include "game/perks/rockets/Perk_Rockets.h"
#include "game/sim/SimBattle.h"

namespace varnok {

// The null returned here travels through CreateSimImpl to the controller, whose SimUpdate then
// launches nothing.
std::shared_ptr<ASimPerkExtraData> Perk_Rockets::GetSimExtraData() const {
  const std::optional<Rocket::Flight> flight = rocketTemplate ? Rocket::FlightOf(*rocketTemplate) : std::nullopt;
  if (!flight) {
    engine::LogWarning("Perk_Rockets \"{}\": no rocket template with a Rocket; the simulated perk fires no rockets", title);
    return nullptr;
  }
  auto data = std::make_shared<SimRocketExtraData>();
  data->autoTargetDelay = flight->autoTargetDelay;
  data->speed = flight->speed;
  data->rotateSpeed = flight->rotateSpeed;
  data->lifeTime = flight->lifeTime;
  return data;
}

std::shared_ptr<ISimPerkImpl> Perk_Rockets::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const {
  // The cast yields null for null data or data of another type, which the controller accepts.
  return std::make_shared<SimRocketController>(*this, std::dynamic_pointer_cast<const SimRocketExtraData>(data));
}

Perk_Rockets::SimRocketController::SimRocketController(const Perk_Rockets& perk,
                                                       std::shared_ptr<const SimRocketExtraData> data)
    : data(std::move(data)), perk(&perk) {
  // The parameter of the same name has been moved from and is empty by now, so the member must be
  // reached through `this`.
  if (this->data != nullptr)
    tuning_ = {this->data->autoTargetDelay, this->data->speed, this->data->rotateSpeed, this->data->lifeTime,
               perk.explosionDistance};
}

void Perk_Rockets::SimRocketController::OnApply(SimBattle& battle) {
  battle.UpdateObjects.push_back(this);
  timer.Start(perk->VolleySettings());
  // Room for every enemy the battle can hold, so that a blast need not grow the list; all rockets
  // of this controller share it.
  blastScratch_.reserve(battle.EnemyCapacity());
  if (data != nullptr)
    rockets_.Reserve(RocketsAloftAtMost(RocketRules::CountOf(perk->rocketCount), perk->cooldown, data->lifeTime));
}

// Takes only the controller off the update list. Rockets aloft have their own entries and still
// use its tuning, pool and scratch list, so it must outlive them.
void Perk_Rockets::SimRocketController::OnRemove(SimBattle& battle) { battle.RemoveUpdate(this); }

void Perk_Rockets::SimRocketController::SimUpdate(float dt, SimBattle& battle) {
  const VolleyTuning volley = perk->VolleySettings();
  // The timer is stepped first, so its clock runs even without flight numbers.
  if (!timer.Step(dt, volley) || data == nullptr) return;
  const engine::Vector3 from = battle.Hero().Pos;
  for (int i = 0; i < volley.count; ++i) {
    SimRocket& rocket = rockets_.Acquire();
    // Pooled rockets are used again, so the links are set at each launch, before the rocket joins
    // the update list.
    rocket.perkData = perk;
    rocket.extraData = data.get();
    rocket.controller = this;
    rocket.Launch(from, RocketRules::LaunchDirection(perk->launchHeight, perk->launchRadius,
                                                     battle.RandomGen().GetInsideCircle(1)));
    battle.UpdateObjects.push_back(&rocket);
  }
}

void Perk_Rockets::SimRocket::SimUpdate(float dt, SimBattle& battle) {
  if (!Step(dt, controller->tuning_, battle)) return;
  // The rocket leaves the update list first and returns to the pool last, since Blast still works
  // on it and a released rocket may be handed out again. With a BonusDamage of 40, a damageMod of
  // 0.5 and a damageConst of 1, the blast deals 21.
  battle.RemoveUpdate(this);
  Blast(battle, perkData->explosionRadius,
        battle.Hero().CurrentStats.BonusDamage() * perkData->damageMod + perkData->damageConst,
        controller->blastScratch_);
  controller->rockets_.Release(*this);
}

}  // namespace varnok
