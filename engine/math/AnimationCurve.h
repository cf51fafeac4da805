#pragma once
// A keyframe curve: cubic Hermite segments between keys shaped by each key's tangents,
// held flat at the first and last key's value outside their range. Used for tween shapes,
// spawn pacing and other tunable one-dimensional functions in the assets.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per unit of time) arriving at and leaving the key.
  float inTangent = 0;
  float outTangent = 0;

  constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys may come in any order; they are kept sorted by time (equal times keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line through (t0, v0) and (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);
  // Flat at both ends, an S between.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // 0 for an empty curve, the key's value for a single key.
  float Evaluate(float t) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Inserts in time order and returns the key's index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

// JSON form: {"keys": [[time, value, inTangent, outTangent], ...]}; the tangents may be
// left out and default to 0. On failure leaves `out` alone and, if given, sets `error`.
bool CurveFromJson(const nlohmann::json& json, AnimationCurve& out, std::string* error);
nlohmann::json CurveToJson(const AnimationCurve& curve);

}  // namespace engine
