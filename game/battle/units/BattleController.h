#pragma once
// The registry of one battle's units and the single arbiter of damage and healing. Every
// hit (the hero's shots, enemy blows, burning, every perk) goes through ProcessDamage and
// every heal through ProcessHeal. It also answers the target queries of abilities and
// perks from per-side lists of living units and a per-frame cache of who is on screen,
// so targeting stays linear in the number of units however many ask.
//
// Made by the game-flow manager for each battle and shared (std::shared_ptr) by it and by
// every unit set up in it, so a unit never outlives its controller.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/battle/units/BattleSide.h"
#include "game/battle/units/UnitSettings.h"
#include "game/core/AdvDictionary.h"
#include "game/core/Stats.h"

namespace engine {
class Camera;
}

namespace varnok {

class Unit;
class BattleController;

// A number to float over a unit: damage, a heal. The battle screen's fly texts subscribe
// to BattleController::OnFlyText; nothing is drawn while nobody listens.
struct FlyTextRequest {
  engine::Vector3 position;  // world position (the unit's status bar)
  std::string text;
  engine::Color color;
  engine::Vector2 scale{1, 1};
  float delay = 0;
};

// One chance bonus of the battle's item perks, read by the hero's shot: with probability
// `chance` (0..1) the hit's damage grows by the first BonusDamageMultiplier of StatDatas.
struct ChanceStatEntry {
  float chance = 0;
  std::vector<StatData> StatDatas;
};

// A snapshot of units taken by a query, in the controller's order. It borrows a buffer
// from the controller's pool (no allocation once the pool has grown to the deepest
// nesting), so it is safe to iterate while the loop kills: a unit that dies stays in the
// snapshot, so re-check Alive() before acting on it. Keep it within one function: never
// across a routine's suspension or a frame.
class UnitList {
 public:
  UnitList(UnitList&& other) noexcept;
  UnitList& operator=(UnitList&& other) noexcept;
  UnitList(const UnitList&) = delete;
  UnitList& operator=(const UnitList&) = delete;
  ~UnitList();

  Unit* const* begin() const { return items_->data(); }
  Unit* const* end() const { return items_->data() + items_->size(); }
  size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  Unit* operator[](size_t i) const { return (*items_)[i]; }
  Unit* front() const { return items_->empty() ? nullptr : items_->front(); }
  // Keeps, in order, the units for which keep(unit) is true.
  template <class F>
  void Filter(F keep) {
    std::erase_if(*items_, [&](Unit* u) { return !keep(u); });
  }
  // An empty list that belongs to no controller (a unit asked before it joined a battle).
  static UnitList None();

 private:
  friend class BattleController;
  UnitList(BattleController* owner, std::vector<Unit*>* items) : owner_(owner), items_(items) {}
  std::vector<Unit*>& items() { return *items_; }

  BattleController* owner_ = nullptr;
  std::vector<Unit*>* items_ = nullptr;
};

class BattleController {
 public:
  // Takes the hit and death looks from the booted game's settings, else defaults.
  BattleController();
  explicit BattleController(std::shared_ptr<const UnitSettings> settings);
  ~BattleController();
  BattleController(const BattleController&) = delete;
  BattleController& operator=(const BattleController&) = delete;

  // --- Damage and healing -------------------------------------------------------------
  // The whole damage pipeline: statistics, critical roll, defence, random rounding,
  // health, hit reaction, fly text, then OnGiveDamage or (OnDeathBlow, Death, KillStat),
  // then OnProcessDamage. A damage that rounds to 0 changes nothing and raises nothing.
  // `actor` may be null (a hazard with no credited unit): no critical roll, no events on it.
  // Source names: "hero", "enemy", "burn", "mine", "turret", "rocket", or a perk's stat name.
  void ProcessDamage(Unit* actor, float damage, Unit* target, std::string_view source);
  // Random-rounds `heal` and adds it up to MaxHp; shows "+n" even at full health.
  void ProcessHeal(Unit* actor, float heal, Unit* target);

  // Raised after every damage that landed (nested damage from handlers finishes first).
  engine::Event<> OnProcessDamage;
  // Damage and heal numbers for the battle screen.
  engine::Event<const FlyTextRequest&> OnFlyText;
  // Damage dealt and kills, per source name; a missing source reads 0.
  AdvDictionary<std::string, float> DamageStat;
  AdvDictionary<std::string, int> KillStat;

