#pragma once
// Configuration objects that fire OnTrigger when something happens to the hero; item
// perks subscribe them when made and unsubscribe them when cleared. A trigger belongs to
// a shared asset, so every subscription is counted: subscribing twice attaches twice, and
// each Unsubscribe detaches the latest one still attached.
#include <vector>

#include "engine/core/Event.h"
#include "game/core/ConditionContext.h"

namespace varnok {

// What a trigger passes along: nothing yet.
struct TriggerInfo {};

class Trigger {
 public:
  virtual ~Trigger() = default;

  engine::Event<const TriggerInfo&> OnTrigger;

  // Attach to / detach from the hero of the installed context; nothing without a hero.
  void Subscribe() { Subscribe(ConditionContext::Current()); }
  void Unsubscribe() { Unsubscribe(ConditionContext::Current()); }
  virtual void Subscribe(const ConditionContext& context) = 0;
  virtual void Unsubscribe(const ConditionContext& context) = 0;
};

// A trigger that forwards one hero event.
class HeroTrigger : public Trigger {
 public:
  explicit HeroTrigger(HeroSignal signal) : signal_(signal) {}

  void Subscribe(const ConditionContext& context) override;
  void Unsubscribe(const ConditionContext& context) override;

 private:
  HeroSignal signal_;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

// The hero's damage landed on a unit that survived it.
class DamageUnitTrigger : public HeroTrigger {
 public:
  DamageUnitTrigger() : HeroTrigger(HeroSignal::GiveDamage) {}
};

// The hero's damage killed a unit.
class KillUnitTrigger : public HeroTrigger {
 public:
  KillUnitTrigger() : HeroTrigger(HeroSignal::DeathBlow) {}
};

class PlayerHpUpdatedTrigger : public HeroTrigger {
 public:
  PlayerHpUpdatedTrigger() : HeroTrigger(HeroSignal::HPChange) {}
};

}  // namespace varnok
