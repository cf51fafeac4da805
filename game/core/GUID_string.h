#pragma once
// A text identifier that scene objects carry as data.
#include <string>

namespace varnok {

struct GUID_string {
  std::string guid;

  const std::string& ToString() const { return guid; }
  bool operator==(const GUID_string&) const = default;
};

}  // namespace varnok
