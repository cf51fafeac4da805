/*
 * Keeps an event's properties as a list searched by name and turns single values or whole property
 * maps into JSON. The map conversion sends each entry through the single-value one, which picks a
 * rule by the type the variant holds.
 */
#include "game/services/AnalyticsValue.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace varnok {

AnalyticsData& AnalyticsData::Add(std::string name, AnalyticsValue value) {
  for (auto& [key, existing] : entries_) {
    if (key == name) {
      // Replacing keeps the property's position: adding a, b and then a again leaves the order a,
      // b.
      existing = std::move(value);
      return *this;
    }
  }
  entries_.emplace_back(std::move(name), std::move(value));
  return *this;
}

// The pointer refers into the list, so an Add that appends may invalidate it.
const AnalyticsValue* AnalyticsData::Find(const std::string& name) const {
  for (const auto& [key, value] : entries_)
    if (key == name) return &value;
  return nullptr;
}

namespace {

engine::Json FloatJson(float value) {
  // JSON has no NaN or infinity, so both become null here and in DoubleJson.
  if (!std::isfinite(value)) return engine::Json();
  // fmt prints the shortest text that reads back as this float; reading that text as a
  // double keeps the float-to-double widening noise out of the output.
  return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

engine::Json DoubleJson(double value) { return std::isfinite(value) ? engine::Json(value) : engine::Json(); }

}  // namespace

engine::Json ToJson(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> engine::Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) return engine::Json();
        else if constexpr (std::is_same_v<V, float>) return FloatJson(v);
        else if constexpr (std::is_same_v<V, double>) return DoubleJson(v);
        else return engine::Json(v);
      },
      value);
}

engine::Json ToJson(const AnalyticsData& data) {
  engine::Json json = engine::Json::object();
  for (const auto& [name, value] : data.entries()) json[name] = ToJson(value);
  return json;
}

}  // namespace varnok
