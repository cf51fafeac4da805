#include "game/core/HelperFormat.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/log/Log.h"
#include "game/core/Saturate.h"

namespace varnok::Helper {

std::string FormatTime(std::chrono::seconds ts) {
  const int64_t total = ts.count();
  const int64_t days = total / 86400;
  const int64_t hours = total / 3600 % 24;
  const int64_t minutes = total / 60 % 60;
  const int64_t seconds = total % 60;
  if (days > 0) return fmt::format("{}d:{}h", days, hours);
  if (hours <= 0) return fmt::format("{}m:{}s", minutes, seconds);
  return fmt::format("{}h:{}m", hours, minutes);
}

std::string AsTime(float time, std::string_view fStr) {
  const int s = SaturateToInt(time);
  const int minutes = s / 60;
  const int seconds = s % 60;
  const int milliseconds =
      SaturateToInt((static_cast<double>(time) - minutes * 60.0 - seconds) * 1000.0);
  try {
    return fmt::format(fmt::runtime(fStr), minutes, seconds, milliseconds);
  } catch (const fmt::format_error& error) {
    engine::LogError("AsTime: bad format \"{}\": {}", fStr, error.what());
    return std::string(fStr);
  }
}

int ToInt(std::string_view s, int defaultValue) {
  if (s.empty()) return defaultValue;
  std::string_view text = s;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range)
    throw std::out_of_range(fmt::format("\"{}\" is outside the int range", s));
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || (plus && text.front() == '-'))
    throw std::invalid_argument(fmt::format("\"{}\" is not an integer", s));
  return value;
}

int ToInt(const std::string* s, int defaultValue) { return s == nullptr ? 0 : ToInt(std::string_view(*s), defaultValue); }

}  // namespace varnok::Helper
