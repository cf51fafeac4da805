#pragma once
// Keeps the last plays of every effect (type, object path, position, frame), so headless
// tests and runs can check that an effect was shown, and the list of playing effects the
// window draws each frame. One per engine.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Effect;

struct EffectRecord {
  std::string type;
  std::string path;
  Vector3 position;
  uint64_t frame = 0;
  int emitted = 0;  // 0 for a play; the particle count of a burst
};

class EffectRecorder : public EngineService {
 public:
  static constexpr size_t kDefaultCapacity = 1024;

  explicit EffectRecorder(Engine& engine) : engine_(engine) {}
  // The current engine's recorder, made on first use; null when no engine runs.
  static EffectRecorder* Get();

  void Record(Effect& effect, int emitted = 0);

  // Oldest first; at most `capacity` entries, older ones dropped.
  const std::deque<EffectRecord>& records() const { return records_; }
  // Records of `type` still kept (plays and bursts).
  size_t Count(std::string_view type) const;
  // Records of `type` since the last Clear, including those dropped for capacity.
  uint64_t Total(std::string_view type) const;
  // The newest record of `type` (of any type when empty); null when there is none.
  const EffectRecord* Last(std::string_view type = {}) const;
  void Clear();
  void SetCapacity(size_t capacity);
  size_t capacity() const { return capacity_; }

  // The effects playing now, in the order they started; valid within the frame.
  std::vector<Effect*> LiveEffects();

 private:
  Engine& engine_;
  size_t capacity_ = kDefaultCapacity;
  std::deque<EffectRecord> records_;
  std::map<std::string, uint64_t, std::less<>> totals_;
  std::vector<Ref<Effect>> live_;  // may hold stopped or dead entries until the next listing
};

}  // namespace engine
