/*
 * Runs a perk's life in a battle and answers questions about its level line. Apply and Remove take
 * a PerkRuntimes store, or pick the running battle's, and wrap the family's OnApply and OnRemove
 * so that Runtimes() inside them returns that same store. The active flag and the runtime live in
 * the store, keyed by the perk's address, and not in the shared asset. The static helpers at the
 * end reach the running battle through GameManager and tolerate its absence.
 */
#include "game/perks/APerk.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/Effect.h"
#include "engine/log/Log.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"

namespace varnok {

namespace {

// Loading rejects cyclic lines; the bound only keeps a hand-made cycle from hanging.
constexpr int kLongestLine = 1000;

// The store the OnApply or OnRemove in progress runs in (main thread only).
PerkRuntimes* gApplying = nullptr;

// Points gApplying at one store for the length of a scope. The earlier value is saved and put
// back, so a perk applied from inside another perk's OnApply returns the outer one to its own
// store, also when an exception leaves the scope.
class ApplyingScope {
 public:
  explicit ApplyingScope(PerkRuntimes& battle) : previous_(gApplying) { gApplying = &battle; }
  ~ApplyingScope() { gApplying = previous_; }
  ApplyingScope(const ApplyingScope&) = delete;
  ApplyingScope& operator=(const ApplyingScope&) = delete;

 private:
  PerkRuntimes* previous_;
};

}  // namespace

// --- PerkRuntimes ---------------------------------------------------------------------------------

PerkRuntimes& PerkRuntimes::Detached() {
  static PerkRuntimes detached;
  return detached;
}

// Without a manager, or with a manager that has no session, the detached store answers. Flags set
// in a battle's store are not seen there, so a Remove() without arguments has to come while the
// session still exists.
PerkRuntimes& PerkRuntimes::Running() {
  if (GameManager* gm = GameManager::Instance())
    if (gm->Session) return gm->Session->Runtimes();
  return Detached();
}

bool PerkRuntimes::IsActive(const APerk& perk) const {
  const auto found = entries_.find(&perk);
  return found != entries_.end() && found->second.active;
}

// Creates the entry when the perk has none, with a null runtime; Find then returns null although
// the entry exists.
void PerkRuntimes::SetActive(const APerk& perk, bool active) { entries_[&perk].active = active; }

// --- Line --------------------------------------------------------------------------------------------

int APerk::Level() const {
  // Counts links, so a third level gives 2. In a cycle the count stops at kLongestLine.
  int level = 0;
  for (const APerk* p = this; p->followPerk && level < kLongestLine; p = p->followPerk.get()) ++level;
  return level;
}

const APerk* APerk::FirstInLine() const {
  const APerk* first = this;
  for (int i = 0; i < kLongestLine && first->followPerk; ++i) first = first->followPerk.get();
  return first;
}

// Compares addresses, not titles or fields: a copy of the same perk does not count as taken. The
// walk goes backwards only, so owning a later level does not make an earlier one count.
bool APerk::IsIstalled(std::span<const std::shared_ptr<APerk>> perks) const {
  int steps = 0;
  for (const APerk* p = this; p != nullptr && steps < kLongestLine; p = p->followPerk.get(), ++steps)
    if (std::any_of(perks.begin(), perks.end(), [p](const auto& taken) { return taken.get() == p; })) return true;
  return false;
}

bool APerk::HasCyclicLine() const {
  // Floyd's walk: a cycle makes the fast pointer meet the slow one.
  const APerk* slow = this;
  const APerk* fast = this;
  // Comparing after the moves matters, since both pointers start on the same perk. For A -> B -> A
  // the first round gives slow B and fast A, the second gives A and A, and the cycle is found. A
  // line that ends leaves fast null or on a first level.
  while (fast && fast->followPerk) {
    slow = slow->followPerk.get();
    fast = fast->followPerk->followPerk.get();
    if (slow == fast) return true;
  }
  return false;
}

// --- Apply and remove ---------------------------------------------------------------------------

void APerk::Apply() { Apply(PerkRuntimes::Running()); }
void APerk::Remove() { Remove(PerkRuntimes::Running()); }
bool APerk::IsActive() const { return IsActive(PerkRuntimes::Running()); }
bool APerk::IsActive(const PerkRuntimes& battle) const { return battle.IsActive(*this); }

void APerk::Apply(PerkRuntimes& battle) {
  const ApplyingScope scope(battle);
  // Only the direct predecessor is stopped, and before this perk starts, so two neighbouring
  // levels do not run together. Its flag is cleared after OnRemove, which therefore still sees
  // that perk as active.
  if (followPerk && battle.IsActive(*followPerk)) {
    followPerk->OnRemove();
    battle.SetActive(*followPerk, false);
  }
  // Whatever an earlier apply of this perk left in this battle goes first.
  battle.Make<PerkRuntime>(*this);
  // OnApply runs with a plain PerkRuntime already in place, which a family may replace through
  // Make. The flag is set last: if OnApply throws, this call does not mark the perk active.
  OnApply();
  battle.SetActive(*this, true);
}

// The runtime stays in the store after this call, so OnRemove has to end any subscription that
// must stop now rather than with the battle.
void APerk::Remove(PerkRuntimes& battle) {
  if (!battle.IsActive(*this)) return;
  const ApplyingScope scope(battle);
  OnRemove();
  battle.SetActive(*this, false);
}

// Outside OnApply and OnRemove, for example in a frame callback, gApplying is null and the running
// battle's store is used.
PerkRuntimes& APerk::Runtimes() const { return gApplying ? *gApplying : PerkRuntimes::Running(); }

// --- Simulator twin --------------------------------------------------------------------------------

std::shared_ptr<ASimPerkExtraData> APerk::GetSimExtraData() const { return nullptr; }

std::shared_ptr<ISimPerkImpl> APerk::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  throw PerkSimNotImplemented(title);
}

