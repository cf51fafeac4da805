#pragma once
// One fighter on the battlefield, made from a unit template: the hero (side Friend) or an
// enemy (side Enemy, class Enemy). It owns its stats and health, its abilities driven by
// its UnitAI, its active buffs, its walker, its animator's event listener and its status
// bar. Damage and healing reach it only through its BattleController.
//
// Life: Instantiate → Setup → BattleStart → frame steps → Death (once) → death routine →
// object destroyed. Template layout: the unit's root carries Unit (or Enemy), MoveAgent,
// a WalkingAgent and a collider; `modelObj` names the child with the Animator and Looks.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/battle/units/BattleSide.h"
#include "game/battle/units/UnitAI.h"
#include "game/core/Stats.h"

namespace engine {
class Animator;
class Look;
}  // namespace engine

namespace varnok {

class AnimationEventListener;
class BattleController;
class MoveAgent;
class UnitAbility;
class UnitBuffImpl;
class UnitStatusBar;

class Unit : public engine::Component {
 public:
  // The lowest AttackSpeed cooldowns, animation and walking use: a slow at or beyond a
  // unit's whole speed leaves it crawling, never dividing by zero or walking backwards.
  static constexpr float kMinSpeedMod = 0.05f;

  // What every unit reads at every frame comes first, together, so that a crowd's frame
  // finds it in a line or two of each unit rather than spread over the whole object.
 private:
  float _hpTotal = 0;
  bool setUp_ = false;
  bool deathDone_ = false;
  std::vector<std::shared_ptr<UnitBuffImpl>> buffs_;

 public:
  // In priority order; the AI plays the first available one. End with UnitAbility_Wait.
  // (A template field.)
  std::vector<std::shared_ptr<UnitAbility>> abilities;
  std::shared_ptr<BattleController> bc;
  UnitAI unitAI;

  // --- Template ---------------------------------------------------------------------------
  std::vector<StatData> _statDatas;  // base stats
  float moveSpeed = 3.5f;            // walking speed at AttackSpeed 1
  float debuffResist = 0;            // fraction cut from the duration of buffs put on it
  std::shared_ptr<UnitAbility> startAbility;  // played once when the AI starts, if set
  engine::Ref<UnitStatusBar> unitStatusBar;   // damage texts appear here; may be absent
  engine::Ref<engine::GameObject> modelObj;   // the child with the animator and looks
  float _mana = 0;                            // never changes in battle

  // --- Runtime ---------------------------------------------------------------------------
  // Built from _statDatas on first use and kept; the spawner edits it before Setup.
  Stats& BaseStats();
  // The stats in force: replaced by Setup and the hero's stat rebuild; buffs edit entries.
  Stats CurrentStats;
  BattleSide Side = BattleSide::Enemy;
  bool IsBoss = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<AnimationEventListener> animationEventListener;
  engine::Ref<MoveAgent> moveAgent;
  // Active buffs, in order of application.
  const std::vector<std::shared_ptr<UnitBuffImpl>>& buffs() const { return buffs_; }

  engine::Event<> OnDeath;
  engine::Event<> OnHPChange;
  engine::Event<Unit*> OnGiveDamage;
  engine::Event<Unit*> OnDeathBlow;
  engine::Event<Unit*> OnBulletHit;
  engine::Event<> OnHitAction;

  // --- Interface ---------------------------------------------------------------------------
  // Joins `bc`, prepares the AI and abilities, builds CurrentStats (MaxHp and BonusDamage
  // times statMult), fills health without events and applies speeds. Call once.
  void Setup(BattleSide side, std::shared_ptr<BattleController> bc, bool isBoss, float statMult);
  // Fills health (with events if it changes), refreshes the status bar, starts the AI.
  void BattleStart();
  // Stops the AI for good (the battle's end): the current ability stops, walking stops.
  void StopAI();

  // Alive while health rounds (halves to even) above 0: health above 0.5.
  bool Alive() const;
  float HPTotal() const { return _hpTotal; }
  // Clamped to [0, MaxHp]; only a real change tells the status bar, then OnHPChange.
  void SetHPTotal(float value);
  float MaxHp() const { return CurrentStats.MaxHp(); }
  float CurrentHpPercent() const;
  // Death has run (health alone may say "not alive" a moment earlier, inside the killing hit).
  bool isDead() const { return deathDone_; }

  // Runs once: OnDeath, stops walking, hides the bar, plays "death", leaves the battle,
  // then the death routine spawns the effects and destroys the object. Later calls do nothing.
  void Death();

  void BuffAdd(std::shared_ptr<UnitBuffImpl> buff);
  void BuffRemove(UnitBuffImpl* buff);

  void SlowOn(float value);
  void SlowOff(float value);
  // Animator speed = SpeedMod; walking speed = SpeedMod × moveSpeed.
  void UpdateSpeedByStats();
  // The current AttackSpeed, floored at kMinSpeedMod.
  float SpeedMod() const;
  bool HaveAbilityUsingMana() const;

  // The named child anywhere below the unit (breadth first), cached; the unit's own object
  // when there is none ("ProjectileSpawnPoint", "ProjectileHitPoint", effect holders).
  engine::GameObject* GetChildByName(const std::string& s);
  // Drops the cached answer for `s` (a child of that name was just added).
  void ForgetChild(const std::string& s) { _childs.erase(s); }
  static float Distance(const Unit& a, const Unit& b);
  engine::Vector3 position() const;
  // Where damage and heal numbers appear.
  engine::Vector3 StatusBarPosition() const;

  // Overridable steps.
  virtual void OnSetup(float /*statMult*/) {}
  // A hit of at least 1 point: OnHitAction and the hit flash (one at a time).
  virtual void OnHit();
  virtual void Stun(float /*time*/) {}

  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine DeathRoutine();
  engine::Routine FlashRoutine();
  void SetFlash(float t);
  void RefreshBuffIcons();

  bool baseBuilt_ = false;
  Stats _baseStats;
  engine::RoutineHandle onHitCrt;
  std::unordered_map<std::string, engine::Ref<engine::GameObject>> _childs;
  // The model's looks and their own colours, so the flash blends from and back to them.
  struct LookColor {
    engine::Ref<engine::Look> look;
    float r, g, b, a;
  };
  std::vector<LookColor> flashLooks_;
  engine::Vector3 flashBaseScale_;
};

}  // namespace varnok
