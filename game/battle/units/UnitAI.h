#pragma once
// The small brain of a unit: plays the first available ability of the unit's list (its
// priority order) and chooses again whenever the current one is no longer playing. A hit
// or a stun stops it for a while; it resumes by itself when the delay runs out.
#include <memory>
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
  Unit* unit_ = nullptr;  // the owner; this AI is one of its members
  UnitAbility* currentAbility_ = nullptr;
};

}  // namespace varnok
