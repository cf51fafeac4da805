/*
 * Plays a whole battle in fixed time steps with no scene behind it, drawing all its chance from
 * one seeded generator. Start repeats Step until the hero dies, the level is cleared or the step
 * limit is reached. A step moves the clock, spawns, lets the hero aim and shoot, moves the enemies
 * and then updates bullets and timers; kills feed currency and experience, which buy upgrades and
 * perks and so change the hero's stats. Enemies live in reusable pool slots, and enemies_ and
 * places_ list the living in the same order. Reordering steps or draws changes the result for a
 * seed.
 */
#include "game/sim/SimBattle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/log/Log.h"

#include "game/battle/flow/PerkOffer.h"
#include "game/core/GameSettings.h"
#include "game/core/HelperRandom.h"
#include "game/perks/APerk.h"
#include "game/core/Saturate.h"

namespace varnok {

namespace {

constexpr float kSpawnSpacing = 0.1f;
constexpr float kBulletSpeed = 5;
constexpr float kBulletCheckDist = 0.1f;
constexpr float kEnemyAttackDist = 0.6f;
constexpr float kUnboundedBattleSeconds = 3600;
// Bullets made at setup: at five units a second and one shot a step at most, a hero
// keeps this many aloft only with a range of several screens.
constexpr size_t kBulletsAloft = 128;

}  // namespace

// A one-shot timer, recycled through DelayAction. With a delay of 0.04 and steps of 1/60 s it is
// left with about 0.023, then 0.007, then drops below zero and fires on the third step.
class SimBattle::DelayedAction final : public ISimUpdate {
 public:
  float delay = 0;
  std::function<void()> onComplete;
  bool done = false;

