#pragma once
// A particle system as the game sets it up: a rate of emission while playing, the size and
// colour particles start with, and bursts. The base colour is the particles' start colour.
#include <cstdint>

#include "engine/fx/Effect.h"

namespace engine {

class ParticleEffect : public Effect {
 public:
  float emissionRate = 10;  // particles per second while playing
  float startSize = 1;
  float startLifetime = 1;  // seconds a particle lives
  float startSpeed = 1;

  Color startColor() const { return color; }
  void SetStartColor(Color c) { color = c; }

  // A burst of `count` particles now, playing or not; recorded as one entry.
  void Emit(int count);
  // Every particle given off since the object was made: bursts and the emission rate.
  uint64_t emittedCount() const { return emitted_; }

  std::string_view TypeName() const override { return "ParticleEffect"; }

 protected:
  void Tick(float dt) override;

 private:
  uint64_t emitted_ = 0;
  float emissionCarry_ = 0;  // the fraction of a particle owed by the emission rate
};

}  // namespace engine
