#pragma once
// Standing still for one cooldown with an optional animation: always available, so it
// closes every ability list and the AI always has something to play.
#include <string>

#include "game/battle/units/UnitAbility.h"

namespace varnok {

class UnitAbility_Wait : public UnitAbility {
 public:
  std::string animation;

  bool IsAvail() override { return true; }
  bool IsPlay() override { return cooldownLeft > 0; }
  void Play() override;
};

}  // namespace varnok