  void SimUpdate(float dt, SimBattle& battle) override {
    // A removed object can still be reached through the phase's snapshot, so a finished timer has
    // to ignore further calls.
    if (done) return;
    delay -= dt;
    if (delay > 0) return;
    done = true;
    battle.RemoveUpdate(this);
    // Parked here instead of going straight to the free list: the callback may call DelayAction,
    // and reusing this object within the phase would let the snapshot step the new delay too
    // early.
    battle.finishedDelays_.push_back(this);
    auto action = std::move(onComplete);
    onComplete = nullptr;
    if (action) action();
  }
};

SimBattle::~SimBattle() = default;

void SimBattle::RemoveUpdate(ISimUpdate* object) {
  // The running phase goes on over the list as it stood when the phase began: copy it
  // before the first object leaves. (Objects only ever join at the end, past the count.)
  if (updateCount_ > 0 && !updateCopied_) {
    updateSnapshot_.assign(UpdateObjects.begin(), UpdateObjects.begin() + std::ptrdiff_t(updateCount_));
    updateCopied_ = true;
  }
  const auto found = std::find(UpdateObjects.begin(), UpdateObjects.end(), object);
  if (found != UpdateObjects.end()) UpdateObjects.erase(found);
}

void SimBattle::DelayAction(float delay, std::function<void()> onComplete) {
  DelayedAction* action = nullptr;
  if (!freeDelays_.empty()) {
    action = freeDelays_.back();
    freeDelays_.pop_back();
  } else {
    // The pool owns the timers through unique pointers, so the raw pointers in UpdateObjects stay
    // valid when the pool vector grows.
    delayPool_.push_back(std::make_unique<DelayedAction>());
    action = delayPool_.back().get();
  }
  action->delay = delay;
  action->onComplete = std::move(onComplete);
  action->done = false;
  UpdateObjects.push_back(action);
}

SimBattle::SimBattle(const SimLevel& level, const SimSetup& setup) : SimBattle(level, setup, setup.id, setup.seed) {}

SimBattle::SimBattle(const SimLevel& level, const SimSetup& setup, int id, int seed)
    : level_(level),
      setup_(setup),
      id_(id),
      targetFPS_(setup.targetFPS > 0 ? setup.targetFPS : 60),
      expCurve_(setup.settings ? setup.settings->baseLevelExp : setup.baseLevelExp,
                setup.settings ? setup.settings->baseLevelExpMult : setup.baseLevelExpMult),
      random_(seed),
      heroStartStats_(std::span<const StatData>(setup.heroStats)) {
  if (level.levelInfo == nullptr) throw std::invalid_argument("SimBattle: the level has no level information");
  const LevelInfo& info = *level.levelInfo;
  if (info.SpawnBossData.empty()) throw std::invalid_argument("SimBattle: the level has no boss entry, it can never be won");
  if (level.Spawners.empty()) throw std::invalid_argument("SimBattle: the level has no spawn point");
  if (!ExpCurve::IsValid(setup.settings ? setup.settings->baseLevelExp : setup.baseLevelExp,
                         setup.settings ? setup.settings->baseLevelExpMult : setup.baseLevelExpMult))
    throw std::invalid_argument("SimBattle: the experience curve never ends a level");
  // Written as a negated comparison so that a NaN health is refused along with zero and negative
  // ones.
  for (const SpawnData& data : info.SpawnData)
    if (!(data.UnitData.Hp > 0)) throw std::invalid_argument("SimBattle: a regular unit without health");
  for (const SpawnDataBoss& boss : info.SpawnBossData)
    if (!(boss.unitData.Hp > 0)) throw std::invalid_argument("SimBattle: a boss without health");

  // Enough room for every enemy that can be alive at once: regular spawns stop at the
  // largest count (bosses included in it), bosses come on top.
  int maxCount = 0;
  for (const SpawnCount& count : info.SpawnCount) maxCount = std::max(maxCount, count.count);
  const size_t capacity = size_t(maxCount) + info.SpawnBossData.size() + 1;
  pool_.resize(capacity);
  freeSlots_.reserve(capacity);
  // Filled from the top down because slots are taken from the back: the first enemy gets slot 0,
  // the next slot 1.
  for (int i = int(capacity) - 1; i >= 0; --i) freeSlots_.push_back(i);
  enemies_.reserve(capacity);
  places_.reserve(capacity);
  // One shot per step at most, and each lives until it reaches its target; grown only
  // if a level keeps more in flight.
  bulletPool_.Prefill(kBulletsAloft);

  lastSpawnTimer_.assign(level.Spawners.size(), 0.0f);
  spawnerHeld_.assign(level.Spawners.size(), 0);
  bossOrder_.resize(info.SpawnBossData.size());
  for (size_t i = 0; i < bossOrder_.size(); ++i) bossOrder_[i] = int(i);
  // Stable, so bosses due at the same time arrive in the order the level lists them.
  std::stable_sort(bossOrder_.begin(), bossOrder_.end(),
                   [&](int a, int b) { return info.SpawnBossData[a].time < info.SpawnBossData[b].time; });
  spawned_.assign(info.SpawnData.size(), 0);
  const size_t scratch = std::max(level.Spawners.size(), info.SpawnData.size());
  weights_.reserve(scratch);
  choices_.reserve(scratch);

  for (const SimUpgrades& row : setup_.startUpgrades) {
    if (!IsStatType(row.StatType)) continue;
    startLevel_[StatIndex(row.StatType)] = row.value;
    auto existing = std::find_if(currentUpgrades_.begin(), currentUpgrades_.end(),
                                 [&](const CurrentUpgrade& upgrade) { return upgrade.statType == row.StatType; });
    // Later rows for a stat override earlier ones. A negative value takes the stat off the list of
    // things to buy, though startLevel_ still records it.
    if (row.value < 0) {
      if (existing != currentUpgrades_.end()) currentUpgrades_.erase(existing);
      continue;
    }
    const UpgradeData* data = setup_.upgrades != nullptr ? (*setup_.upgrades)[row.StatType] : nullptr;
    const CurrentUpgrade upgrade{row.StatType, data, 0, std::clamp(row.priceMod, 0.0f, 1.0f), {}};
    if (existing != currentUpgrades_.end()) *existing = upgrade;
    else currentUpgrades_.push_back(upgrade);
  }
  // This battle's own copy of the first prices; beyond them the shared cache answers.
  constexpr int kCopiedLevels = 64;
  for (CurrentUpgrade& upgrade : currentUpgrades_) {
    if (upgrade.row == nullptr) continue;
    upgrade.prices.reserve(kCopiedLevels);
    for (int level = 0; level < kCopiedLevels; ++level) upgrade.prices.push_back(upgrade.row->GetCoreCurrencyCost(level));
  }
  heroUpgrades_.reserve(256);
  offerCandidates_.reserve(setup_.perks.size());
  offerWeights_.reserve(setup_.perks.size());
  offers_.reserve(PerkOffer::kMaxOffer);
  currentPerks_.reserve(setup_.perks.size());
  UpdateObjects.reserve(100 + kBulletsAloft);
  updateSnapshot_.reserve(100 + kBulletsAloft);
  delayPool_.reserve(32);
  freeDelays_.reserve(32);
  finishedDelays_.reserve(32);
}

std::string SimUpgradeRecord::Format() const {
  return fmt::format("{}({}-->{})", StatTypeName(statType), before, after);
}

int SimBattle::BoughtLevel(StatType type) const {
  for (const CurrentUpgrade& upgrade : currentUpgrades_)
    if (upgrade.statType == type) return upgrade.bought;
  return 0;
}

float SimBattle::GetTotalValue(StatType type) const {
  const UpgradeData* row = setup_.upgrades != nullptr ? (*setup_.upgrades)[type] : nullptr;
  if (row == nullptr) return 0;
  return row->GetValue(startLevel_[StatIndex(type)] + BoughtLevel(type));
}

float SimBattle::GetTotalValueIfUnlocked(StatType type) const {
  const UpgradeData* row = setup_.upgrades != nullptr ? (*setup_.upgrades)[type] : nullptr;
  if (row == nullptr) return 0;
  if (!row->IgnoreUnlockForUsing() && !IsUpgradeUnlocked(type)) return 0;
  return GetTotalValue(type);
}

// Builds the stats from nothing each time, so repeated calls do not compound. Flat values from
// upgrades, the setup and perks are summed first and multiplied afterwards: 100 health with a
// multiplier of 0.2 gives 120, whichever source either came from. Whoever changes a bought level
// or perkStats has to call this for it to take effect.
void SimBattle::CalculateHeroStats() {
  Stats stats;
  for (StatType type : kAllStatTypes) stats[type] = GetTotalValueIfUnlocked(type);
  stats.Add(heroStartStats_);
  stats.Add(std::span<const StatData>(perkStats));
  stats[StatType::MaxHp] *= 1 + stats.MaxHpMultiplier();
  stats[StatType::RegenHp] *= 1 + stats.RegenHpMultiplier();
  stats[StatType::BonusDamage] *= 1 + stats.BonusDamageMultiplier();
  stats[StatType::AttackSpeed] *= 1 + stats.AttackSpeedMultiplier();
  const float oldMax = hero_.CurrentStats.MaxHp();
  const float newMax = stats.MaxHp();
  hero_.CurrentStats = stats;
  // Keeps the share of health, not the amount: 50 of 100 becomes 100 of 200. The zero check avoids
  // a division by zero when there was no maximum before.
  if (newMax != oldMax && oldMax != 0) hero_.hp = hero_.hp / oldMax * newMax;
  OnHeroStatsUpdated.Raise();
}

void SimBattle::AddCoreCurrency(int amount) {
  coreCurrency_ = SaturatingAdd(coreCurrency_, amount);
  CheckUpgrades();
}

// Buys at most one upgrade per call, picked at random among the affordable ones, so a large sum of
// currency is spent over several kills and not at once.
void SimBattle::CheckUpgrades() {
  choices_.clear();
  for (size_t i = 0; i < currentUpgrades_.size(); ++i) {
    const CurrentUpgrade& upgrade = currentUpgrades_[i];
    if (upgrade.row == nullptr) continue;
    // The modifier holds back part of the balance: with 0.5 and 100 currency a price of 50 passes
    // and one of 60 has to wait.
    if (float(upgrade.Cost()) <= upgrade.mod * float(coreCurrency_))
      choices_.push_back(int(i));
  }
  if (choices_.empty()) return;
  CurrentUpgrade& chosen = currentUpgrades_[Helper::Random(choices_, random_)];
  coreCurrency_ -= chosen.Cost();
  const int before = chosen.bought;
  chosen.bought = SaturatingAdd(chosen.bought, 1);
  CalculateHeroStats();
  heroUpgrades_.push_back({chosen.statType, before, chosen.bought});
  if (bDebugLog) engine::LogDebug("{:.1f} Upgrade: {} ({}-->{})", timer_, StatTypeName(chosen.statType), before, chosen.bought);
}

namespace {

// Wall-clock ticks of 100 ns, for the report's timing only.
int64_t WallTicks() {
  return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Stats come before health because the starting health is their maximum. Only the hero is reset
// here; the clock, the enemies and the currency go on from where they stand.
void SimBattle::Begin() {
  hero_ = SimHero{};
  hero_.Pos = level_.HeroStartPos;
  CalculateHeroStats();
  hero_.hp = hero_.CurrentStats.MaxHp();
}

bool SimResult::operator==(const SimResult& other) const {
  // The wall-clock times are left out, as they differ between runs that are otherwise identical.
  // The generator's state is included, which also reveals a run that drew a different number of
  // times yet ended alike.
  return id == other.id && IsWin == other.IsWin && failed == other.failed && battleTime == other.battleTime &&
         steps == other.steps && heroHp == other.heroHp && lowestHpShare == other.lowestHpShare &&
         kills == other.kills &&
         coreCurrency == other.coreCurrency && exp == other.exp && heroLevel == other.heroLevel &&
         upgrades == other.upgrades && perks == other.perks && randomState == other.randomState;
}

// Finds the step rate at which the float clock would stop advancing late in a battle. With a last
// spawn time of 496 the longest clock is 4096, where neighbouring floats lie 1/2048 apart, so the
// limit is 4096 steps a second: a step of 1/4096 is just half that spacing.
double SimBattle::ClockLimitFPS(const SimLevel& level) {
  const float longest = level.MaxSpawnTimer() + kUnboundedBattleSeconds;
  // A step moves the clock while it is more than half the spacing of floats there.
  const double spacing = double(std::nextafter(longest, std::numeric_limits<float>::infinity())) - double(longest);
  return 2 / spacing;
}

SimResult SimBattle::Start() {
  const int64_t timeStart = WallTicks();
  Begin();

  const float dt = 1.0f / targetFPS_;
  const float lastBoss = level_.MaxSpawnTimer();
  int64_t maxSteps = setup_.maxSteps;
  // With the last boss at 300 s and 60 steps a second this allows (300 + 3600) * 60 = 234000
  // steps. Counting steps and not battle time matters because a boss can stop the clock.
  if (maxSteps <= 0) maxSteps = int64_t(std::ceil(double(lastBoss + kUnboundedBattleSeconds) * targetFPS_));

  SimResult result;
  result.id = id_;
  const int bossTotal = int(bossOrder_.size());
  int64_t steps = 0;
  for (;;) {
    if (steps >= maxSteps) {
      result.failed = true;
      break;
    }
    Step(dt);
    ++steps;
    // Tested before the win, so a hero who falls in the step that clears the level has lost.
    if (hero_.hp <= 0) break;
    // Won only once every boss came and nothing is left alive: a timer that stops exactly
    // on the last boss time must not win before that boss spawned.
    if (enemies_.empty() && timer_ >= lastBoss && bossSpawned_ == bossTotal) {
      result.IsWin = true;
      break;
    }
  }
  result.battleTime = timer_;
  result.steps = steps;
  result.heroHp = hero_.hp;
  result.lowestHpShare = lowestHpShare_;
  result.kills = kills_;
  result.coreCurrency = coreCurrency_;
  result.exp = exp_;
  result.heroLevel = currentLevel_;
  result.upgrades = heroUpgrades_;
  for (const std::string* title : heroPerkTitles_) result.perks.push_back(*title);
  result.randomState = random_.State();
  result.timeStart = timeStart;
  result.timeEnd = WallTicks();
  return result;
}

void SimBattle::Step(float dt) {
  // A boss with timeStop freezes only this clock, and with it the spawn windows; the hero, the
  // enemies and the bullets below still get dt.
  if (preventTimeStopCounter_ == 0) timer_ += dt;
  // Bosses go first so that one with disableSpawn already holds back the regular spawn of the same
  // step.
  SpawnBoss();
  SpawnRegular();
  StepHero(dt);
  // The box around the crowd is taken on the way, where the positions are at hand anyway.
  Bounds box = EmptyBounds();
  // StepEnemy hurts the hero but removes no enemy, so the index and the two parallel lists stay in
  // line throughout the walk.
  for (size_t i = 0; i < enemies_.size(); ++i) {
    StepEnemy(pool_[size_t(enemies_[i])], places_[i], dt);
    box.Add(places_[i].Pos);
  }
  bounds_ = box;
  boundsDirty_ = false;

  // Over the list itself while nothing leaves it; RemoveUpdate switches to a copy. What
  // joins during the phase lies past the count and first steps next time.
  updateCount_ = UpdateObjects.size();
  updateCopied_ = false;
  for (size_t i = 0; i < updateCount_; ++i) (updateCopied_ ? updateSnapshot_[i] : UpdateObjects[i])->SimUpdate(dt, *this);
  updateCount_ = 0;
  // The snapshot is finished with by now, so the parked timers can be handed out again.
  for (DelayedAction* action : finishedDelays_) freeDelays_.push_back(action);
  finishedDelays_.clear();
}

// Resolves a reference or gives null once its enemy is gone. A reference to slot 3 with generation
// 5 fails after that enemy's death raises the generation to 6, even when a newcomer occupies the
// slot. An enemy at zero health can still resolve while its death is being handled, which is why
// callers also check Alive or hp.
const SimEnemy* SimBattle::Get(SimEnemyRef ref) const {
  if (ref.index < 0 || size_t(ref.index) >= pool_.size()) return nullptr;
  const SimEnemy& enemy = pool_[ref.index];
  if (!enemy.inUse || enemy.generation != ref.generation) return nullptr;
  return &enemy;
}

SimBattle::Bounds SimBattle::EmptyBounds() {
  constexpr float kHuge = std::numeric_limits<float>::max();
  // Inside out on purpose: the first point added becomes both the lower and the upper corner.
  return {{kHuge, kHuge, kHuge}, {-kHuge, -kHuge, -kHuge}};
}

void SimBattle::RebuildBounds() const {
  Bounds box = EmptyBounds();
  for (const SimEnemyPlace& place : places_) box.Add(place.Pos);
  bounds_ = box;
  boundsDirty_ = false;
}

// Gives the caller references of its own, so it can kill enemies while walking them; those that
// died in the meantime simply no longer resolve through Get.
void SimBattle::SnapshotEnemies(std::vector<SimEnemyRef>& out) const {
  out.clear();
  for (int index : enemies_) out.push_back(RefOf(index));
}

std::string SimBattle::NameOf(const SimEnemy& enemy) {
  return fmt::format("{}#{}", enemy.IsBoss ? "Boss" : "Enemy", enemy.number);
}

// The first window that covers the time wins. A gap between windows is an error only if something
// is due to spawn inside it, since the spawners ask just then.
float SimBattle::StatMultAt(float time) const {
  for (const SpawnMult& mult : level_.spawnMults)
    if (mult.time.Check(time)) return mult.statMult;
  throw std::runtime_error(fmt::format("SimBattle: no stat multiplier covers battle time {}", time));
}

void SimBattle::FillEnemy(SimEnemy& enemy, const UnitData& unit, int point, float statMult) const {
  enemy.Pos = level_.Spawners[point];
  // Health, damage and kill rewards grow with the multiplier; movement and attack speed do not.
  enemy.hp = statMult * unit.Hp;
  enemy.damage = statMult * unit.Dmg;
  enemy.Exp = statMult * unit.Exp;
  enemy.KillCoreCurrency = statMult * unit.KillCoreCurrency;
  enemy.KillMetaCurrency = statMult * unit.KillMetaCurrency;
  enemy.moveSpeed = unit.moveSpeed;
  enemy.attackSpeed = unit.attackSpeed;
}

int SimBattle::AllocateEnemy() {
  if (freeSlots_.empty()) {
    // Cannot happen with the capacity chosen at setup; grow rather than fail.
    pool_.emplace_back();
    freeSlots_.push_back(int(pool_.size()) - 1);
  }
  const int index = freeSlots_.back();
  freeSlots_.pop_back();
  SimEnemy& enemy = pool_[index];
  // The generation has to survive the reset, or references to the slot's former enemies could
  // match the new one.
  const uint32_t generation = enemy.generation;
  enemy = SimEnemy{};
  enemy.generation = generation;
  enemy.inUse = true;
  enemy.attackDist = kEnemyAttackDist;
  boundsDirty_ = true;
  return index;
}

void SimBattle::SpawnBoss() {
  const LevelInfo& info = *level_.levelInfo;
  while (bossSpawned_ < int(bossOrder_.size())) {
    const int entryIndex = bossOrder_[bossSpawned_];
    const SpawnDataBoss& entry = info.SpawnBossData[entryIndex];
    // Strictly later than the entry's time, so a boss due at 10 does not come while the clock
    // reads exactly 10.
    if (!(entry.time < timer_)) break;
    const float statMult = StatMultAt(timer_);

    weights_.clear();
    // Points idle for longer are likelier: idle times of 10 and 2 seconds give odds of 10 to 2.
    // The time is stamped below, so for a second boss in the same step the point just used weighs
    // 0.
    for (float last : lastSpawnTimer_) weights_.push_back(timer_ - last);
    const int point = Helper::GetRandomIndexByWeight(std::span<const float>(weights_), random_);
    lastSpawnTimer_[point] = timer_;

    const int index = AllocateEnemy();
    SimEnemy& enemy = pool_[index];
    FillEnemy(enemy, entry.unitData, point, statMult);
    enemy.number = bossCounter_++;
    enemy.IsBoss = true;
    enemy.entry = entryIndex;
    AddLiving(index);

    ++bossSpawned_;
    if (entry.disableSpawn) ++preventSpawnCounter_;
    if (entry.timeStop) ++preventTimeStopCounter_;
  }
}

void SimBattle::SpawnRegular() {
  if (preventSpawnCounter_ > 0) return;
  const LevelInfo& info = *level_.levelInfo;
  int count = 0;
  for (const SpawnCount& spawnCount : info.SpawnCount)
    if (spawnCount.time.Check(timer_)) {
      count = spawnCount.count;
      break;
    }
  // Bosses count as living here, so they take places from the regular enemies.
  const int living = int(enemies_.size());
  if (living >= count) return;
  const float statMult = StatMultAt(timer_);

  const float lastSpawn = *std::max_element(lastSpawnTimer_.begin(), lastSpawnTimer_.end());
  // The gap shrinks as more enemies are missing: one missing waits 0.1 s, five wait 0.02 s. The
  // divisor is positive because of the check above. Boss spawns stamp the same timers and delay
  // regular ones too.
  if (kSpawnSpacing / float(count - living) >= timer_ - lastSpawn) return;

  weights_.clear();
  choices_.clear();
  for (size_t i = 0; i < lastSpawnTimer_.size(); ++i)
    if (!spawnerHeld_[i]) {
      weights_.push_back(timer_ - lastSpawnTimer_[i]);
      choices_.push_back(int(i));
    }
  if (choices_.empty()) return;
  const int point = choices_[Helper::GetRandomIndexByWeight(std::span<const float>(weights_), random_)];
  lastSpawnTimer_[point] = timer_;

  weights_.clear();
  choices_.clear();
  for (size_t i = 0; i < info.SpawnData.size(); ++i) {
    const SpawnData& data = info.SpawnData[i];
    // Despite its name spawned_ counts the living, because OnEnemyDeath lowers it; maxCount
    // therefore limits how many exist at once, and 0 means no limit.
    if (data.time.Check(timer_) && (data.maxCount == 0 || data.maxCount > spawned_[i])) {
      weights_.push_back(data.spawnWeight);
      choices_.push_back(int(i));
    }
  }
  if (choices_.empty()) return;
  const int entryIndex = choices_[Helper::GetRandomIndexByWeight(std::span<const float>(weights_), random_)];
  const UnitData& unit = info.SpawnData[entryIndex].UnitData;

  const int index = AllocateEnemy();
  SimEnemy& enemy = pool_[index];
  FillEnemy(enemy, unit, point, statMult);
  enemy.number = enemyCounter_++;
  enemy.entry = entryIndex;
  enemy.spawner = point;
  spawnerHeld_[point] = 1;
  ++spawned_[entryIndex];
  AddLiving(index);
}

void SimBattle::AddLiving(int index) {
  SimEnemy& enemy = pool_[size_t(index)];
  // Each living enemy knows its position in enemies_ and places_, so the two must be extended
  // together and in the same order.
  enemy.place = int(enemies_.size());
  enemies_.push_back(index);
  places_.push_back({enemy.Pos, enemy.hp});
}

// Puts an enemy at a given position with its unit's plain values: no time multiplier applies, and
// it takes up neither a spawn point nor an entry's quota.
SimEnemyRef SimBattle::PlaceEnemy(const UnitData& unit, engine::Vector3 pos) {
  const int index = AllocateEnemy();
  SimEnemy& enemy = pool_[index];
  enemy.Pos = pos;
  enemy.hp = unit.Hp;
  enemy.damage = unit.Dmg;
  enemy.Exp = unit.Exp;
  enemy.KillCoreCurrency = unit.KillCoreCurrency;
  enemy.KillMetaCurrency = unit.KillMetaCurrency;
  enemy.moveSpeed = unit.moveSpeed;
  enemy.attackSpeed = unit.attackSpeed;
  enemy.number = enemyCounter_++;
  AddLiving(index);
  return RefOf(index);
}

void SimBattle::ProcessDamageEnemy(SimEnemyRef target, float damage) {
  const SimEnemy* enemy = Get(target);
  if (enemy == nullptr || enemy->hp <= 0) return;
  const Stats& stats = hero_.CurrentStats;
  const float chance = stats.CriticalDamageChance() / 100;
  // The chance is a percentage: 25 gives weights 0.25 and 0.75. At 150 the second weight is
  // clamped to 0 instead of going negative, so the hit is critical.
  const float weights[2] = {chance, std::clamp(1 - chance, 0.0f, 1.0f)};
  if (Helper::GetRandomIndexByWeight(std::span<const float>(weights), random_) == 0)
    damage *= stats.CriticalDamageMultiplier();
  const int amount = Helper::RoundRandom(damage, random_);
  if (amount == 0) return;
  if (bDebugLog)
    engine::LogDebug("{:.1f} damage {}: -{} Left:{}", timer_, NameOf(*enemy), amount, std::max(0.0f, enemy->hp - float(amount)));
  SetEnemyHp(target.index, enemy->hp - float(amount));
}

void SimBattle::ProcessDamageHero(float damage, const SimEnemy& enemy) {
  const Stats& stats = hero_.CurrentStats;
  const float defence = stats.DefenseMultiplier() +
                        (enemy.IsBoss ? stats.DefenseFromBossMultiplier() : stats.DefenseFromNormalMultiplier());
  // The share comes off first, then the flat part: 20 damage at defence 0.25 with 3 absolute is
  // 0.75 * 20 - 3 = 12. The floor at zero stops strong defence from healing the hero.
  const float reduced = std::max(0.0f, (1 - defence) * damage - stats.AbsoluteDefense());
  const int amount = Helper::RoundRandom(reduced, random_);
  if (amount == 0) return;
  hero_.hp -= float(amount);
  // Kept as a share because the maximum can change in mid-battle; a blow past zero is recorded as
  // 0.
  if (stats.MaxHp() > 0) lowestHpShare_ = std::min(lowestHpShare_, std::max(0.0f, hero_.hp / stats.MaxHp()));
  if (bDebugLog) engine::LogDebug("{:.1f} Hero: -{} Left: {:.1f} / {}", timer_, amount, hero_.hp, stats.MaxHp());
}

void SimBattle::SetEnemyHp(int index, float hp) {
  SimEnemy& enemy = pool_[size_t(index)];
  enemy.hp = hp;
  // Health is stored twice, in the pool and in the compact list, so changes to a living enemy's
  // health have to pass through here to keep both equal and to trigger death.
  places_[size_t(enemy.place)].hp = hp;
  if (hp <= 0) OnEnemyDeath(index);
}

void SimBattle::OnEnemyDeath(int index) {
  SimEnemy& enemy = pool_[index];
  // Rewards are settled while the enemy still has its slot. They can buy an upgrade or apply a
  // perk, and code run from there still finds this enemy in the lists, with no health left.
  if (enemy.KillCoreCurrency > 0) {
    const int core = Helper::RoundRandom(enemy.KillCoreCurrency * (1 + hero_.CurrentStats.CoreCurrencyMultiplier()), random_);
    if (core > 0) AddCoreCurrency(core);
  }
  SetTotalExp(SaturatingAdd(exp_, Helper::RoundRandom(enemy.Exp * (1 + hero_.CurrentStats.ExpMultiplier()), random_)));
  ++kills_;

  if (enemy.IsBoss) {
    const SpawnDataBoss& entry = level_.levelInfo->SpawnBossData[enemy.entry];
    if (entry.disableSpawn) --preventSpawnCounter_;
    if (entry.timeStop) --preventTimeStopCounter_;
  } else {
    if (enemy.entry >= 0) --spawned_[enemy.entry];
    if (enemy.spawner >= 0) spawnerHeld_[enemy.spawner] = 0;
  }
  const size_t place = size_t(enemy.place);
  // Erased in place instead of swapped with the last one, since list order decides ties in
  // NearestInRange. With slots 4, 7, 2 listed, removing 7 moves slot 2 from place 2 to place 1,
  // which the loop below records.
  enemies_.erase(enemies_.begin() + std::ptrdiff_t(place));
  places_.erase(places_.begin() + std::ptrdiff_t(place));
  for (size_t i = place; i < enemies_.size(); ++i) pool_[size_t(enemies_[i])].place = int(i);
  enemy.place = -1;
  enemy.inUse = false;
  ++enemy.generation;
  freeSlots_.push_back(index);
}

void SimBattle::SetTotalExp(int value) {
  exp_ = value;
  const int level = expCurve_.Evaluate(value).level;
  // Several levels crossed at once still make one level-up event, and one perk.
  if (currentLevel_ < level) {
    currentLevel_ = level;
    AddPerk();
  }
}

void SimBattle::DrawOffers() {
  PerkOfferInput input;
  input.levelPerks = setup_.perks;
  input.taken = currentPerks_;
  input.currentLevel = currentLevel_;
  input.settings = setup_.settings;
  PerkOffer::CandidateIndices(input, offerCandidates_);
  offerWeights_.clear();
  for (int index : offerCandidates_) {
    const size_t level = size_t(std::max(0, setup_.perks[size_t(index)]->Level()));
    const bool known = setup_.settings != nullptr && level < setup_.settings->perkWeightByLevel.size();
    // A perk level beyond the table, or a setup without settings, gets weight 0.
    offerWeights_.push_back(known ? setup_.settings->perkWeightByLevel[level] : 0.0f);
  }
  offers_.clear();
  while (!offerCandidates_.empty() && int(offers_.size()) < PerkOffer::kMaxOffer) {
    const int drawn = Helper::GetRandomIndexByWeight(std::span<const float>(offerWeights_), random_);
    offers_.push_back(offerCandidates_[size_t(drawn)]);
    // Both lists lose the same position, which keeps each weight beside its candidate and prevents
    // a perk from being offered twice.
    offerCandidates_.erase(offerCandidates_.begin() + drawn);
    offerWeights_.erase(offerWeights_.begin() + drawn);
  }
}

// Makes a real draw: it advances the battle's generator and overwrites offers_, so calling it just
// to look changes what follows.
std::vector<std::shared_ptr<APerk>> SimBattle::GetPerksForLevelUp() {
  DrawOffers();
  std::vector<std::shared_ptr<APerk>> offer;
  for (int index : offers_) offer.push_back(setup_.perks[size_t(index)]);
  return offer;
}

void SimBattle::AddPerk() {
  // By place in the setup's list: no perk handle is copied until one is taken.
  DrawOffers();
  if (offers_.empty()) return;
  int chosenIndex = -1;
  // The order of the preferences decides, not that of the offer. Matching on the first perk of a
  // line means one preference covers the later perks of that line as well.
  for (const auto& preferred : setup_.prefferPerks) {
    for (int index : offers_)
      if (preferred && setup_.perks[size_t(index)]->FirstInLine() == preferred.get()) {
        chosenIndex = index;
        break;
      }
    if (chosenIndex >= 0) break;
  }
  if (chosenIndex < 0) chosenIndex = Helper::Random(offers_, random_);
  const std::shared_ptr<APerk>& chosen = setup_.perks[size_t(chosenIndex)];

  // The perk this one follows gives up its effect before the new one applies, otherwise both would
  // count.
  if (chosen->followPerk) {
    const auto previous = perkImpl_.find(chosen->followPerk.get());
    if (previous != perkImpl_.end() && previous->second) previous->second->OnRemove(*this);
  }
  currentPerks_.push_back(chosen);
  const auto extra = setup_.perkExtraData.find(chosen.get());
  std::shared_ptr<ISimPerkImpl> impl =
      chosen->CreateSimImpl(extra != setup_.perkExtraData.end() ? extra->second : nullptr);
  // Kept until the battle ends: a removed twin may still be in this step's snapshot.
  perkImpl_[chosen.get()] = impl;
  // Applied before the recalculation, so that anything it adds to perkStats is already part of the
  // new stats.
  if (impl) impl->OnApply(*this);
  CalculateHeroStats();
  heroPerkTitles_.push_back(&chosen->title);
  if (bDebugLog) engine::LogDebug("{:.1f} Perk: {}:{}", timer_, chosen->title, chosen->Level());
}

// Scans the compact list of positions; the dead have been erased from it, so no check for life is
// needed. Of two equally near enemies the one earlier in the list wins.
SimEnemyRef SimBattle::NearestInRange() const {
  const float range = hero_.CurrentStats.Range();
  SimEnemyRef best;
  float bestDist = std::numeric_limits<float>::infinity();
  float bestSqr = bestDist;
  for (size_t i = 0; i < places_.size(); ++i) {
    // The square root only for one nearer than the best so far: the root never shrinks as
    // the square grows, so no other can come out nearer.
    const float sqr = (hero_.Pos - places_[i].Pos).sqrMagnitude();
    if (!(sqr < bestSqr)) continue;
    const float dist = std::sqrt(sqr);
    if (dist <= range && dist < bestDist) {
      bestDist = dist;
      bestSqr = sqr;
      best = RefOf(enemies_[i]);
    }
  }
  return best;
}

void SimBattle::StepHero(float dt) {
  const Stats& stats = hero_.CurrentStats;
  hero_.hp = std::min(hero_.hp + stats.RegenHp() * dt, stats.MaxHp());

  const SimEnemy* target = Get(hero_.target);
  if (target != nullptr && !target->Alive()) target = nullptr;
  const SimEnemyRef nearest = NearestInRange();
  // A living target is kept even beyond the range until another one in range is clearly nearer.
  if (target == nullptr) {
    hero_.target = nearest;
  } else if (const SimEnemy* candidate = Get(nearest)) {
    const float current = engine::Vector3::Distance(hero_.Pos, target->Pos);
    // The 5% margin keeps the aim from flickering between enemies at similar distances: against a
    // target 10 away another must be closer than 9.5.
    if (engine::Vector3::Distance(hero_.Pos, candidate->Pos) < 0.95f * current) hero_.target = nearest;
  }

  // Runs without a target too, so a hero who has waited long enough shoots as soon as an enemy
  // comes into range.
  hero_.attackTimer += dt;
  // A non-positive attack speed would mean an endless period: such a hero never shoots.
  const SimEnemy* aimed = Get(hero_.target);
  if (aimed != nullptr && stats.AttackSpeed() > 0 && hero_.attackTimer >= 1 / stats.AttackSpeed()) {
    SimHeroProjectile& bullet = bulletPool_.Acquire();
    bullet.Pos = hero_.Pos;
    bullet.Target = hero_.target;
    bullet.lastTargetPos = aimed->Pos;
    bullet.speed = kBulletSpeed;
    bullet.checkDist = kBulletCheckDist;
    UpdateObjects.push_back(&bullet);
    // The excess is dropped, not carried over: at 2 shots a second and steps of 0.2 s the hero
    // fires every 0.6 s. The new bullet already flies in this step, because the update phase comes
    // after the hero's.
    hero_.attackTimer = 0;
  }
}

void SimBattle::StepEnemy(SimEnemy& enemy, SimEnemyPlace& place, float dt) {
  if (!enemy.Alive()) return;
  const float dx = hero_.Pos.x - enemy.Pos.x;
  const float dz = hero_.Pos.z - enemy.Pos.z;
  const float sqr = dx * dx + dz * dz;
  // Distance is measured on the ground plane only; height plays no part in reaching the hero.
  if (sqr <= enemy.attackDist * enemy.attackDist) {
    enemy.attackTimer += dt;
    // For enemies attackSpeed is a period in seconds. With a value of 1 the first blow falls after
    // 0.5 s, the timer drops to -0.5, and the next one comes a full second later.
    if (enemy.attackTimer >= 0.5f * enemy.attackSpeed) {
      ProcessDamageHero(enemy.damage, enemy);
      enemy.attackTimer -= enemy.attackSpeed;
    }
    return;
  }
  // Cannot be zero: anything within the attack distance has already returned, so the divisions
  // below are sound.
  const float length = std::sqrt(sqr);
  const float x = enemy.Pos.x + dx / length * enemy.moveSpeed * dt;
  const float z = enemy.Pos.z + dz / length * enemy.moveSpeed * dt;
  // Written by component: copying the whole position back right after would wait for
  // these stores to land.
  enemy.Pos.x = x;
  enemy.Pos.z = z;
  place.Pos.x = x;
  place.Pos.z = z;
}

void SimHeroProjectile::SimUpdate(float dt, SimBattle& battle) { battle.StepBullet(*this, dt); }

void SimBattle::StepBullet(SimHeroProjectile& bullet, float dt) {
  const SimEnemy* target = Get(bullet.Target);
  const bool alive = target != nullptr && target->Alive();
  if (alive) bullet.lastTargetPos = target->Pos;

  const engine::Vector3 offset = bullet.lastTargetPos - bullet.Pos;
  const float dist = offset.magnitude();
  const float travel = dt * bullet.speed;
  // When its target is gone the bullet counts as arrived at once, wherever it is, and its damage
  // is settled below.
  bool hit = !alive;
  if (dist <= travel) {
    // The step would carry it past the target: it arrives, whatever the step rate.
    bullet.Pos = bullet.lastTargetPos;
    hit = true;
  } else {
    // The guard avoids dividing by a vanishing distance. At 60 steps a second a bullet covers
    // about 0.083, so from 0.15 away it ends 0.067 short, within the 0.1 of checkDist, and hits.
    if (dist > 1e-5f) bullet.Pos += offset / dist * travel;
    hit = hit || engine::Vector3::Distance(bullet.Pos, bullet.lastTargetPos) <= bullet.checkDist;
  }
  if (!hit) return;

  // The damage goes to whom the hero aims at now, which a retarget may have changed.
  const Stats& stats = hero_.CurrentStats;
  // Damage grows with the distance from the hero to the impact: 10 damage with a multiplier of 0.1
  // at distance 3 gives 10 * (1 + 0.3) = 13.
  const float damage =
      stats.BonusDamage() * (1 + stats.RangeDamageMultiplier() * engine::Vector3::Distance(hero_.Pos, bullet.lastTargetPos));
  const SimEnemy* current = Get(hero_.target);
  if (current != nullptr && current->Alive()) ProcessDamageEnemy(hero_.target, damage);
  RemoveUpdate(&bullet);
  // Raised before the release because listeners are given the bullet's own Target, which must
  // still be that of this shot.
  OnBulletHit.Raise(bullet.Target, *this);
  // Only the hero's own step hands bullets out, so this one cannot come back in this phase.
  bulletPool_.Release(bullet);
}

}  // namespace varnok
