#pragma once
// Turret ultimate: taking it clears every ordinary turret (each goes one frame later) and
// sets a ring of `count` permanent laser turrets evenly around the centre, spawnRadius
// times the hero's Range out, the first on the forward axis. Ring turrets aim and fire as
// ordinary ones and move with every in-battle upgrade of the range.
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/turret/TurretRules.h"

namespace varnok {

class Perk_TurretUltimate : public APerk {
 public:
  int count = 6;
  float spawnRadius = 1;  // in units of the hero's Range
  float activateDelay = 0;
  float scaleTime = 0.25f;
  float damageMod = 0;
  float damageConst = 0;
  float shootTimer = 0;
  float rangeMod = 0.1f;
  float turnSpeed = 1;
  float fireAngle = 5;
  engine::TemplateRef turretTemplate;  // carries a Perk_TurretUltimateImpl

  float SpawnRadius() const { return spawnRadius; }
  float ShootTimer() const { return shootTimer; }
  float FireAngle() const { return fireAngle; }
  float RangeMod() const { return rangeMod; }
  float ActivateDelay() const { return activateDelay; }
  float ScaleTime() const { return scaleTime; }
  float DamageMod() const { return damageMod; }
  float DamageConst() const { return damageConst; }
  float TurnSpeed() const { return turnSpeed; }

  TurretRules::GunTuning GunSettings() const {
    return {damageMod, damageConst, shootTimer, rangeMod, turnSpeed, fireAngle, activateDelay, scaleTime};
  }

 protected:
  void OnApply() override;
  // The ring stays until the battle's objects go.
  void OnRemove() override {}
};

}  // namespace varnok
