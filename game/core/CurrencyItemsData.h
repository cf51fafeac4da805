#pragma once
// Currency amounts as configuration writes them: a price, a start purse, a reward. Entries
// keep their order, and one id may appear more than once (its counts then add up).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

struct CurrencyItemData {
  std::string id;
  int count = 0;

  // "<sprite index=3>25": the currency's inline icon, then the count.
  std::string ToString() const;
  bool operator==(const CurrencyItemData&) const = default;
};

struct CurrencyItemsData {
  std::vector<CurrencyItemData> values;

  CurrencyItemsData() = default;
  explicit CurrencyItemsData(CurrencyItemData one) : values{std::move(one)} {}
  explicit CurrencyItemsData(std::vector<CurrencyItemData> entries) : values(std::move(entries)) {}
  CurrencyItemsData(std::initializer_list<CurrencyItemData> entries) : values(entries) {}

  const std::vector<CurrencyItemData>& Values() const { return values; }
  // The ids in entry order, repeats included.
  std::vector<std::string> Currencies() const;
  // The count of the first entry with that id; 0 when none.
  int GetValue(std::string_view name) const;
  bool IsEmpty() const { return values.empty(); }
  // Each entry's text followed by one blank.
  std::string ToString() const;

  bool operator==(const CurrencyItemsData&) const = default;
};

}  // namespace varnok
