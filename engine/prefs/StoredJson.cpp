#include "engine/prefs/StoredJson.h"

#include <fmt/format.h>

namespace engine {

using Json = nlohmann::ordered_json;

std::optional<Json> ParseStoredJson(std::string_view text, std::string* error) {
  // The parser itself walks the text with a stack of its own; only the value it builds
  // could be too deep. A refused level is left out of that value as it is met, so nothing
  // deeper than the limit is ever built, and the whole document is then refused.
  bool tooDeep = false;
  const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxStoredJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    Json value = Json::parse(text.begin(), text.end(), limitDepth);
    if (!tooDeep) return value;
  } catch (const Json::exception& e) {
    if (!tooDeep) {
      if (error) *error = e.what();
      return std::nullopt;
    }
  }
  if (error) *error = fmt::format("nested deeper than {} levels", kMaxStoredJsonDepth);
  return std::nullopt;
}

}  // namespace engine
