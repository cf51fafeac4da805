#pragma once
// The base of the id-carrying configuration records: unit and wave rows, imported spawn
// rows, and the item, set, rarity-cost and shop records of the other subsystems.
#include <string>

namespace varnok {

struct DataWithId {
  std::string Id;
};

// A record that also names the record it derives from; kept for the table import.
struct PartDataWithId : DataWithId {
  std::string BaseId;
};

}  // namespace varnok
