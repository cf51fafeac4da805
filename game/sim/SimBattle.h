#pragma once
// One battle of one level played without drawing, at a fixed step, as fast as the
// processor allows: enemies spawn from the level's tables and walk to the hero, the hero
// shoots automatically, kills pay core currency and experience. The battle owns all of its
// mutable state (and its own generator), shares only read-only configuration, and
// allocates nothing per step once started.
//
// A step: the clock (unless a boss stops it), boss and regular spawns, the hero, every
// enemy, then a snapshot of the update list: the hero's bullets, the perk twins, their
// projectiles and the delayed actions, in the order they joined it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <span>
#include <string>
#include <vector>

#include "game/battle/flow/ExpCurve.h"
#include "game/core/Stats.h"
#include "game/items/UpgradeData.h"
#include "game/sim/RandomFast.h"
#include "game/sim/SimEvent.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimLevel.h"
#include "game/sim/SimPool.h"
#include "game/sim/SimUnits.h"

namespace varnok {

class APerk;
class GameSettings;

// A start row of an upgrade: its start level (negative: locked for this run) and the share
// of the unspent core currency that may go into one purchase of it.
struct SimUpgrades {
  ::varnok::StatType StatType = ::varnok::StatType::Unknown;
  int value = 0;
  float priceMod = 1;
};

// One purchase, kept as numbers so buying allocates nothing; formatted on demand as
// "{stat}({before}-->{after})".
struct SimUpgradeRecord {
  ::varnok::StatType statType = ::varnok::StatType::Unknown;
  int before = 0;
  int after = 0;

  std::string Format() const;
  bool operator==(const SimUpgradeRecord&) const = default;
};

struct SimSetup {
  int id = 0;
  int seed = 1;
  float targetFPS = 60;
  std::vector<StatData> heroStats;
  // The upgrade rows (shared, read only; may be null: no upgrades) and this run's start
  // levels, locks and spending shares.
  const UpgradesList* upgrades = nullptr;
  std::vector<SimUpgrades> startUpgrades;
  int baseLevelExp = 10;
  float baseLevelExpMult = 1.2f;
  // The perks that may be offered, the numbers each prepared for its twin (on the main
  // thread), and the preferred lines by their first levels, highest priority first. The
  // settings give the offer weights, the group caps and, when set, the experience curve.
  std::vector<std::shared_ptr<APerk>> perks;
  std::unordered_map<const APerk*, std::shared_ptr<const ASimPerkExtraData>> perkExtraData;
  std::vector<std::shared_ptr<APerk>> prefferPerks;
  const GameSettings* settings = nullptr;
  // A battle that neither side can end stops after this many steps and counts as failed;
  // 0 chooses the last boss time plus an hour of battle time.
  int64_t maxSteps = 0;
};

struct SimResult {
  int id = 0;
  bool IsWin = false;
  bool failed = false;  // stopped at the step bound, neither won nor lost
  float battleTime = 0;
  int64_t steps = 0;
  float heroHp = 0;
  // The least health the hero was left with after a hit, as a share of its MaxHp then:
  // 1 when nothing ever hurt it.
  float lowestHpShare = 1;
  int kills = 0;
  int coreCurrency = 0;
  int exp = 0;
  int heroLevel = 1;
  std::vector<SimUpgradeRecord> upgrades;
  std::vector<std::string> perks;  // titles of the perks taken, in order
  uint64_t randomState = 0;  // the generator's final state: equal runs drew the same numbers
  int64_t timeStart = 0;     // wall-clock ticks of 100 ns around the run
  int64_t timeEnd = 0;

  // Equal outcomes: everything but the wall-clock times.
  bool operator==(const SimResult& other) const;
};

class SimBattle {
 public:
  // `level`, its level information and `setup` must outlive the battle: many battles read
  // one setup, none writes it. Throws std::invalid_argument for a level that could never
  // be won (no boss entry, no spawn point, no level information).
  SimBattle(const SimLevel& level, const SimSetup& setup);
  // The same with this battle's own number and seed in place of the setup's.
  SimBattle(const SimLevel& level, const SimSetup& setup, int id, int seed);
  ~SimBattle();

  // The battle clock is a float that every step adds 1 / targetFPS to. From this rate up a
  // step no longer moves the clock by the time a battle of `level` is stopped unended (the
  // last boss time and an hour after it), so such a battle could never come to its end.
  static double ClockLimitFPS(const SimLevel& level);
  SimBattle(const SimBattle&) = delete;
  SimBattle& operator=(const SimBattle&) = delete;

  // A trace of one battle for a designer (purchases, perks, every hit either way) in the
  // engine's debug log. Off in every battle the driver runs: it formats text per hit.
  bool bDebugLog = false;

  // Stepped after the enemies, in the order the objects joined, from a snapshot taken at
  // the start of that phase: an object added there first runs next step; one removed there
  // still runs this step when it comes later in the snapshot. A kill in that phase (a
  // level-up, a new twin) therefore reaches only what comes after it. Not owned.
  std::vector<ISimUpdate*> UpdateObjects;
  void RemoveUpdate(ISimUpdate* object);
  // Runs `onComplete` once `delay` seconds of steps have passed (at the first step for 0).
  void DelayAction(float delay, std::function<void()> onComplete);