  // --- Target queries -------------------------------------------------------------------
  // Living units not of `side`, in set-up order.
  UnitList GetEnemyAll(BattleSide side);
  // The same limited to units inside the main camera's view: what abilities and perks
  // may attack. Served from a per-frame cache.
  UnitList GetEnemyInScreen(BattleSide side);
  // Living units of `side`, in set-up order.
  UnitList GetAlly(BattleSide side);
  // On-screen enemies of `side` within [minRange, maxRange] of `center` (ground distance
  // ignores nothing: straight-line 3D distance, as Unit::Distance).
  UnitList GetEnemyInScreenInRange(BattleSide side, engine::Vector3 center, float minRange, float maxRange);
  // Living units of `side` with health below MaxHp, from a per-frame cache.
  UnitList GetWoundedAlly(BattleSide side);
  // Cheap tests and picks that need no snapshot.
  bool AnyEnemyInScreen(BattleSide side);
  // The on-screen enemy nearest to `center` within [minRange, maxRange]; ties keep set-up
  // order. Null when none.
  Unit* NearestEnemyInScreen(BattleSide side, engine::Vector3 center, float minRange, float maxRange);
  // Whether a wounded unit of `side` other than `except` stands within [minRange, maxRange]
  // of `center`: GetWoundedAlly's answer, without building the list.
  bool AnyWoundedAllyInRange(BattleSide side, engine::Vector3 center, float minRange, float maxRange,
                             const Unit* except);
  int CountAlive(BattleSide side) const;

  // Every unit that joined and has not died or been removed, in set-up order.
  const std::vector<engine::Ref<Unit>>& AllUnits() const { return allUnits_; }
  // Destroys every living enemy of the hero at once, without death events or rewards.
  void RemoveAllEnemy();
  // Stops the AI of every unit (the battle's end); the battle no longer counts as running.
  void StopAllAI();
  bool IsRunning() const { return running_; }

  // The hero's current target: written by the hero's shot, read by its aiming.
  engine::Ref<Unit> PlayerTarget;
  // The hero: the actor credited for burning and the unit whose range the hero's shot uses.
  // Set explicitly, else the first unit of side Friend that was set up.
  Unit* Hero() const;
  void SetHero(Unit* hero);

  // Hit and death looks, damage colours.
  const UnitSettings& Settings() const { return *settings_; }
  void SetSettings(std::shared_ptr<const UnitSettings> settings);

  // The item perks' chance bonuses for the hero's shot, in order (the session's list).
  std::vector<ChanceStatEntry> ChanceStats;
  // The largest Range the upgrades allow (the Range entry's valueMax): the hero's
  // projectiles fly 1 + Range / rangeValueMax times faster. 0 or less: factor 1.
  float rangeValueMax = 0;

  // Forgets this frame's cached answers (a test that moves units and asks again within the
  // same frame). Membership changes invalidate on their own.
  void InvalidateQueries();

  // --- Membership (called by Unit) --------------------------------------------------------
  void Register(Unit& unit);
  // At death, or when a unit object is destroyed without dying: out of AllUnits, the
  // living lists and this frame's answers. Safe to call twice.
  void RemoveUnit(Unit& unit);
  void Unregister(Unit& unit) { RemoveUnit(unit); }

 private:
  friend class UnitList;
  // A per-frame answer. Only a unit joining makes it stale before the frame ends: units
  // that die or go are taken out of it at once.
  struct ScreenEntry {
    Unit* unit;
    engine::Vector3 position;  // where it stood when the frame's answer was built
  };
  struct ScreenCache {
    uint64_t frame = ~uint64_t{0};
    uint64_t version = ~uint64_t{0};
    std::vector<ScreenEntry> units;  // valid for the frame it was built in only
  };
  struct WoundedCache {
    uint64_t frame = ~uint64_t{0};
    uint64_t version = ~uint64_t{0};
    std::vector<Unit*> units;
  };

  UnitList Borrow();
  void Return(std::vector<Unit*>* items);
  // Living units of `side` on screen with their positions, built once per frame.
  const std::vector<ScreenEntry>& InScreen(BattleSide side);
  const std::vector<Unit*>& Wounded(BattleSide side);
  template <class C>
  bool Fresh(const C& cache) const;
  template <class C>
  void Stamp(C& cache) const;
  void ForgetInCaches(const Unit& unit);
  void Changed() { ++version_; }
  void ShowText(Unit& target, std::string text, engine::Color color, engine::Vector2 scale, float raise);

  std::shared_ptr<const UnitSettings> settings_;
  std::vector<engine::Ref<Unit>> allUnits_;
  std::array<std::vector<engine::Ref<Unit>>, 2> living_;  // by SideIndex, set-up order
  std::array<ScreenCache, 2> inScreen_;
  std::array<WoundedCache, 2> wounded_;
  uint64_t version_ = 0;
  engine::Ref<Unit> hero_;
  engine::Ref<engine::Camera> camera_;
  bool running_ = true;
  std::vector<std::unique_ptr<std::vector<Unit*>>> pool_;
};

}  // namespace varnok
