#pragma once
// The burning ring: a trigger volume on the "FireLine" layer whose size follows the hero's
// Range (rescaled after every in-battle upgrade). Every enemy that walks into it is burnt
// once for as long as it lives, however often it leaves and comes back; the enemies report
// their own contact. It has no frame step.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/battle/units/Enemy.h"

namespace varnok {

class Perk_FireLineImpl : public engine::Component, public IFireLineReceiver {
 public:
  engine::TemplateRef enemyHitFX;  // optional, spawned on every enemy burnt
  float MobHealthLoss = 0.2f;
  float DamageMod = 0.2f;
  float DamageConst = 1;
  std::string StatName;

  void OnEnter(Enemy& enemy) override;
  void Rescale();

  // The enemies burnt by this ring that are still alive.
  bool HasBurnt(const Enemy& enemy) const;
  size_t BurntCount() const;

  void Awake() override;

 private:
  struct Burnt {
    engine::Ref<Enemy> enemy;
    engine::ScopedSubscription onDeath;  // leaves the enemy's death event with the ring
  };
  std::vector<Burnt> enemies;
};

}  // namespace varnok