  // After every hit of a hero bullet, with the bullet's target (possibly dead by now).
  SimEvent<SimEnemyRef, SimBattle&> OnBulletHit;
  // After every hero stat recalculation.
  SimEvent<> OnHeroStatsUpdated;
  // Stat bonuses of the taken stat perks, added at each recalculation.
  std::vector<StatData> perkStats;

  // Runs the battle to its end on the calling thread.
  SimResult Start();
  // What Start does before its first step: the hero, its stats and full health.
  void Begin();

  // Damage operations for everything that hits: no defence on enemies, a critical roll by
  // the hero's stats; enemies never crit.
  void ProcessDamageEnemy(SimEnemyRef target, float damage);
  void ProcessDamageHero(float damage, const SimEnemy& enemy);

  const SimHero& Hero() const { return hero_; }
  SimHero& Hero() { return hero_; }
  float Timer() const { return timer_; }
  RandomFast& RandomGen() { return random_; }
  std::span<const int> Enemy() const { return enemies_; }
  // Where each enemy of Enemy() stands and its health, at the same places: what scans
  // over the crowd read.
  std::span<const SimEnemyPlace> EnemyPlaces() const { return places_; }
  const SimEnemy* Get(SimEnemyRef ref) const;
  SimEnemyRef RefOf(int index) const { return {index, pool_[index].generation}; }
  // A living or dead slot by the index Enemy() lists.
  const SimEnemy& EnemyAt(int index) const { return pool_[size_t(index)]; }
  // True while the enemy behind `ref` lives.
  bool IsAlive(SimEnemyRef ref) const {
    const SimEnemy* enemy = Get(ref);
    return enemy != nullptr && enemy->Alive();
  }
  // A box around every living enemy (a little larger once some died since it was taken):
  // a twin that looks for anyone near a point rules the point out at once when it lies
  // farther than its reach outside the box. Empty (min above max) with no enemy.
  struct Bounds {
    engine::Vector3 min;
    engine::Vector3 max;
    void Add(engine::Vector3 p) {
      min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // True when every enemy is farther than `reach` from `point` along some axis, and so
    // farther than `reach` by Vector3::Distance too: the offsets are taken as the distance
    // takes them, and a rounded distance is never below the offset along one axis.
    bool FarFrom(engine::Vector3 point, float reach) const {
      return point.x - max.x > reach || min.x - point.x > reach || point.y - max.y > reach ||
             min.y - point.y > reach || point.z - max.z > reach || min.z - point.z > reach;
    }
  };
  const Bounds& EnemyBounds() const {
    if (boundsDirty_) RebuildBounds();
    return bounds_;
  }
  // How many enemies can live at once: twins size their scratch lists with it, so the
  // lists never grow during a step.
  size_t EnemyCapacity() const { return pool_.size(); }
  // The living enemies' handles in spawn order, copied into `out` (cleared first): a list
  // to deal damage from while deaths change the battle's own.
  void SnapshotEnemies(std::vector<SimEnemyRef>& out) const;
  // Deals `damage` to every living enemy whose position satisfies inReach(position), in
  // spawn order; `scratch` holds the snapshot. The blast of every simulated explosion.
  // Nobody moves while it deals damage, so reach is judged once, as the snapshot is taken.
  template <class InReach>
  void DamageWhere(InReach&& inReach, float damage, std::vector<SimEnemyRef>& scratch) {
    scratch.clear();
    for (size_t i = 0; i < places_.size(); ++i)
      if (places_[i].Alive() && inReach(places_[i].Pos)) scratch.push_back(RefOf(enemies_[i]));
    for (const SimEnemyRef ref : scratch)
      if (IsAlive(ref)) ProcessDamageEnemy(ref, damage);
  }
  // Hero bullets in the update list, on their way to a target.
  size_t BulletsInFlight() const { return bulletPool_.InUse(); }

  int TotalExp() const { return exp_; }
  void SetTotalExp(int value);
  int CoreCurrency() const { return coreCurrency_; }
  int CurrentLevel() const { return currentLevel_; }
  int BossSpawned() const { return bossSpawned_; }

  // The hero's stats from the upgrade levels (start + bought) and the base stats; the HP
  // keeps its share of MaxHp when MaxHp changes.
  void CalculateHeroStats();
  // Buys at most one affordable upgrade, drawn uniformly among the candidates.
  void CheckUpgrades();
  bool IsUpgradeUnlocked(StatType type) const { return startLevel_[StatIndex(type)] >= 0; }
  float GetTotalValue(StatType type) const;
  float GetTotalValueIfUnlocked(StatType type) const;
  int BoughtLevel(StatType type) const;
  void AddCoreCurrency(int amount);
  std::span<const SimUpgradeRecord> HeroUpgrades() const { return heroUpgrades_; }

