#pragma once
// The values that analytics events and user properties carry, and the property map of an
// event. The map keeps its properties in the order they were added, because the services
// receive them in that order and the JSON text lists them so.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/Json.h"

namespace varnok {

// std::monostate is "no value": a user property without one is not set.
using AnalyticsValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

class AnalyticsData {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsData() = default;
  AnalyticsData(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Appends a property; a name that is already present is replaced in place.
  AnalyticsData& Add(std::string name, AnalyticsValue value);

  const AnalyticsValue* Find(const std::string& name) const;
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  bool operator==(const AnalyticsData&) const = default;

 private:
  std::vector<Entry> entries_;
};

// Integers and doubles as JSON numbers, floats in their shortest decimal form (0.1, not
// 0.10000000149011612), texts as strings, no value as null.
engine::Json ToJson(const AnalyticsValue& value);
// A JSON object with the properties in map order.
engine::Json ToJson(const AnalyticsData& data);

}  // namespace varnok
