#pragma once
// The one JSON type of the asset system. Member order is kept as written, because several
// configuration lists (ordered maps, perk lines, reward tables) mean something by order.
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
