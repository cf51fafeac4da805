/*
 * Creates a saw for the perk level and steers it from a routine on the manager. Each control step
 * picks or drops a target, lets SawRules set the saw's TargetPos, then fixes its height and
 * facing; the saw's own Update does the travelling. The routine and the saw share only TargetPos
 * and the transform, so stopping the routine leaves the saw working.
 */
#include "game/perks/saw/Perk_CircularSaw.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/perks/saw/CircularSaw.h"
#include "game/perks/saw/SawRules.h"

namespace varnok {

bool Perk_CircularSaw::IsEnemyInCircle(const Unit& unit) const {
  const Unit* hero = Hero();
  return hero != nullptr && SawRules::IsEnemyInCircle(unit.position(), hero->CurrentStats.Range());
}

// The runtime is made before the checks, so it exists even when no saw could be made.
void Perk_CircularSaw::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  Unit* hero = Hero();
  engine::Transform* holder = UnitHolder();
  if (hero == nullptr || holder == nullptr || !sawTemplate) {
    engine::LogWarning("Perk_CircularSaw \"{}\": no battle or no saw template; no saw", title);
    return;
  }
  engine::GameObject* object = engine::Instantiate(*sawTemplate, holder);
  CircularSaw* saw = object ? object->GetComponent<CircularSaw>() : nullptr;
  if (saw == nullptr) {
    engine::LogError("Perk_CircularSaw \"{}\": the saw template {} has no CircularSaw", title, sawTemplate->path);
    // The object already hangs under the unit holder, so it has to be removed here or it would
    // stay in the level.
    if (object != nullptr) engine::Destroy(object);
    return;
  }
  const engine::Vector3 start = hero->position();
  saw->transform()->SetPosition(start);
  // With the steering point at the start the distance is 0, so the saw counts as arrived and, with
  // nobody to hunt, the first control step draws a wander point.
  saw->TargetPos = start;
  saw->Listener = this;
  runtime.saw = saw;
  runtime.controlCrt = StartManagerRoutine(ControlCrt(runtime.saw));
}

void Perk_CircularSaw::OnRemove() {
  // The saw stays where its routine left it.
  Runtime* runtime = Runtimes().Find<Runtime>(*this);
  GameManager* gm = Manager();
  if (runtime != nullptr && gm != nullptr) gm->StopRoutine(runtime->controlCrt);
}

// The saw is held by Ref and looked up again after each wait, so the routine ends by itself once
// the saw is gone. The target lives here, between steps.
engine::Routine Perk_CircularSaw::ControlCrt(engine::Ref<CircularSaw> saw) const {
  engine::Ref<Unit> target;
  while (CircularSaw* s = saw.get()) {
    ControlStep(*s, target);
    co_await engine::WaitForFrame();
  }
}

void Perk_CircularSaw::ControlStep(CircularSaw& saw, engine::Ref<Unit>& target) const {
  engine::Transform* t = saw.transform();
  BattleController* bc = Battle();
  const Unit* hero = Hero();
  if (bc != nullptr && hero != nullptr) {
    const engine::Vector3 at = t->position();
    // Picking and dropping are separate branches: the step that finds the target dead only clears
    // it, and the next step picks a new one.
    if (!target) {
      const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
      const auto pick = DroneRules::FarthestIndex(
          enemies, [](const Unit* u) { return u->position(); }, at,
          [this](const Unit* u) { return u->Alive() && IsEnemyInCircle(*u); });
      if (pick >= 0) target = enemies[static_cast<size_t>(pick)];
    } else if (!target->Alive()) {
      // A living target stays the target wherever it walks; only its death frees the saw.
      target = nullptr;
    }
    std::optional<engine::Vector3> chased;
    if (const Unit* u = target.get()) chased = u->position();
    SawRules::Steer(at, chased, damageRad, height, hero->CurrentStats.Range(), saw.TargetPos, EngineRandom());
  }
  // Done even without a battle or hero. Arrival at a wander point is measured in all three axes,
  // so a saw off its height might never count as arrived.
  engine::Vector3 position = t->position();
  position.y = height;
  t->SetPosition(position);
  const engine::Vector3 look = saw.TargetPos - position;
  if (look.sqrMagnitude() > 1e-10f) t->SetRotation(engine::Quaternion::LookRotation(look));
}

}  // namespace varnok
