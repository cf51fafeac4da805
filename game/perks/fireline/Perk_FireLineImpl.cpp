/*
 * Burns an enemy when it enters the ring and remembers it, so that coming back does nothing.
 * Contact arrives through OnEnter, which prunes the list, refuses repeats, records the enemy and
 * only then deals the damage; the enemy's death event takes the record off again. The ring's size
 * is handled apart from this, once at Awake and again after each session upgrade.
 */
#include "game/perks/fireline/Perk_FireLineImpl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/items/UpgradeManager.h"
#include "game/perks/fireline/FireLineRules.h"

namespace varnok {

void Perk_FireLineImpl::Awake() {
  Track(UpgradeManager::Instance().OnSessionUpgrade.Subscribe([this] { Rescale(); }));
  Rescale();
}

// Without a hero the scale stays as it was. A Range of 4 gives a scale of (4, 1, 4), so the height
// never grows with the range.
void Perk_FireLineImpl::Rescale() {
  GameManager* gm = GameManager::Instance();
  const Unit* hero = gm ? gm->Hero.get() : nullptr;
  if (hero == nullptr) return;
  const float range = hero->CurrentStats.Range();
  transform()->SetLocalScale({range, 1, range});
}

bool Perk_FireLineImpl::HasBurnt(const Enemy& enemy) const {
  return std::any_of(enemies.begin(), enemies.end(), [&](const Burnt& b) { return b.enemy.get() == &enemy; });
}

size_t Perk_FireLineImpl::BurntCount() const {
  return static_cast<size_t>(
      std::count_if(enemies.begin(), enemies.end(), [](const Burnt& b) { return bool(b.enemy); }));
}

void Perk_FireLineImpl::OnEnter(Enemy& enemy) {
  // Enemies that went without dying (taken off the field) leave no entry behind.
  std::erase_if(enemies, [](const Burnt& b) { return !b.enemy; });
  if (HasBurnt(enemy)) return;
  GameManager* gm = GameManager::Instance();
  BattleController* bc = gm ? gm->bc.get() : nullptr;
  // An enemy turned away here is not recorded, so a later entry can still burn it.
  if (bc == nullptr || !enemy.Alive()) return;

  Enemy* burnt = &enemy;
  Burnt entry;
  entry.enemy = burnt;
  // The record must be in the list before the damage is dealt: a deadly burn raises OnDeath, and a
  // record added afterwards would miss its own removal.
  entry.onDeath = enemy.OnDeath.Subscribe([this, burnt] {
    std::erase_if(enemies, [burnt](const Burnt& b) { return !b.enemy || b.enemy.get() == burnt; });
  });
  enemies.push_back(std::move(entry));

  Unit* hero = gm->Hero.get();
  const float bonus = hero ? hero->CurrentStats.BonusDamage() : 0;
  // Read before the burn, so placing the effect does not depend on the enemy surviving it.
  const engine::Vector3 at = enemy.position();
  // The burn may kill it: its death callback then takes it off the list at once.
  bc->ProcessDamage(hero, FireLineRules::Burn(DamageConst, enemy.MaxHp(), MobHealthLoss, bonus, DamageMod), burnt,
                    StatName);
  if (enemyHitFX)
    if (engine::GameObject* fx = engine::Instantiate(*enemyHitFX)) fx->transform()->SetPosition(at);
}

}  // namespace varnok
