#pragma once
// One problem found while loading configuration: which file, where in it (a JSON pointer
// such as /levels/2/enemy, empty for the whole file), what was expected and what was there.
// Loading collects these instead of throwing so that every mistake is reported at once.
#include <string>

namespace engine {

struct AssetError {
  std::string file;
  std::string pointer;
  std::string expected;
  std::string found;

  // "perks/turret_1.json: /damage: expected a number, found "abc"". The pointer part is
  // left out for whole-file errors, the found part when nothing can be quoted.
  std::string ToString() const;

  bool operator==(const AssetError&) const = default;
};

}  // namespace engine
