/*
 * Counts the particles given off: bursts are added at once, while the steady rate adds whole
 * particles per tick and carries the rest.
 */
#include "engine/fx/ParticleEffect.h"

#include <cmath>

#include "engine/fx/EffectRecorder.h"

namespace engine {

void ParticleEffect::Emit(int count) {
  if (count <= 0) return;
  emitted_ += static_cast<uint64_t>(count);
  if (EffectRecorder* recorder = EffectRecorder::Get()) recorder->Record(*this, count);
}

void ParticleEffect::Tick(float dt) {
  if (!(emissionRate > 0) || !(dt > 0)) return;
  // At rate 10 and dt 0.25 the carry becomes 2.5: two are counted and 0.5 waits.
  emissionCarry_ += emissionRate * dt;
  const float whole = std::floor(emissionCarry_);
  emitted_ += static_cast<uint64_t>(whole);
  emissionCarry_ -= whole;
}

}  // namespace engine
