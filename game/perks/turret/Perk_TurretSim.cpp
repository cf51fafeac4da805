// The simulator twins of the turret perk and of the turret ultimate.
#include <algorithm>
#include <cmath>
#include <ranges>

#include "game/perks/turret/Perk_Turret.h"
#include "game/perks/turret/Perk_TurretUltimate.h"
#include "game/sim/SimBattle.h"

namespace varnok {

namespace {

// Enough room for the busiest moment of ordinary tunings; a tuning that needs more makes
// the lists grow during its first lifetime and not after.
constexpr size_t kMaxReservedTurrets = 256;

// Estimates how many turrets stand at once, for reserving only. With count 3, lifeTime 12 and
// shootCooldown 5, floor(2.4) + 2 = 4 launches, so 12 turrets. A cooldown of zero or less has no
// launch rate to divide by and takes the cap as its launch count.
size_t PeakTurrets(const Perk_Turret& perk) {
  if (perk.count <= 0) return 0;
  const double perLaunch = perk.count;
  const double launches = perk.shootCooldown > 0 ? std::floor(perk.lifeTime / perk.shootCooldown) + 2 : kMaxReservedTurrets;
  return static_cast<size_t>(std::min(perLaunch * launches, double(kMaxReservedTurrets)));
}

}  // namespace

// --- Ordinary turrets -----------------------------------------------------------------------

std::shared_ptr<ISimPerkImpl> Perk_Turret::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimTurretContoller>(*this);
}

void Perk_Turret::SimTurret::SimUpdate(float dt, SimBattle& battle) {
  lifeTime -= dt;
  // Checked before aiming, so a turret does not fire in the step its time runs out. Retire has
  // already given it back to the pool, hence the return.
  if (lifeTime <= 0) {
    controller->Retire(*this, battle);
    return;
  }
  AimAndFire(dt, battle, perkData->GunSettings());
}

Perk_Turret::SimTurretContoller::~SimTurretContoller() {
  // Null until OnApply has run: a controller that was never applied has nothing listed.
  if (battle_ == nullptr) return;
  for (SimTurret* turret : All) battle_->RemoveUpdate(turret);
}

void Perk_Turret::SimTurretContoller::OnApply(SimBattle& battle) {
  battle_ = &battle;
  const size_t peak = PeakTurrets(*perk);
  All.reserve(peak);
  pool_.Reserve(peak);
  timer.Start(perk->VolleySettings());
  battle.UpdateObjects.push_back(this);
}

void Perk_Turret::SimTurretContoller::OnRemove(SimBattle& battle) { battle.RemoveUpdate(this); }

void Perk_Turret::SimTurretContoller::SimUpdate(float dt, SimBattle& battle) {
  if (!timer.Step(dt, perk->VolleySettings())) return;
  // The whole launch happens in this one step and launchDelay plays no part. Place adds each
  // turret to All, so later turrets of the same launch keep their distance from the earlier ones.
  for (int i = 0; i < perk->count; ++i) Place(battle);
}

void Perk_Turret::SimTurretContoller::Place(SimBattle& battle) {
  RandomFast& random = battle.RandomGen();
  const engine::Vector3 centre = battle.Hero().Pos;
  const float heroRange = battle.Hero().CurrentStats.Range();
  const float minRadius = perk->minSpawnRadius;
  const float maxRadius = perk->maxSpawnRadius;
  const engine::Vector3 spot = TurretRules::ChooseSpot(
      [&] {
        const engine::Vector2 inCircle = random.GetInsideCircle(1);
        const float radiusDraw = random.Range(minRadius, maxRadius);
        // The centre is added here because the spots are scored against the world positions of the
        // standing turrets.
        return centre + TurretRules::SpotCandidate(inCircle, radiusDraw, heroRange);
      },
      All | std::views::transform([](const SimTurret* t) { return t->Pos; }));

  SimTurret& turret = pool_.Acquire();
  // A pooled turret may still hold the target, shot clock and rotation of its last life; Reset
  // clears them and the lines below overwrite the rest.
  turret.Reset(spot);
  turret.perkData = perk;
  turret.lifeTime = perk->lifeTime;
  turret.controller = this;
  All.push_back(&turret);
  battle.UpdateObjects.push_back(&turret);
}

void Perk_Turret::SimTurretContoller::Retire(SimTurret& turret, SimBattle& battle) {
  // Both lists must drop the turret before the pool gets it back. Otherwise a later Acquire could
  // hand out an object that is still listed and list it twice.
  battle.RemoveUpdate(&turret);
  std::erase(All, &turret);
  pool_.Release(turret);
}

// --- Ring turrets ---------------------------------------------------------------------------

std::shared_ptr<ISimPerkImpl> Perk_TurretUltimate::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimTurretUltContoller>(*this);
}

Perk_TurretUltimate::SimTurretUltimate::~SimTurretUltimate() { Unsubscribe(); }

void Perk_TurretUltimate::SimTurretUltimate::Unsubscribe() {
  // An id of 0 means no subscription. The handler captures this turret, so it must be gone before
  // the turret is.
  if (battle != nullptr && subscription_ != 0) battle->OnHeroStatsUpdated.Unsubscribe(subscription_);
  subscription_ = 0;
}

void Perk_TurretUltimate::SimTurretUltimate::Setup(float angleDegrees, SimBattle& owner) {
  // Comes first, while battle still points at the battle the old subscription belongs to.
  Unsubscribe();
  angle = angleDegrees;
  battle = &owner;
  Reset({});
  // Needs angle and battle from above and perkData, which the caller sets before Setup. It
  // replaces the zero position that Reset left.
  ResetPos();
  subscription_ = owner.OnHeroStatsUpdated.Subscribe([this] { ResetPos(); });
}

void Perk_TurretUltimate::SimTurretUltimate::ResetPos() {
  const SimHero& hero = battle->Hero();
  // At 90 degrees, with spawnRadius 1 and a Range of 10, the turret stands 10 units along x from
  // the hero.
  Pos = hero.Pos + TurretRules::RingPoint(angle, perkData->spawnRadius * hero.CurrentStats.Range());
}

void Perk_TurretUltimate::SimTurretUltimate::SimUpdate(float dt, SimBattle& owner) {
  AimAndFire(dt, owner, perkData->GunSettings());
}

Perk_TurretUltimate::SimTurretUltContoller::~SimTurretUltContoller() {
  // The battle lists raw pointers, so the turrets leave it before ring_ frees them.
  for (const auto& turret : ring_)
    if (turret->battle != nullptr) turret->battle->RemoveUpdate(turret.get());
}

void Perk_TurretUltimate::SimTurretUltContoller::OnApply(SimBattle& battle) {
  // A negative count becomes 0; cast to size_t below, it would ask for an enormous reserve.
  const int count = std::max(perk->count, 0);
  ring_.reserve(ring_.size() + size_t(count));
  for (int i = 0; i < count; ++i) {
    // Allocated one by one so that its address holds when ring_ grows: the battle's list and the
    // stat handler both keep pointers to it.
    auto turret = std::make_unique<SimTurretUltimate>();
    turret->perkData = perk;
    turret->Setup(TurretRules::RingAngle(i, count), battle);
    battle.UpdateObjects.push_back(turret.get());
    ring_.push_back(std::move(turret));
  }
}

}  // namespace varnok
