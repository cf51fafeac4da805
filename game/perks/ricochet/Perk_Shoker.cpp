/*
 * Strikes a whole lightning chain inside the hero's bullet hit. OnApply subscribes OnBulletHit,
 * which rolls the chance, lets GrowChain extend the pair of hero and struck enemy, then deals
 * damage link by link. ShowChainCrt only draws a link, so the damage depends on no effect or
 * template.
 */
#include "game/perks/ricochet/Perk_Shoker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineEffect.h"
#include "engine/log/Log.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"

namespace varnok {

void Perk_Shoker::OnApply() {
  PerkRuntime& runtime = Runtimes().Make<PerkRuntime>(*this);
  Unit* hero = Hero();
  if (hero == nullptr) {
    engine::LogWarning("Perk_Shoker \"{}\": no hero to follow", title);
    return;
  }
  runtime.update = hero->OnBulletHit.Subscribe([this](Unit* enemy) { OnBulletHit(enemy); });
}

void Perk_Shoker::OnRemove() {
  if (PerkRuntime* runtime = Runtimes().Find<PerkRuntime>(*this)) runtime->update.Unsubscribe();
}

void Perk_Shoker::OnBulletHit(Unit* enemy) {
  if (enemy == nullptr) return;
  if (!(EngineRandom().value() < activateChance)) return;
  BattleController* bc = Battle();
  Unit* hero = Hero();
  if (bc == nullptr || hero == nullptr) return;

  // Built and struck within this call: plain pointers, the units cannot go before it ends.
  std::vector<Unit*> chain{hero, enemy};
  std::vector<Unit*> candidates;
  {
    // The list needs a name of its own because the span passed to GrowChain only points into it.
    const UnitList pool = bc->GetEnemyInScreen(hero->Side);
    GrowChain(chain, std::span<Unit* const>(pool.begin(), pool.end()), [](Unit* u) { return u->position(); },
              EngineRandom(), candidates);
  }

  float damage = HitDamage(damageMod, damageConst);
  // Link k strikes member k + 1, so the hero at index 0 is never hit. With a stepCount of 3 the
  // chain grows to four members, the hero and three enemies; at 1 or less nobody is added, yet the
  // struck enemy still takes its damage.
  for (size_t k = 0; k + 1 < chain.size(); ++k) {
    bc->ProcessDamage(hero, damage, chain[k + 1], statName);
    StartManagerRoutine(ShowChainCrt(engine::Ref<Unit>(chain[k]), engine::Ref<Unit>(chain[k + 1])));
    damage *= damageStepFade;
  }
}

engine::Routine Perk_Shoker::ShowChainCrt(engine::Ref<Unit> from, engine::Ref<Unit> to) const {
  Unit* a = from.get();
  Unit* b = to.get();
  if (a == nullptr || b == nullptr) co_return;
  // Shown before the lightning check, so the shock appears even when no lightning template is set.
  if (shockFX) engine::Instantiate(*shockFX, b->transform());
  if (!lightningTemplate) co_return;
  engine::GameObject* bolt = engine::Instantiate(*lightningTemplate, UnitHolder());
  if (bolt == nullptr) co_return;
  if (auto* line = bolt->GetComponent<engine::LineEffect>()) {
    line->SetPositions(a->position(), b->position());
    line->SetStartAnchor(engine::Ref<engine::Transform>(a->transform()));
    line->SetEndAnchor(engine::Ref<engine::Transform>(b->transform()));
  }
  // The bolt's own clock ends it, so a win test stopping the manager's routines cannot
  // leave it standing.
  DestroyAfter(bolt, lightningTime);
}

}  // namespace varnok
