/*
 * Lays volleys of mines in the live battle. A per-frame subscription steps the volley clock, and
 * each due volley starts a routine that calls LayMine for one mine at a time. Every laid mine then
 * runs on its own copied tuning.
 */
#include "game/perks/mines/Perk_Mine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/perks/mines/Perk_MineImpl.h"

namespace varnok {

void Perk_Mine::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  runtime.timer.Start(VolleySettings());
  Runtime* self = &runtime;
  JoinUpdate(runtime, [this, self](float dt) { OnUpdate(*self, dt); });
}

void Perk_Mine::OnRemove() {
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
}

void Perk_Mine::OnUpdate(Runtime& runtime, float dt) {
  if (runtime.timer.Step(dt, VolleySettings(), Battle() != nullptr)) StartManagerRoutine(LaunchCrt());
}

engine::Routine Perk_Mine::LaunchCrt() const {
  const VolleyTuning tuning = VolleySettings();
  // The tuning is read once, so a volley keeps the count and delay it started with.
  co_await VolleyRoutine(tuning.count, tuning.launchDelay, [this] { return LayMine(); });
}

bool Perk_Mine::LayMine() const {
  engine::Transform* holder = UnitHolder();
  if (Battle() == nullptr || holder == nullptr) return false;
  if (!mineTemplate) {
    engine::LogError("Perk_Mine \"{}\": no mine template", title);
    return false;
  }
  engine::GameObject* object = engine::Instantiate(*mineTemplate, holder);
  if (object == nullptr) return false;
  auto* mine = object->GetComponent<Perk_MineImpl>();
  // Without the component nothing would ever arm or remove the object, so it is destroyed at once.
  if (mine == nullptr) {
    engine::LogError("Perk_Mine \"{}\": the mine template has no Perk_MineImpl", title);
    engine::Destroy(object);
    return false;
  }
  mine->Setup(*this);
  return true;
}

}  // namespace varnok