PerkSimNotImplemented::PerkSimNotImplemented(const std::string& perk)
    : std::logic_error("the perk \"" + perk + "\" has no simulator implementation") {}

// --- The running battle --------------------------------------------------------------------------

GameManager* APerk::Manager() { return GameManager::Instance(); }

BattleController* APerk::Battle() {
  GameManager* gm = Manager();
  return gm ? gm->bc.get() : nullptr;
}

Unit* APerk::Hero() {
  GameManager* gm = Manager();
  return gm ? gm->Hero.get() : nullptr;
}

engine::Transform* APerk::UnitHolder() {
  GameManager* gm = Manager();
  return gm ? gm->UnitHolder() : nullptr;
}

engine::RoutineHandle APerk::StartManagerRoutine(engine::Routine routine) {
  GameManager* gm = Manager();
  if (gm == nullptr) return {};
  return gm->StartRoutine(std::move(routine));
}

void APerk::JoinUpdate(PerkRuntime& runtime, std::function<void(float)> onUpdate) {
  GameManager* gm = Manager();
  if (gm == nullptr) {
    engine::LogWarning("Perk: no game-flow manager to join; the perk does nothing per frame");
    return;
  }
  runtime.update = gm->UpdateAction.Subscribe(std::move(onUpdate));
}

// With BonusDamage 50, damageMod 0.5 and damageConst 10 the hit is 35; without a hero it is
// damageConst alone.
float APerk::HitDamage(float damageMod, float damageConst) {
  const Unit* hero = Hero();
  const float bonus = hero ? hero->CurrentStats.BonusDamage() : 0;
  return bonus * damageMod + damageConst;
}

void APerk::DestroyAfter(engine::GameObject* object, float seconds, bool realTime) {
  if (object == nullptr) return;
  // Written as a negation so that NaN also destroys the object at once.
  if (!(seconds > 0)) {
    engine::Destroy(object);
    return;
  }
  engine::Effect* clock = object->GetComponent<engine::Effect>();
  if (clock == nullptr) {
    clock = object->AddComponent<engine::Effect>();
    clock->playOnAwake = true;
  }
  // Looping is switched off and the duration zeroed, leaving lifetime as the delay on an effect
  // that may have come with settings of its own.
  clock->loop = false;
  clock->duration = 0;
  clock->lifetime = seconds;
  clock->useUnscaledTime = realTime;
  clock->destroyOnEnd = true;
  // An effect that is already playing keeps its start; one that is not starts its clock now.
  if (!clock->isPlaying() && !clock->playOnAwake) clock->Play();
}

std::string APerk::AssetName(const engine::AssetDatabase& assets) const {
  return assets.PathOf(engine::MostDerivedAddress(this)).value_or(std::string());
}

}  // namespace varnok
