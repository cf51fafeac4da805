/*
 * Logs effect plays and tracks which effects are playing. Effect::Play calls Record, which appends
 * to a bounded history, raises a running total and lists the effect as live. Stopping an effect
 * doesn't notify the recorder; LiveEffects drops ended entries when it is next called, with the
 * effect's listed_ flag keeping the two sides in agreement.
 */
#include "engine/fx/EffectRecorder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Effect.h"

namespace engine {

EffectRecorder* EffectRecorder::Get() {
  Engine* engine = Engine::Current();
  return engine ? &engine->Service<EffectRecorder>() : nullptr;
}

void EffectRecorder::Record(Effect& effect, int emitted) {
  EffectRecord r;
  r.type = std::string(effect.TypeName());
  r.path = effect.gameObject() ? effect.gameObject()->Path() : std::string();
  r.position = effect.transform() ? effect.transform()->position() : Vector3::zero();
  r.frame = engine_.time().frameCount;
  r.emitted = emitted;
  // Counted before the move below empties r.type.
  ++totals_[r.type];
  records_.push_back(std::move(r));
  while (records_.size() > capacity_) records_.pop_front();

  // An effect replayed before the next sweep is still listed, so it isn't added twice.
  if (effect.isPlaying() && !effect.listed_) {
    effect.listed_ = true;
    live_.emplace_back(&effect);
  }
}

size_t EffectRecorder::Count(std::string_view type) const {
  return static_cast<size_t>(std::count_if(records_.begin(), records_.end(),
                                           [&](const EffectRecord& r) { return r.type == type; }));
}

uint64_t EffectRecorder::Total(std::string_view type) const {
  auto it = totals_.find(type);
  return it != totals_.end() ? it->second : 0;
}

// The pointer holds until that record is dropped for capacity or cleared.
const EffectRecord* EffectRecorder::Last(std::string_view type) const {
  for (auto it = records_.rbegin(); it != records_.rend(); ++it)
    if (type.empty() || it->type == type) return &*it;
  return nullptr;
}

// The live list is kept, so playing effects go on being drawn.
void EffectRecorder::Clear() {
  records_.clear();
  totals_.clear();
}

void EffectRecorder::SetCapacity(size_t capacity) {
  // At least 1, so Record never drops the entry it just added.
  capacity_ = std::max<size_t>(capacity, 1);
  while (records_.size() > capacity_) records_.pop_front();
}

std::vector<Effect*> EffectRecorder::LiveEffects() {
  // Stopped and destroyed effects leave the list here rather than when they stop, so
  // stopping never searches it.
  std::vector<Effect*> out;
  out.reserve(live_.size());
  std::erase_if(live_, [&](const Ref<Effect>& ref) {
    Effect* e = ref.get();
    if (e != nullptr && e->isPlaying()) {
      out.push_back(e);
      return false;
    }
    // Lets a later Play list the effect again.
    if (e != nullptr) e->listed_ = false;
    return true;
  });
  return out;
}

}  // namespace engine
