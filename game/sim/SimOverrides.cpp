/*
 * Turns override text such as STAT=VALUE into edits of a list of upgrade rows or of hero stats.
 * Both entry points split the text at its first '=', look the name up among the known stats and
 * parse the number strictly. The list is touched only after these checks pass, so text that is
 * rejected throws and leaves it as it was.
 */
#include "game/sim/SimOverrides.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace varnok {
namespace {

// The whole text as one number, nothing before or after it.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no leading plus sign, and it reports an out-of-range
  // number as an error. "4x" parses as 4 but stops at the x, short of the end, so it is refused.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

// The stat a configuration file names so; Unknown for any other text.
StatType StatNamed(std::string_view name) {
  for (StatType type : kAllStatTypes)
    if (name == StatTypeName(type)) return type;
  return StatType::Unknown;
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

  const StatType type = StatNamed(name);
  if (type == StatType::Unknown) fail("names no stat");
  int level = 0;
  if (!ParseNumber(rest, level)) fail("has no whole level");
  float share = 1;
  // Written as a negated range so that NaN, which from_chars can read into a float, fails too:
  // comparisons with NaN are false.
  if (hasShare && (!ParseNumber(shareText, share) || !(share >= 0 && share <= 1)))
    fail("has no share from 0 to 1");

  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    if (row->StatType == type) {
      row->value = level;
      // Without a share in the text the row keeps its own: "BonusDamage=4" on a row with 0.6
      // leaves 0.6.
      if (hasShare) row->priceMod = share;
      return;
    }
  rows.push_back({type, level, share});
}

void ApplyHeroStatOverride(std::vector<StatData>& stats, std::string_view text) {
  const auto fail = [&](const char* what) {
    throw std::invalid_argument(fmt::format("the hero stat \"{}\" {}: write STAT=VALUE", text, what));
  };
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) fail("has no value");
  const StatType type = StatNamed(text.substr(0, equals));
  if (type == StatType::Unknown) fail("names no stat");
  float value = 0;
  if (!ParseNumber(text.substr(equals + 1), value) || !std::isfinite(value)) fail("has no number");
  // Duplicates go as well, and the new entry lands at the end, so the order of the list can
  // change.
  std::erase_if(stats, [&](const StatData& data) { return data.type == type; });
  if (value != 0) stats.push_back({type, value});
}

}  // namespace varnok
