/*
 * Reads colours from JSON, as number arrays or hex strings, and writes them back as arrays or hex
 * text. ColorFromJson picks the parser by JSON type, and any other type fails. Both parsers fill
 * local channels and assign the result only once every channel is valid, so a failure leaves the
 * caller's colour unchanged.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr const char* kExpected =
    "a colour: [r, g, b] or [r, g, b, a] with numbers in 0..1, or \"#RRGGBB\" / \"#RRGGBBAA\"";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 1, so a colour without one is opaque.
  float channels[4] = {0, 0, 0, 1};
  // Runs three times for 7 characters and four times for 9. "#FF8000" gives 255, 128 and 0, so
  // about 1, 0.502 and 0.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]);
    const int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ParseArray(const nlohmann::json& json, Color& out) {
  if (json.size() != 3 && json.size() != 4) return false;
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number()) return false;
    const float v = json[i].get<float>();
    // Written as a negated range so that NaN is refused too.
    if (!(v >= 0.0f && v <= 1.0f)) return false;
    channels[i] = v;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Clamps first, so channels outside 0..1 still fit two hex digits; 0.2 gives 51, printed as 33.
int ToByte(float channel) { return Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f); }

}  // namespace

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

std::string Color::ToHtmlRGBA() const {
  // There is no leading '#', which ParseHex requires.
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

bool ColorFromJson(const nlohmann::json& json, Color& out, std::string* error) {
  bool ok = false;
  if (json.is_array()) ok = ParseArray(json, out);
  else if (json.is_string()) ok = ParseHex(json.get<std::string>(), out);
  if (!ok && error) *error = fmt::format("expected {}, got {}", kExpected, json.dump());
  return ok;
}

nlohmann::json ColorToJson(const Color& color) {
  return nlohmann::json::array({color.r, color.g, color.b, color.a});
}

}  // namespace engine
