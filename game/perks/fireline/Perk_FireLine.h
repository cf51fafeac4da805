#pragma once
// Fire line: lays a burning ring (Perk_FireLineImpl) around the tower that burns every enemy
// entering it once, for damageConst + mobHealthLoss × its maximum health + damageMod × the
// hero's BonusDamage. The perk acts only when applied; the ring stays, and keeps burning,
// until the level object goes, also after the next level lays its own.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"

namespace varnok {

class Perk_FireLine : public APerk {
 public:
  float mobHealthLoss = 0;  // share of the enemy's health a burn takes
  float damageMod = 0;      // × the hero's BonusDamage
  float damageConst = 0;
  engine::TemplateRef ringTemplate;  // a Perk_FireLineImpl with a trigger on the "FireLine" layer

  struct Runtime : PerkRuntime {
    engine::Ref<engine::GameObject> obj;  // this level's ring
  };

 protected:
  void OnApply() override;
  void OnRemove() override {}
};

}  // namespace varnok
