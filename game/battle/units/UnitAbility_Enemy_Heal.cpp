#include "game/battle/units/UnitAbility_Enemy_Heal.h"

#include <span>

#include "engine/anim/Animator.h"
#include "game/battle/units/AnimationEventListener.h"
#include "game/battle/units/Unit.h"
#include "game/core/HelperRandom.h"

namespace varnok {

void UnitAbility_Enemy_Heal::Prepare(Unit* unit) {
  UnitAbility::Prepare(unit);
  if (AnimationEventListener* listener = unit->animationEventListener.get())
    attackSub_ = listener->OnAttack.Subscribe([this] { OnAttack(); });
}

// The wounded of a side are listed once a frame for all its healers, so a healer looks at
// the few wounded rather than at every ally.
UnitList UnitAbility_Enemy_Heal::WoundedInRange() const {
  UnitList wounded = Actor->bc->GetWoundedAlly(Actor->Side);
  const Unit* self = Actor;
  wounded.Filter([&](Unit* u) {
    if (u == self && !healSelf) return false;
    const float d = Unit::Distance(*self, *u);
    return _minRange <= d && d <= _maxRange;
  });
  return wounded;
}

bool UnitAbility_Enemy_Heal::IsAvail() {
  // Asked by every healer at every frame it is ready: a scan that stops at the first
  // wounded ally in reach, with no list built.
  return IsReadyToUse() && Actor->bc &&
         Actor->bc->AnyWoundedAllyInRange(Actor->Side, Actor->position(), _minRange, _maxRange,
                                          healSelf ? nullptr : Actor);
}

void UnitAbility_Enemy_Heal::Play() {
  UnitAbility::Play();
  if (engine::Animator* anim = Actor->animator.get()) anim->SetTrigger(animation);
}

void UnitAbility_Enemy_Heal::OnAttack() {
  if (!IsPlay() || !Actor->Alive() || !Actor->bc) return;
  UnitList allies = WoundedInRange();
  if (allies.empty()) return;
  Unit* chosen = Helper::Random(std::span<Unit* const>(allies.begin(), allies.size()));
  Actor->bc->ProcessHeal(Actor, healAmount, chosen);
}

}  // namespace varnok
