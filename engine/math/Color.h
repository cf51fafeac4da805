#pragma once
// Linear RGBA colour with float channels in 0..1, and its one JSON form: `[r, g, b]`,
// `[r, g, b, a]`, or the hex strings "#RRGGBB" / "#RRGGBBAA" that artists copy from tools.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Channel-wise product, the way a tint multiplies a sprite's colour.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }

  // t is clamped to 0..1.
  static Color Lerp(Color from, Color to, float t);
  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }

  // "RRGGBBAA" in upper-case hex without the '#', each channel clamped and rounded to a byte,
  // ready for a `<color=#...>` text tag.
  std::string ToHtmlRGBA() const;
};

constexpr Color operator*(float s, Color c) { return c * s; }

// Reads either JSON form; on failure leaves `out` alone and, if given, sets `error` to
// what was expected.
bool ColorFromJson(const nlohmann::json& json, Color& out, std::string* error);
// Always writes the lossless array form [r, g, b, a].
nlohmann::json ColorToJson(const Color& color);

}  // namespace engine
