#pragma once
// An asset kept as JSON rather than read through a type description: object templates
// (scene hierarchies) are instantiated from their JSON by the template system each time,
// so there is nothing to read once at load. Raw assets are still assets: a field of type
// std::shared_ptr<RawAsset> takes {"$ref": path} to one, or an inline JSON object.
#include <string>

#include "engine/assets/Json.h"

namespace engine {

struct RawAsset {
  std::string path;  // empty for one written inline in another asset
  std::string type;  // its "$type", empty for an inline one without
  Json json;
};

}  // namespace engine
