/*
 * Resolves hits and heals and answers who can be targeted. Units enter through Register, which
 * files them by side, and leave through RemoveUnit. A join bumps a version number that makes the
 * cached answers stale, while a leaving unit is cut straight out of them. The screen and wounded
 * queries refresh a cache at most once per frame and version, and those that return a list copy
 * the matching units into a pooled buffer, which the UnitList hands back when destroyed. The
 * caches hold raw pointers, so RemoveUnit must run before a unit's memory goes.
 */
#include "game/battle/units/BattleController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/GameApp.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/units/Unit.h"
#include "game/core/HelperRandom.h"

namespace varnok {

namespace {

// The looks are copied out of the game settings, so a later change there reaches a controller only
// through SetSettings. Without a running game or loaded settings the defaults of UnitSettings
// apply.
std::shared_ptr<const UnitSettings> BootedSettings() {
  if (GameApp::Current() != nullptr)
    if (std::shared_ptr<const GameSettings> settings = AssetsManager::Settings())
      return std::make_shared<UnitSettings>(UnitSettings::From(*settings));
  return std::make_shared<UnitSettings>();
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

template <class List>
void EraseUnit(List& list, const Unit& unit) {
  // Every unit leaves its lists at its death or its destruction, so no dead handle stays
  // behind to sweep: telling handles apart needs no look at the slot table.
  std::erase_if(list, [&](const engine::Ref<Unit>& r) { return r.Names(unit); });
}

}  // namespace

UnitSettings UnitSettings::From(const GameSettings& s) {
  UnitSettings u;
  u.colorDamage = s.colorDamage;
  u.colorDamageToPlayer = s.colorDamageToPlayer;
  u.colorDamageCrit = s.colorDamageCrit;
  u.unitHitFX = s.unitHitFX;
  u.unitHitFlashTime = s.unitHitFlashTime;
  u.unitHitFlashColorFrom = s.unitHitFlashColorFrom;
  u.unitHitFlashColorTo = s.unitHitFlashColorTo;
  u.unitHitScale = s.unitHitScale;
  u.unitDeathFX = s.unitDeathFX;
  u.unitDeathFXDelay = s.unitDeathFXDelay;
  u.unitDeathHideBodyFX = s.unitDeathHideBodyFX;
  u.unitDeathHideDelay = s.unitDeathHideDelay;
  return u;
}

// --- UnitList ---------------------------------------------------------------------------

UnitList::UnitList(UnitList&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), items_(std::exchange(other.items_, nullptr)) {}

// The buffer held so far goes back to its pool before the new one is taken over. The source is
// left with null items, so a moved-from list may be destroyed or assigned to but not iterated or
// asked its size.
UnitList& UnitList::operator=(UnitList&& other) noexcept {
  if (this != &other) {
    if (owner_ != nullptr && items_ != nullptr) owner_->Return(items_);
    owner_ = std::exchange(other.owner_, nullptr);
    items_ = std::exchange(other.items_, nullptr);
  }
  return *this;
}

UnitList UnitList::None() {
  // Never filled: a list without an owner is not returned to any pool.
  static std::vector<Unit*> empty;
  return UnitList(nullptr, &empty);
}

UnitList::~UnitList() {
  if (owner_ != nullptr && items_ != nullptr) owner_->Return(items_);
}

// --- Construction -----------------------------------------------------------------------

BattleController::BattleController() : BattleController(BootedSettings()) {}

// A null argument is replaced by defaults, here and in SetSettings, because Settings()
// dereferences the pointer without a test.
BattleController::BattleController(std::shared_ptr<const UnitSettings> settings)
    : settings_(settings ? std::move(settings) : std::make_shared<UnitSettings>()) {}

BattleController::~BattleController() = default;

void BattleController::SetSettings(std::shared_ptr<const UnitSettings> settings) {
  settings_ = settings ? std::move(settings) : std::make_shared<UnitSettings>();
}

// --- Damage -----------------------------------------------------------------------------

void BattleController::ProcessDamage(Unit* actor, float damage, Unit* target, std::string_view source) {
  if (target == nullptr || !target->Alive()) return;
  const std::string sourceName(source);

  // The statistics count what the hit could take, before luck and armour.
  const float counted = std::min(target->HPTotal(), damage);
  if (float* dealt = DamageStat.Find(sourceName)) *dealt += counted;
  else DamageStat.Set(sourceName, counted);

  // The chance is held in percent: 25 becomes the weights 0.25 and 0.75, and drawing index 0 means
  // a critical hit. At 130 the second weight would be -0.3, so it is clamped to 0.
  const float chance = actor != nullptr ? actor->CurrentStats.CriticalDamageChance() / 100.0f : 0.0f;
  const bool critical = Helper::GetRandomIndexByWeight({chance, Clamp01(1 - chance)}) == 0;
  if (critical && actor != nullptr) damage *= actor->CurrentStats.CriticalDamageMultiplier();

  const Stats& defence = target->CurrentStats;
  // Defence shares add up before they are applied, and the absolute part comes off last. With 0.2
  // in general and 0.1 more against bosses, a boss hit of 100 on a target with 5 absolute defence
  // gives 0.7 * 100 - 5 = 65. The floor at 0 covers armour stronger than the hit.
  float m = defence.DefenseMultiplier();
  const bool fromEnemy = actor != nullptr && actor->Side == BattleSide::Enemy;
  if (fromEnemy) m += actor->IsBoss ? defence.DefenseFromBossMultiplier() : defence.DefenseFromNormalMultiplier();
  damage = std::max(0.0f, (1 - m) * damage - defence.AbsoluteDefense());

  const int n = Helper::RoundRandom(damage);
  // A hit rounded away ends here, with no reaction, text or event.
  if (n <= 0) return;

  target->SetHPTotal(std::max(0.0f, target->HPTotal() - static_cast<float>(n)));
  target->OnHit();

  // Read after OnHit and kept, so the text and the outcome below agree even if a handler changes
  // the target's health in between.
  const bool alive = target->Alive();
  const std::string text = fmt::format("{}", n);
  // A critical number is shown even for a killing blow, then half a unit higher; an ordinary
  // killing blow shows no number.
  if (critical) {
    ShowText(*target, text, settings_->colorDamageCrit, {1, 1}, alive ? 0.0f : 0.5f);
  } else if (alive) {
    ShowText(*target, text, fromEnemy ? settings_->colorDamageToPlayer : settings_->colorDamage, {1, 1}, 0);
  }

  if (alive) {
    if (actor != nullptr) actor->OnGiveDamage.Invoke(target);
  } else if (!target->isDead()) {
    // A handler of this hit may have finished the unit already; then the kill is theirs.
    if (actor != nullptr) actor->OnDeathBlow.Invoke(target);
    // OnDeathBlow has already run, so its handlers act before the unit's own death handling.
    target->Death();
    if (int* kills = KillStat.Find(sourceName)) *kills += 1;
    else KillStat.Set(sourceName, 1);
  }
  OnProcessDamage.Invoke();
}

void BattleController::ProcessHeal(Unit* /*actor*/, float heal, Unit* target) {
  if (target == nullptr || !target->Alive()) return;
  const int n = Helper::RoundRandom(heal);
  if (n == 0) return;
  // Capped at full health: 95 of 100 healed by 10 ends at 100, while the text still says "+10".
  target->SetHPTotal(std::min(target->MaxHp(), target->HPTotal() + static_cast<float>(n)));
  ShowText(*target, fmt::format("+{}", n), engine::Color(0, 1, 0, 1), {0.5f, 0.5f}, 0);
}

void BattleController::ShowText(Unit& target, std::string text, engine::Color color, engine::Vector2 scale,
                                float raise) {
  if (OnFlyText.Count() == 0) return;
  FlyTextRequest request;
  request.position = target.StatusBarPosition() + engine::Vector3::up() * raise;
  request.text = std::move(text);
  request.color = color;
  request.scale = scale;
  OnFlyText.Invoke(request);
}

// --- Membership -------------------------------------------------------------------------

void BattleController::Register(Unit& unit) {
  allUnits_.emplace_back(&unit);
  living_[SideIndex(unit.Side)].emplace_back(&unit);
  if (unit.Side == BattleSide::Friend && !hero_) hero_ = &unit;
  Changed();
}

void BattleController::RemoveUnit(Unit& unit) {
  EraseUnit(allUnits_, unit);
  // Both sides are searched, so the unit is found even if its Side no longer matches the list it
  // was filed in.
  for (auto& side : living_) EraseUnit(side, unit);
  ForgetInCaches(unit);
}

void BattleController::ForgetInCaches(const Unit& unit) {
  // Taken out rather than rebuilt: a blast killing many in one frame must not rebuild the
  // frame's answers once per kill.
  for (auto& cache : inScreen_) std::erase_if(cache.units, [&](const ScreenEntry& e) { return e.unit == &unit; });
  for (auto& cache : wounded_) std::erase(cache.units, &unit);
}

void BattleController::RemoveAllEnemy() {
  // Enemies of Friend are the units filed under Enemy. The loop runs over a snapshot because
  // RemoveUnit erases from the living list itself.
  UnitList enemies = GetEnemyAll(BattleSide::Friend);
  for (Unit* unit : enemies) {
    engine::Destroy(unit->gameObject());
    RemoveUnit(*unit);
  }
}

void BattleController::StopAllAI() {
  // Cleared first, so anything that runs from StopAI already sees the battle as not running. The
  // units are copied before the loop, which keeps it valid if stopping one changes allUnits_.
  running_ = false;
  UnitList units = Borrow();
  for (const auto& ref : allUnits_)
    if (Unit* u = ref.get()) units.items().push_back(u);
  for (Unit* u : units) u->StopAI();
}

Unit* BattleController::Hero() const { return hero_.get(); }

void BattleController::SetHero(Unit* hero) { hero_ = hero; }

// --- Queries ----------------------------------------------------------------------------

UnitList BattleController::Borrow() {
  std::vector<Unit*>* items = nullptr;
  if (pool_.empty()) {
    items = new std::vector<Unit*>();
    items->reserve(64);
  } else {
    items = pool_.back().release();
    pool_.pop_back();
  }
  return UnitList(this, items);
}

void BattleController::Return(std::vector<Unit*>* items) {
  // Clearing keeps the capacity, which is what lets the next borrower fill the list without
  // allocating.
  items->clear();
  pool_.emplace_back(items);
}

template <class C>
bool BattleController::Fresh(const C& cache) const {
  // Both must match: the frame number lets answers expire as time moves on, the version when a
  // unit joins within the frame. New caches start at the largest value for both, so the first
  // query builds them.
  return cache.frame == engine::Time::frameCount() && cache.version == version_;
}

template <class C>
void BattleController::Stamp(C& cache) const {
  cache.frame = engine::Time::frameCount();
  cache.version = version_;
}

void BattleController::InvalidateQueries() { Changed(); }

const std::vector<BattleController::ScreenEntry>& BattleController::InScreen(BattleSide side) {
  ScreenCache& cache = inScreen_[SideIndex(side)];
  if (Fresh(cache)) return cache.units;
  cache.units.clear();
  // Stamped before the camera is looked for, so a frame without a camera keeps its empty answer
  // and does not search again on each query.
  Stamp(cache);
  // Finding the main camera walks the scene, so it is looked up only when the one kept is gone.
  engine::Camera* camera = camera_.get();
  if (camera == nullptr || !camera->isActiveAndEnabled()) {
    camera = engine::Camera::main();
    camera_ = camera;
  }
  if (camera == nullptr) return cache.units;
  const engine::CameraView& view = camera->view();
  for (const auto& ref : living_[SideIndex(side)]) {
    Unit* u = ref.get();
    if (u == nullptr || !u->Alive()) continue;
    const engine::Vector3 at = u->position();
    // The position is kept with the unit, so distance queries later in the frame measure from
    // where it stood now, even if it has moved since.
    if (view.InView(at)) cache.units.push_back({u, at});
  }
  return cache.units;
}

const std::vector<Unit*>& BattleController::Wounded(BattleSide side) {
  WoundedCache& cache = wounded_[SideIndex(side)];
  // A unit first hurt after the list was built is missing until the next rebuild; one healed since
  // is dropped by the callers' own health test.
  if (Fresh(cache)) return cache.units;
  cache.units.clear();
  Stamp(cache);
  for (const auto& ref : living_[SideIndex(side)]) {
    Unit* u = ref.get();
    if (u != nullptr && u->Alive() && u->HPTotal() < u->MaxHp()) cache.units.push_back(u);
  }
  return cache.units;
}

UnitList BattleController::GetEnemyAll(BattleSide side) {
  UnitList list = Borrow();
  for (const auto& ref : living_[SideIndex(Opposite(side))]) {
    Unit* u = ref.get();
    if (u != nullptr && u->Alive()) list.items().push_back(u);
  }
  return list;
}

UnitList BattleController::GetAlly(BattleSide side) {
  UnitList list = Borrow();
  for (const auto& ref : living_[SideIndex(side)]) {
    Unit* u = ref.get();
    if (u != nullptr && u->Alive()) list.items().push_back(u);
  }
  return list;
}

// The cached answers lose the dead at Death; the Alive tests left below only catch health
// set to nothing by hand, and run on the few units a query keeps.
UnitList BattleController::GetEnemyInScreen(BattleSide side) {
  UnitList list = Borrow();
  for (const ScreenEntry& e : InScreen(Opposite(side)))
    if (e.unit->Alive()) list.items().push_back(e.unit);
  return list;
}

UnitList BattleController::GetEnemyInScreenInRange(BattleSide side, engine::Vector3 center, float minRange,
                                                   float maxRange) {
  UnitList list = Borrow();
  for (const ScreenEntry& e : InScreen(Opposite(side))) {
    const float d = engine::Vector3::Distance(center, e.position);
    if (d >= minRange && d <= maxRange && e.unit->Alive()) list.items().push_back(e.unit);
  }
  return list;
}

UnitList BattleController::GetWoundedAlly(BattleSide side) {
  const std::vector<Unit*>& cached = Wounded(side);
  UnitList list = Borrow();
  for (Unit* u : cached)
    if (u->Alive() && u->HPTotal() < u->MaxHp()) list.items().push_back(u);
  return list;
}

bool BattleController::AnyWoundedAllyInRange(BattleSide side, engine::Vector3 center, float minRange, float maxRange,
                                             const Unit* except) {
  for (Unit* u : Wounded(side)) {
    if (u == except || !u->Alive() || u->HPTotal() >= u->MaxHp()) continue;
    // Measured from the unit's present position, unlike the on-screen queries, since this cache
    // stores no positions.
    const float d = engine::Vector3::Distance(center, u->position());
    if (minRange <= d && d <= maxRange) return true;
  }
  return false;
}

bool BattleController::AnyEnemyInScreen(BattleSide side) {
  for (const ScreenEntry& e : InScreen(Opposite(side)))
    if (e.unit->Alive()) return true;
  return false;
}

Unit* BattleController::NearestEnemyInScreen(BattleSide side, engine::Vector3 center, float minRange, float maxRange) {
  Unit* best = nullptr;
  float bestDistance = 0;
  for (const ScreenEntry& e : InScreen(Opposite(side))) {
    const float d = engine::Vector3::Distance(center, e.position);
    // bestDistance means nothing until a unit is chosen, hence the null test. Later units must be
    // strictly nearer: with distances 5, 3 and 3 the second unit wins.
    if (d < minRange || d > maxRange || (best != nullptr && d >= bestDistance) || !e.unit->Alive()) continue;
    best = e.unit;
    bestDistance = d;
  }
  return best;
}

// Counts from the living list and not a cache, so it is right at any moment of the frame.
int BattleController::CountAlive(BattleSide side) const {
  int count = 0;
  for (const auto& ref : living_[SideIndex(side)])
    if (Unit* u = ref.get(); u != nullptr && u->Alive()) ++count;
  return count;
}

}  // namespace varnok
