#pragma once
// A healer's cast: available while some ally in range (itself too with healSelf) is
// wounded; the animation's attack event heals one such ally, picked at random.
#include <string>

#include "engine/core/Event.h"
#include "game/battle/units/UnitAbility.h"

namespace varnok {

class UnitAbility_Enemy_Heal : public UnitAbility {
 public:
  float healAmount = 1;
  bool healSelf = true;
  std::string animation;

  bool IsAvail() override;
  bool IsPlay() override { return cooldownLeft > 0; }
  void Prepare(Unit* unit) override;
  void Play() override;

 private:
  // The wounded allies in the range band (itself only with healSelf), in set-up order.
  UnitList WoundedInRange() const;
  void OnAttack();
  engine::ScopedSubscription attackSub_;
};

}  // namespace varnok
