#pragma once
// The small brain of a unit: plays the first available ability of the unit's list (its
// priority order) and chooses again whenever the current one is no longer playing. A hit
// or a stun stops it for a while; it resumes by itself when the delay runs out.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace varnok {

class Unit;
class UnitAbility;

class UnitAI {
 public:
  // Remembers the unit (which owns this AI) and prepares the start ability, then every
  // ability of the list in order.
  void Prepare(Unit* unit);
  // Plays the start ability if there is one, else chooses.
  void StartAI();
  // Delay countdown, then every ability's Tick (all of them), then a new choice when the
  // current one stopped playing.
  void Tick(float dt);
  // The first available ability becomes current and is played. When none is available the
  // current one is kept and the choice is tried again next frame.
  void PlayAI();
  // Stops the current ability; nothing plays until the longest delay asked runs out.
  void Stop(float delay);

  UnitAbility* currentAbility() const { return currentAbility_; }
  float stopDelay = 0;

 private:
  // The unit's abilities, from a copy kept in this AI while the list is short: the list's
  // own storage lies apart from the unit, and a crowd reading it every frame would miss
  // the cache once a unit. The copy is taken again whenever the list's size or storage
  // changes, and holds the abilities as the list does.
  std::span<const std::shared_ptr<UnitAbility>> Abilities();

  static constexpr size_t kKept = 4;
  Unit* unit_ = nullptr;  // the owner; this AI is one of its members
  UnitAbility* currentAbility_ = nullptr;
  const void* keptFrom_ = nullptr;  // the list's storage when the copy was taken
  size_t keptCount_ = 0;
  std::array<std::shared_ptr<UnitAbility>, kKept> kept_;
};

}  // namespace varnok
