/*
 * Runs a unit's abilities through one current-ability pointer: StartAI or PlayAI sets it, Tick
 * advances the listed abilities and asks PlayAI again once it no longer plays, and Stop clears it.
 * Prepare has to come first, because the other steps read the list through the stored unit.
 */
#include "game/battle/units/UnitAI.h"

#include <algorithm>

#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitAbility.h"

namespace varnok {

std::span<const std::shared_ptr<UnitAbility>> UnitAI::Abilities() {
  const std::vector<std::shared_ptr<UnitAbility>>& list = unit_->abilities;
  if (list.size() > kKept) return list;
  if (keptFrom_ != list.data() || keptCount_ != list.size()) {
    keptFrom_ = list.data();
    keptCount_ = list.size();
    // Slots past the list's end become null, so the copy doesn't keep a removed ability alive.
    for (size_t i = 0; i < kKept; ++i) kept_[i] = i < list.size() ? list[i] : nullptr;
  }
  return {kept_.data(), keptCount_};
}

void UnitAI::Prepare(Unit* unit) {
  unit_ = unit;
  if (unit_->startAbility) unit_->startAbility->Prepare(unit_);
  for (const auto& ability : unit_->abilities)
    if (ability) ability->Prepare(unit_);
}

void UnitAI::StartAI() {
  if (unit_ == nullptr) return;
  if (unit_->startAbility) {
    currentAbility_ = unit_->startAbility.get();
    currentAbility_->Play();
  } else {
    PlayAI();
  }
}

void UnitAI::PlayAI() {
  if (unit_ == nullptr) return;
  for (const auto& ability : Abilities()) {
    if (ability && ability->IsAvail()) {
      currentAbility_ = ability.get();
      currentAbility_->Play();
      return;
    }
  }
  // Nothing available (a list without a closing wait): keep what there is and ask again
  // next frame.
}

void UnitAI::Tick(float dt) {
  if (unit_ == nullptr) return;
  if (stopDelay > 0) {
    stopDelay -= dt;
    if (stopDelay <= 0) PlayAI();
  }
  // Stop leaves this null, so the abilities' cooldowns stand still during the delay too.
  if (currentAbility_ == nullptr) return;
  for (const auto& ability : Abilities())
    if (ability) ability->Tick(dt);
  if (currentAbility_ != nullptr && !currentAbility_->IsPlay()) PlayAI();
}

void UnitAI::Stop(float delay) {
  if (currentAbility_ != nullptr) currentAbility_->Stop();
  currentAbility_ = nullptr;
  // The longer delay wins: with 2 seconds left, Stop(0.5) keeps 2 and Stop(3) makes it 3.
  stopDelay = std::max(stopDelay, delay);
}

}  // namespace varnok
