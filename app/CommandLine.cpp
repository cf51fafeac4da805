#include "app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace varnok::app {

namespace {

// The whole text as a T; nothing when it is not one or does not fit. A leading '+' is
// allowed, as people write it.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

CLI::Validator PositiveNumber(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) -> std::string {
        const std::optional<double> value = ParseWhole<double>(text);
        // from_chars reads "nan" and "inf" too: a frame time or a step rate of those would
        // stop every clock.
        if (value && std::isfinite(*value) && *value > 0) {
          if (*value <= std::numeric_limits<float>::max()) return {};
          return fmt::format("\"{}\" is too large a number of {}", text, what);
        }
        return fmt::format("expected a number of {} above 0, got \"{}\"", what, text);
      },
      "NUMBER > 0");
}

CLI::Validator WholeNumber(long long min, long long max) {
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        const std::optional<long long> value = ParseWhole<long long>(text);
        if (value && *value >= min && *value <= max) return {};
        if (max == std::numeric_limits<int>::max())
          return fmt::format("expected a whole number of {} or more, got \"{}\"", min, text);
        return fmt::format("expected a whole number from {} to {}, got \"{}\"", min, max, text);
      },
      "INTEGER");
}

std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv) {
  try {
    cli.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // Prints the help, or the error with a hint to --help.
    const int code = cli.exit(error);
    return code == 0 ? 0 : 2;
  }
}

}  // namespace varnok::app
