/*
 * Throws volleys of grenades and settles what each one hits. The frame subscription steps the
 * volley timer, and a due volley becomes a routine that calls FireGrenade for its throws, sharing
 * one list of enemies aimed at. FireGrenade fixes the landing point and hands Burst to the bullet
 * as its arrival callback, or runs it directly when there is no bullet. Burst looks the enemies up
 * afresh, so who is hit is decided at the landing, not at the throw.
 */
#include "game/perks/grenade/Perk_Grenade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitBuff.h"
#include "game/core/HelperScene.h"
#include "game/core/RandomSource.h"
#include "game/perks/grenade/Perk_Grenade_Bullet.h"

namespace varnok {

namespace {

constexpr const char* kScaledPart = "NeedScale";

}  // namespace

// The timer is started before the runtime joins the update, so the first frame already steps a
// running clock.
void Perk_Grenade::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  runtime.timer.Start(VolleySettings());
  Runtime* self = &runtime;
  JoinUpdate(runtime, [this, self](float dt) { OnUpdate(*self, dt); });
}

// Only the clock stops here; a volley already handed to the manager is not cancelled by this call.
void Perk_Grenade::OnRemove() {
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
}

void Perk_Grenade::OnUpdate(Runtime& runtime, float dt) {
  if (runtime.timer.Step(dt, VolleySettings(), Battle() != nullptr)) StartManagerRoutine(LaunchCrt());
}

engine::Routine Perk_Grenade::LaunchCrt() const {
  // Read once for the volley: a count or delay changed while it is being thrown applies from the
  // next one.
  const VolleyTuning tuning = VolleySettings();
  // One aimed-at list per volley, kept as handles: a volley spans frames and kills.
  std::vector<engine::Ref<Unit>> targets;
  // The list is captured by reference, which holds because it lives in this routine's frame until
  // the wait is over.
  co_await VolleyRoutine(tuning.count, tuning.launchDelay, [this, &targets] { return FireGrenade(targets); });
}

bool Perk_Grenade::FireGrenade(std::vector<engine::Ref<Unit>>& targets) const {
  BattleController* bc = Battle();
  Unit* hero = Hero();
  if (bc == nullptr || hero == nullptr) return false;
  const engine::Vector3 from = hero->position();

  engine::Vector3 aim;
  {
    const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
    auto aimed = [&](int i) {
      const Unit* u = enemies[static_cast<size_t>(i)];
      return std::any_of(targets.begin(), targets.end(), [u](const engine::Ref<Unit>& t) { return t.get() == u; });
    };
    // Squared distances are enough, since only their order matters: 3 before 4 is also 9 before
    // 16.
    auto distance = [&](int i) { return (enemies[static_cast<size_t>(i)]->position() - from).sqrMagnitude(); };
    // With enemies A to E from near to far and A already aimed at, the draw is among B, C and D.
    // Once all five have been aimed at, it is among A, B and C again.
    const int pick = GrenadeRules::PickAim(static_cast<int>(enemies.size()), distance, aimed, EngineRandom());
    if (pick < 0) {
      // The point is relative to the world origin, not to the hero: (0.5, 0) in the circle with a
      // reach of 2 lands at (1, 0, 0).
      const engine::Vector2 inCircle = EngineRandom().insideUnitCircle();
      const float reach = EngineRandom().Range(GrenadeRules::kMinBlindDistance, GrenadeRules::kMaxBlindDistance);
      aim = GrenadeRules::BlindAimPoint(inCircle, reach);
    } else {
      Unit* target = enemies[static_cast<size_t>(pick)];
      // Recorded at the throw, before anything lands, so the next grenade of the volley prefers
      // another enemy while this one is still in the air.
      targets.emplace_back(target);
      aim = target->position();
    }
  }

  // The burst reads only the asset's tuning, which outlives every battle.
  auto onReach = [this, aim] { Burst(aim); };
  engine::GameObject* object = bulletTemplate ? engine::Instantiate(*bulletTemplate, UnitHolder()) : nullptr;
  Perk_Grenade_Bullet* bullet = object ? object->GetComponent<Perk_Grenade_Bullet>() : nullptr;
  if (bullet == nullptr) {
    // Without a flying part the grenade still does its work, at once.
    if (object != nullptr) {
      engine::LogError("Perk_Grenade \"{}\": the bullet template has no Perk_Grenade_Bullet", title);
      engine::Destroy(object);
    }
    onReach();
    return true;
  }
  bullet->Fire(from, aim, bulletSpeed, bulletHeight, onReach);
  return true;
}

// The effect is shown even when the battle has ended by the time the grenade lands; hits and
// debuffs are not.
void Perk_Grenade::Burst(engine::Vector3 point) const {
  if (bulletHitFX) {
    if (engine::GameObject* fx = engine::Instantiate(*bulletHitFX)) {
      fx->transform()->SetPosition(point);
      // The radius multiplies the scale the part already has: 0.5 with an expRadius of 3 becomes
      // 1.5.
      if (engine::Transform* part = Helper::FindRecursiveByTag(fx->transform(), kScaledPart))
        part->SetLocalScale(part->localScale() * expRadius);
    }
  }

  BattleController* bc = Battle();
  if (bc == nullptr) return;
  Unit* hero = Hero();
  // Worked out once at the landing, so one burst deals the same damage to each enemy it reaches.
  const float damage = HitDamage(damageMod, damageConst);
  const bool hurts = DealsDamage();
  // A snapshot: a kill leaves the living lists, not this loop.
  const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
  for (Unit* enemy : enemies) {
    if (!enemy->Alive() || !GrenadeRules::InBurst(point, enemy->position(), expRadius)) continue;
    if (hurts) bc->ProcessDamage(hero, damage, enemy, statName);
    // Checked again because the hit just above may have killed it. Each enemy gets a buff of its
    // own from MakeBuff.
    if (debuff && enemy->Alive()) enemy->BuffAdd(MakeBuff(debuff));
  }
}

}  // namespace varnok
