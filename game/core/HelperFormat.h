#pragma once
// Texts for timers and counters, and lenient integer parsing for configuration cells.
#include <chrono>
#include <string>
#include <string_view>

namespace varnok::Helper {

// The engine's time texts (engine/ui/text/NumberFormat.h) under the names the game calls
// them by; one implementation serves the screens, the shop and these.

// "1d:3h" when the span has days, else "4m:9s" when it has no hours, else "2h:5m": the
// span's own components (hours 0-23, minutes and seconds 0-59), without leading zeros.
std::string FormatTime(std::chrono::seconds ts);
template <class Rep, class Period>
std::string FormatTime(std::chrono::duration<Rep, Period> ts) {
  return FormatTime(std::chrono::duration_cast<std::chrono::seconds>(ts));
}

// Fills the composite format `fStr` with {0} = whole minutes, {1} = the seconds past them
// and {2} = the milliseconds past those, of `time` seconds truncated:
// AsTime(125.5f, "{0:00}:{1:00}") is "02:05". A malformed item is logged and kept as written.
std::string AsTime(float time, std::string_view fStr);

// The empty text gives `defaultValue`; anything else must be a decimal integer, optionally
// signed and surrounded by blanks (std::invalid_argument when it is not, std::out_of_range
// beyond the int range).
int ToInt(std::string_view s, int defaultValue);
// An absent text gives 0.
int ToInt(const std::string* s, int defaultValue);

}  // namespace varnok::Helper
