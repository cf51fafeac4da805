/*
 * Evaluates keyframe curves and converts them to and from JSON. Evaluation finds the two keys
 * around a time by binary search and blends them with a cubic, which relies on the keys being
 * sorted by time: the constructor sorts them and AddKey inserts in place. The factory functions
 * differ only in the tangents they give their two keys, and the JSON reader builds its result
 * through the same sorting constructor.
 */
#include "engine/math/AnimationCurve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// One segment, s in 0..1 across a span of dt. Tangents are slopes per unit time, so they
// scale by dt in the unit-interval Hermite basis.
float Hermite(const Keyframe& k0, const Keyframe& k1, float t) {
  const float dt = k1.time - k0.time;
  // Guards the division by dt below.
  if (!(dt > 0)) return k1.value;
  // An infinite tangent marks a step: hold the left value up to the next key.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  const float s = (t - k0.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // The weights of the two values and two slopes. At s = 0 only h00 is 1 and at s = 1 only h01 is,
  // so the curve passes through both keys.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys at equal times keep the order they were given in, which decides the value on
  // each side of a jump.
  std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With both tangents equal to the chord's slope the cubic becomes a straight line: from (0, 0)
  // to (2, 4) the slope is 2, and t = 1 gives 0.5 + 2 - 0.5 = 2. Equal times would divide by zero,
  // so they get slope 0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  // Zero slopes make the ends flat: from 0 to 1, a quarter of the way gives 0.15625 and halfway
  // gives 0.5.
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
  // The upper bound puts a new key after existing ones with the same time, matching the
  // constructor's order.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey);
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (!(t > keys_.front().time)) return keys_.front().value;  // NaN time reads the start
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key after t ends the segment; it exists and is not the first key.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{t}, EarlierKey);
  return Hermite(*(next - 1), *next, t);
}

bool CurveFromJson(const nlohmann::json& json, AnimationCurve& out, std::string* error) {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array())
    return fail(fmt::format("expected a curve {{\"keys\": [[time, value, inTangent, outTangent], ...]}}, got {}",
                            json.dump()));
  // Extra members are refused, so a misspelt one is reported rather than ignored.
  for (const auto& [name, value] : json.items()) {
    if (name != "keys") return fail(fmt::format("unknown curve member \"{}\"", name));
  }
  std::vector<Keyframe> keys;
  const auto& list = json["keys"];
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    bool ok = entry.is_array() && entry.size() >= 2 && entry.size() <= 4;
    // Tangents left out stay 0: [1, 2] becomes time 1, value 2 and two flat slopes.
    float numbers[4] = {0, 0, 0, 0};
    for (size_t j = 0; ok && j < entry.size(); ++j) {
      ok = entry[j].is_number() && std::isfinite(entry[j].get<float>());
      if (ok) numbers[j] = entry[j].get<float>();
    }
    if (!ok)
      return fail(fmt::format("key {}: expected [time, value] or [time, value, inTangent, outTangent] "
                              "with finite numbers, got {}", i, entry.dump()));
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  out = AnimationCurve(std::move(keys));
  return true;
}

nlohmann::json CurveToJson(const AnimationCurve& curve) {
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& k : curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return {{"keys", std::move(keys)}};
}

}  // namespace engine
