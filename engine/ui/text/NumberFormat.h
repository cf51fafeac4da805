#pragma once
// Number and time texts the way the game's screens write them, following .NET's rules so
// the formats in configuration ("F1", "N0", "{0:00}:{1:00}", "+{0}") mean what their
// authors expect. Rounding is half away from zero on the exact binary value, so 2.5 "F0"
// is "3" but 1.005 "F2" is "1.00" (1.005 is stored slightly below the midpoint). Culture:
// '.' decimal point, ',' groups of three, "%" right after the number, '-' for negatives.
// A negative value that rounds to zero keeps its sign ("-0", "-0.00"), as .NET does.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// "F<decimals>": fixed point, no groups.
std::string FormatFixed(double value, int decimals);
// "N<decimals>": fixed point with thousands groups, "1,234,567".
std::string FormatThousands(double value, int decimals);
// "P<decimals>": the value times 100 with a percent sign, 0.125 "P1" is "12.5%".
std::string FormatPercent(double value, int decimals);
// The default text of a number (ToString() with no format): the shortest digits that read
// back as the same value, scientific from 1E+15 (float: 1E+07) and below 1E-04.
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);
// "D<digits>": an integer padded with zeros to at least `minDigits` digits.
std::string FormatInteger(std::int64_t value, int minDigits = 1);

// One argument of a composite format. Floats are kept apart from doubles because their
// default text is the shortest that reads back as a float ("0.1", not "0.100000001").
class FormatArg {
 public:
  FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}
  FormatArg(char value) : value_(std::string(1, value)) {}
  FormatArg(int value) : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(long value) : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(long long value) : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(unsigned value) : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(unsigned long value) : value_(static_cast<std::uint64_t>(value)) {}
  FormatArg(unsigned long long value) : value_(static_cast<std::uint64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(std::string value) : value_(std::move(value)) {}

  // The argument written with a format string: a standard one ("F2", "N0", "P1", "D2",
  // "G", "R", "X") or a custom picture ("00", "0.0#", "#,0", "0%"); empty is the default.
  // Text ignores the format.
  std::string Format(std::string_view format) const;

 private:
  std::variant<std::int64_t, std::uint64_t, float, double, std::string> value_;
};

// Fills a composite format: "{0}", "{1:F1}", "{0,5}" (right-aligned in 5), "{0,-5:N0}";
// "{{" and "}}" write single braces. An item whose argument is missing, or a stray brace,
// is kept as written and a warning is logged, so a bad configuration text still shows.
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args);
template <class... A>
std::string FormatComposite(std::string_view format, const A&... args) {
  return FormatComposite(format, std::initializer_list<FormatArg>{FormatArg(args)...});
}

// A duration as the short texts of the shop and adverts: "1d:3h" when a day or more,
// "4m:9s" under an hour, "2h:5m" otherwise; the components of the span (hours 0-23,
// minutes and seconds 0-59) without leading zeros. Whole 100 ns ticks, truncated.
std::string FormatTime(double totalSeconds);
// `format` filled with {0} = whole minutes, {1} = the remaining whole seconds and {2} = the
// milliseconds of `seconds` (all truncated): 125.5 with "{0:00}:{1:00}" is "02:05".
std::string AsTime(float seconds, std::string_view format);

}  // namespace engine
