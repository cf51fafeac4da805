/*
 * Simulates the grenade volleys without bullets or frames between throws. When the timer is due,
 * the controller aims and launches the whole volley in one step, and each grenade joins the
 * battle's update list as an object of its own. A grenade counts down, bursts at the point fixed
 * at launch and returns to the controller's pool. It uses the controller's pool and scratch list
 * when it bursts, so the controller must outlive its grenades in flight.
 */
#include <algorithm>

#include "game/perks/grenade/GrenadeRules.h"
#include "game/perks/grenade/Perk_Grenade.h"
#include "game/sim/SimBattle.h"

namespace varnok {

std::shared_ptr<ISimPerkImpl> Perk_Grenade::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimGrenadeContoller>(*this);
}

// The pool is sized at four volleys, with the volley held between 1 and 16: a count of 2.5 throws
// 3 and reserves 12 grenades. The marks start at 0, which stands for a slot no volley has aimed
// at.
void Perk_Grenade::SimGrenadeContoller::OnApply(SimBattle& battle) {
  timer.Start(perk->VolleySettings());
  // Enough for a few volleys in the air at once; busier perks grow it in their first ones.
  grenades_.Reserve(size_t(std::clamp(GrenadeRules::ThrowCount(perk->count), 1, 16)) * 4);
  blast_.reserve(battle.EnemyCapacity());
  aimedBy_.assign(battle.EnemyCapacity(), 0);
  battle.UpdateObjects.push_back(this);
}

void Perk_Grenade::SimGrenadeContoller::OnRemove(SimBattle& battle) { battle.RemoveUpdate(this); }

void Perk_Grenade::SimGrenadeContoller::SimUpdate(float dt, SimBattle& battle) {
  if (!timer.Step(dt, perk->VolleySettings())) return;
  // The counter skips 0 because that marks an untouched slot. When it wraps, the old marks are
  // wiped as well, or a slot marked long ago could match a new volley's number.
  if (++volley_ == 0) {
    std::fill(aimedBy_.begin(), aimedBy_.end(), 0u);
    volley_ = 1;
  }
  if (aimedBy_.size() < battle.EnemyCapacity()) aimedBy_.resize(battle.EnemyCapacity(), 0);

  const int throws = GrenadeRules::ThrowCount(perk->count);
  for (int i = 0; i < throws; ++i) {
    // A pooled grenade may have flown before, so its fields are all set again before it joins the
    // updates.
    SimGrenade& grenade = grenades_.Acquire();
    grenade.Pos = AimPoint(battle);
    grenade.perkData = perk;
    grenade.flyTime = GrenadeRules::kSimFlightTime;
    grenade.thrower = this;
    battle.UpdateObjects.push_back(&grenade);
  }
}

// Candidates are numbered by their place in the enemy list, while marks are kept by slot: with
// slots {0, 4, 7}, pick 2 marks slot 7.
engine::Vector3 Perk_Grenade::SimGrenadeContoller::AimPoint(SimBattle& battle) {
  const std::span<const int> enemies = battle.Enemy();
  const engine::Vector3 from = battle.Hero().Pos;
  const std::span<const SimEnemyPlace> places = battle.EnemyPlaces();
  auto distance = [&](int i) { return (places[size_t(i)].Pos - from).sqrMagnitude(); };
  auto aimed = [&](int i) { return aimedBy_[size_t(enemies[size_t(i)])] == volley_; };
  const int pick = GrenadeRules::PickAim(int(enemies.size()), distance, aimed, battle.RandomGen());
  if (pick < 0) {
    // Nobody to aim at: somewhere around the hero, where the tower stands.
    const engine::Vector2 inCircle = battle.RandomGen().GetInsideCircle(1);
    const float reach = battle.RandomGen().Range(GrenadeRules::kMinBlindDistance, GrenadeRules::kMaxBlindDistance);
    return from + GrenadeRules::BlindAimPoint(inCircle, reach);
  }
  const int slot = enemies[size_t(pick)];
  aimedBy_[size_t(slot)] = volley_;
  return battle.EnemyAt(slot).Pos;
}

void Perk_Grenade::SimGrenade::SimUpdate(float dt, SimBattle& battle) {
  // At steps of 0.1 the 0.25 seconds run down to 0.15, 0.05 and -0.05, so the burst comes on the
  // third step.
  flyTime -= dt;
  if (flyTime > 0) return;
  battle.RemoveUpdate(this);
  // The hero's bonus is read at the landing: 10 with a damageMod of 1.5 and a damageConst of 5
  // deals 20.
  const float damage = battle.Hero().CurrentStats.BonusDamage() * perkData->damageMod + perkData->damageConst;
  const engine::Vector3 center = Pos;
  const float radius = perkData->expRadius;
  battle.DamageWhere([center, radius](engine::Vector3 at) { return GrenadeRules::InBurst(center, at, radius); },
                     damage, thrower->blast_);
  // Released last, since a grenade back in the pool may be handed out again and its fields
  // overwritten.
  thrower->grenades_.Release(*this);
}

}  // namespace varnok
