/*
 * Turns times into text by handing them to the engine's formatters, and parses integers strictly
 * with its own trimming, sign and range checks.
 */
#include "game/core/HelperFormat.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/ui/text/NumberFormat.h"

namespace varnok::Helper {

std::string FormatTime(std::chrono::seconds ts) { return engine::FormatTime(static_cast<double>(ts.count())); }

std::string AsTime(float time, std::string_view fStr) { return engine::AsTime(time, fStr); }

int ToInt(std::string_view s, int defaultValue) {
  // Tests the text before trimming, so blanks alone do not count as empty: they get past here and
  // throw below.
  if (s.empty()) return defaultValue;
  std::string_view text = s;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars accepts a minus but no plus, so the plus is removed by hand; "+-5" would then
  // parse as -5, which the check on `plus` below rejects.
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
