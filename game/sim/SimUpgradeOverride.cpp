/*
 * Reads one start-upgrade text, STAT=LEVEL with an optional :SHARE, and writes it into a list of
 * upgrade rows. The text is cut at the first '=' and then at the first ':' after it, and the parts
 * are checked before the rows change, so a text that throws leaves them untouched.
 */
#include "game/sim/SimUpgradeOverride.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace varnok {
namespace {

// The whole text as one number, nothing before or after it.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Both tests are needed: the error code catches text that starts with no number or overflows,
  // the end test catches leftovers such as the ".5" of a level "4.5".
  return error == std::errc() && stop == end;
}

}  // namespace

void ApplyUpgradeOverride(std::vector<SimUpgrades>& rows, std::string_view text) {
  const auto fail = [&](const char* what) {
    throw std::invalid_argument(fmt::format("the upgrade \"{}\" {}: write STAT=LEVEL or STAT=LEVEL:SHARE", text, what));
  };
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) fail("has no level");
  const std::string_view name = text.substr(0, equals);
  std::string_view rest = text.substr(equals + 1);
  std::string_view shareText;
  const size_t colon = rest.find(':');
  const bool hasShare = colon != std::string_view::npos;
  if (hasShare) {
    shareText = rest.substr(colon + 1);
    rest = rest.substr(0, colon);
  }

  StatType type = StatType::Unknown;
  for (StatType candidate : kAllStatTypes)
    if (name == StatTypeName(candidate)) type = candidate;
  if (type == StatType::Unknown) fail("names no stat");
  int level = 0;
  if (!ParseNumber(rest, level)) fail("has no whole level");
  float share = 1;
  // An empty share, as in "Range=2:", fails to parse and is refused instead of falling back to 1.
  if (hasShare && (!ParseNumber(shareText, share) || !(share >= 0 && share <= 1)))
    fail("has no share from 0 to 1");

  // Walks backwards, so of several rows for one stat the earlier ones stay as they are.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    if (row->StatType == type) {
      row->value = level;
      if (hasShare) row->priceMod = share;
      return;
    }
  rows.push_back({type, level, share});
}

}  // namespace varnok
