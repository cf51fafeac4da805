#pragma once
// A unit of the waves: walks to the tower, strikes it, pays rewards when killed. Hits make
// it flinch (the "hit" trigger and a pause of its AI for hitDelay), stuns halt it. It
// learns it reached the tower when its collider enters a trigger volume on the "Tower"
// layer, and it stays "near the tower" from then on.
#include "engine/core/Event.h"
#include "game/battle/units/Unit.h"

namespace varnok {

class Enemy;

// What the fire line's zone implements: told when an enemy walks into a trigger volume on
// the "FireLine" layer (the receiver is looked up on the volume and its ancestors).
class IFireLineReceiver {
 public:
  virtual ~IFireLineReceiver() = default;
  virtual void OnEnter(Enemy& enemy) = 0;
};

class Enemy : public Unit {
 public:
  // --- Template (the spawner may overwrite them before Setup) ------------------------------
  float killExp = 1;
  float killCoreCurrency = 1;
  float killMetaCurrency = 0;
  float hitDelay = 1;  // seconds a hit pauses the AI; 0: hits never interrupt

  // --- Runtime ------------------------------------------------------------------------------
  bool IsNearTower = false;
  engine::Event<> OnReachTower;
  // The spawner that made it, for the spawner's own bookkeeping.
  engine::Ref<engine::Object> Spawner;
  float statMult = 1;

  // Template value × statMult × the player's global multiplier of that kind.
  float KillExp() const;
  float KillCoreCurrency() const;
  float KillMetaCurrency() const;
  void SetBaseKillExp(float value) { killExp = value; }
  void SetBaseKillCoreCurrency(float value) { killCoreCurrency = value; }
  void SetBaseKillMetaCurrency(float value) { killMetaCurrency = value; }

  void OnSetup(float statMult) override;
  void OnHit() override;
  void Stun(float time) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace varnok
