#pragma once
// A rarity name in configuration is written as the plain id string ("rare"), not as an
// object around it.
#include <string>

#include "engine/assets/FieldCodec.h"
#include "game/items/EnumValue.h"

namespace engine {

template <>
struct FieldCodec<varnok::ItemRarityDataType> {
  static bool Read(const Json& json, varnok::ItemRarityDataType& out, ReadContext& ctx) {
    if (!json.is_string()) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    out.value = json.get<std::string>();
    return true;
  }
  static Json Write(const varnok::ItemRarityDataType& value, WriteContext&) { return value.value; }
  static std::string Expected() { return "a rarity id"; }
};

}  // namespace engine
