/*
 * Keeps the shared list of ordinary turrets and ends each one. Awake and OnDestroy maintain the
 * list, while Setup, OnLaunched, SelfDestructCrt, Destroy and ExplosionCrt follow one another
 * through a turret's life.
 */
#include "game/perks/turret/Perk_TurretImpl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/perks/turret/Perk_Turret.h"

namespace varnok {

std::vector<engine::Ref<Perk_TurretImpl>>& Perk_TurretImpl::Registry() {
  static std::vector<engine::Ref<Perk_TurretImpl>> registry;
  return registry;
}

std::vector<Perk_TurretImpl*> Perk_TurretImpl::All() {
  // Handles, so a turret gone without its OnDestroy (a torn-down engine) reads as absent.
  auto& registry = Registry();
  std::erase_if(registry, [](const engine::Ref<Perk_TurretImpl>& t) { return !t; });
  std::vector<Perk_TurretImpl*> all;
  all.reserve(registry.size());
  for (const auto& t : registry) all.push_back(t.get());
  return all;
}

void Perk_TurretImpl::Awake() { Registry().emplace_back(this); }

void Perk_TurretImpl::OnDestroy() {
  std::erase_if(Registry(), [this](const engine::Ref<Perk_TurretImpl>& t) { return !t || t.get() == this; });
}

// The lifetime is stored before Begin, because Begin starts the routine that leads to OnLaunched,
// whose wait reads it.
void Perk_TurretImpl::Setup(const Perk_Turret& perk) {
  lifeTime_ = perk.lifeTime;
  Begin(perk.GunSettings());
}

void Perk_TurretImpl::OnLaunched() { StartRoutine(SelfDestructCrt()); }

void Perk_TurretImpl::Destroy() {
  // Both the lifetime's end and the ultimate can call this; the flag lets only the first start the
  // explosion routine.
  if (ending_) return;
  ending_ = true;
  StartRoutine(ExplosionCrt());
}

engine::Routine Perk_TurretImpl::SelfDestructCrt() {
  co_await engine::WaitForSeconds(lifeTime_);
  Destroy();
}

engine::Routine Perk_TurretImpl::ExplosionCrt() {
  co_await engine::WaitForFrame();
  engine::Destroy(gameObject());
}

}  // namespace varnok
