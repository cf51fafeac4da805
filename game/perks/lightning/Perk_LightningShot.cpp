/*
 * Strikes enemies near the hero with lightning, one per shot of the burst clock. The frame
 * subscription steps the clock, and a due shot runs Strike, which gathers the enemies in reach,
 * sorts them, lets PickTarget choose and deals the damage. Only then does a routine show the shock
 * and the bolt, so the hit does not depend on either template being set.
 */
#include "game/perks/lightning/Perk_LightningShot.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineEffect.h"
#include "engine/log/Log.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"

namespace varnok {

void Perk_LightningShot::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  runtime.burst.Start(BurstSettings());
  // The subscription belongs to the runtime, so the callback never outlives it.
  Runtime* self = &runtime;
  JoinUpdate(runtime, [this, self](float dt) { OnUpdate(*self, dt); });
}

// Ends the frame steps and with them new strikes; bolts already shown are left to their own
// timers.
void Perk_LightningShot::OnRemove() {
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
}

void Perk_LightningShot::OnUpdate(Runtime& runtime, float dt) {
  if (runtime.burst.Step(dt, BurstSettings(), EngineRandom(), Battle() != nullptr)) Strike();
}

void Perk_LightningShot::Strike() {
  BattleController* bc = Battle();
  Unit* hero = Hero();
  if (bc == nullptr || hero == nullptr) return;
  const engine::Vector3 from = hero->position();
  // Read at each strike, so a changed Range counts from the next one. A rangeMod of 1.5 and a
  // Range of 4 reach 6, an enemy at exactly 6 included.
  const float reach = StrikeRange(hero->CurrentStats.Range());

  UnitList candidates = bc->GetEnemyInScreen(hero->Side);
  candidates.Filter([&](Unit* u) { return u->Alive() && engine::Vector3::Distance(u->position(), from) <= reach; });
  // Nearest first; equally near enemies keep the controller's order.
  std::vector<std::pair<float, Unit*>> ordered;
  ordered.reserve(candidates.size());
  for (Unit* u : candidates) ordered.emplace_back((u->position() - from).sqrMagnitude(), u);
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // The uniform pick can also land on the nearest: with a nearbyChance of 0.3 and four candidates,
  // it is struck with a chance of 0.3 + 0.7 / 4 = 0.475.
  const int pick = PickTarget(static_cast<int>(ordered.size()), EngineRandom());
  if (pick < 0) return;
  Unit* target = ordered[static_cast<size_t>(pick)].second;
  bc->ProcessDamage(hero, HitDamage(damageMod, damageConst), target, statName);
  // Passed as a handle because the damage may already have killed the target; the routine shows
  // nothing if the unit is gone.
  StartManagerRoutine(ShowLightningCrt(engine::Ref<Unit>(target)));
}

engine::Routine Perk_LightningShot::ShowLightningCrt(engine::Ref<Unit> target) const {
  Unit* unit = target.get();
  if (unit == nullptr) co_return;
  if (shockFX) engine::Instantiate(*shockFX, unit->transform());
  if (boltTemplate) {
    if (engine::GameObject* bolt = engine::Instantiate(*boltTemplate, UnitHolder())) {
      if (auto* line = bolt->GetComponent<engine::LineEffect>()) {
        // An enemy at height 1 with a startYOffset of 10 gets a bolt from 11 down to 1. Only the
        // lower end is anchored to the enemy, so the upper end is not moved along by that anchor.
        line->SetPositions(unit->position() + engine::Vector3(0, startYOffset, 0), unit->position());
        line->SetEndAnchor(engine::Ref<engine::Transform>(unit->transform()));
      }
      // The bolt stays lightningTime seconds of real time: its scaled life, lightningTime
      // over the time scale, without a division that a paused battle (time scale 0) breaks.
      DestroyAfter(bolt, lightningTime, /*realTime=*/true);
    }
  }
  co_await engine::WaitForFrame();
}

}  // namespace varnok