  // Up to three offers, drawn by the weight of their perk level.
  std::vector<std::shared_ptr<APerk>> GetPerksForLevelUp();
  // The automatic choice of a level-up: the offer of the most preferred line, else a
  // uniform pick; its twin joins the battle and the previous level's twin leaves.
  void AddPerk();
  std::span<const std::shared_ptr<APerk>> CurrentPerks() const { return currentPerks_; }

  // An enemy put down by hand at `pos`, outside the spawn tables (tests and tools): it
  // walks, hits and pays like a regular enemy but holds no spawn point.
  SimEnemyRef PlaceEnemy(const UnitData& unit, engine::Vector3 pos);

  // "Boss#n" or "Enemy#n", for traces; allocates, so never called in a step.
  static std::string NameOf(const SimEnemy& enemy);

  // One fixed step; exposed so tests can drive a battle step by step.
  void Step(float dt);

 private:
  // Up to three offers into offers_, as places in the setup's perk list.
  void DrawOffers();
  void SpawnBoss();
  void SpawnRegular();
  float StatMultAt(float time) const;
  int AllocateEnemy();
  // A unit of a spawn table at a spawn point, its stats scaled by the level's multiplier;
  // bosses and wave enemies alike.
  void FillEnemy(SimEnemy& enemy, const UnitData& unit, int point, float statMult) const;
  void SetEnemyHp(int index, float hp);
  // The slot joins the end of the living list.
  void AddLiving(int index);
  void OnEnemyDeath(int index);
  void StepHero(float dt);
  void StepEnemy(SimEnemy& enemy, SimEnemyPlace& place, float dt);
  friend struct SimHeroProjectile;
  void StepBullet(SimHeroProjectile& bullet, float dt);
  SimEnemyRef NearestInRange() const;
  void RebuildBounds() const;
  static Bounds EmptyBounds();
  static size_t StatIndex(StatType type) { return static_cast<size_t>(type) - 1; }

  class DelayedAction;

  struct CurrentUpgrade {
    StatType statType;
    const UpgradeData* row;
    int bought;
    float mod;
    // The row's first prices, copied at setup: the shared row guards its own cache with a
    // lock that battles on other threads would otherwise fight over at every kill.
    std::vector<int> prices;

    int Cost() const {
      return size_t(bought) < prices.size() ? prices[size_t(bought)] : row->GetCoreCurrencyCost(bought);
    }
  };

  const SimLevel& level_;
  const SimSetup& setup_;
  int id_ = 0;
  float targetFPS_ = 60;
  ExpCurve expCurve_;
  RandomFast random_;
  Stats heroStartStats_;
  SimHero hero_;

  std::vector<SimEnemy> pool_;
  std::vector<int> freeSlots_;
  std::vector<int> enemies_;  // living enemies, in spawn order
  std::vector<SimEnemyPlace> places_;  // theirs, at the same places
  SimPool<SimHeroProjectile> bulletPool_;

  // Per-battle copy of the level's clocks and counters.
  std::vector<float> lastSpawnTimer_;
  std::vector<uint8_t> spawnerHeld_;
  std::vector<int> bossOrder_;  // boss entries by time, stable
  std::vector<int> spawned_;    // living enemies per regular entry
  std::vector<float> weights_;  // scratch for weighted draws
  std::vector<int> choices_;    // scratch: what each weight stands for
  std::array<int, kStatTypeCount> startLevel_{};
  std::vector<CurrentUpgrade> currentUpgrades_;  // the unlocked rows, in row order
  std::vector<SimUpgradeRecord> heroUpgrades_;
  // The update phase steps the list itself until something leaves it; only then is the
  // list as it stood at the start copied here, and the phase goes on over the copy.
  std::vector<ISimUpdate*> updateSnapshot_;
  size_t updateCount_ = 0;       // objects the running phase steps; 0 outside it
  bool updateCopied_ = false;    // the running phase steps updateSnapshot_
  std::vector<std::shared_ptr<APerk>> currentPerks_;
  std::vector<int> offerCandidates_;
  std::vector<float> offerWeights_;
  std::vector<int> offers_;
  std::unordered_map<const APerk*, std::shared_ptr<ISimPerkImpl>> perkImpl_;
  std::vector<const std::string*> heroPerkTitles_;
  std::vector<std::unique_ptr<DelayedAction>> delayPool_;
  std::vector<DelayedAction*> freeDelays_;
  std::vector<DelayedAction*> finishedDelays_;  // reusable once the update phase ends

  mutable Bounds bounds_;
  mutable bool boundsDirty_ = true;  // set whenever an enemy comes outside the enemies' step
  float timer_ = 0;
  int bossSpawned_ = 0;
  int bossCounter_ = 0;
  int enemyCounter_ = 0;
  int preventSpawnCounter_ = 0;
  int preventTimeStopCounter_ = 0;
  int coreCurrency_ = 0;
  int exp_ = 0;
  int currentLevel_ = 1;
  int kills_ = 0;
  float lowestHpShare_ = 1;
};

}  // namespace varnok
