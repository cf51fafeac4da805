#pragma once
// Named layers for scene objects and the bit masks that select them in ray casts, overlap
// queries and the collision matrix. The names are process-wide: the game registers its
// own beside the built-in ones, and an object's layer is just the index.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Layers {
 public:
  // A mask has one bit per layer.
  static constexpr int kCount = 32;

  // The index of a registered layer; -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty when the index is out of range or unused.
  static std::string LayerToName(int layer);
  // The index of `name`, registering it in the first free slot when new. -1 for an empty
  // name or when all slots are taken.
  static int Register(std::string_view name);
};

struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  // The layers of the given names; an unknown name is logged and adds nothing, so a typo
  // shows up instead of silently matching nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static LayerMask GetMask(const std::vector<std::string>& names);
  static constexpr LayerMask Everything() { return LayerMask(~uint32_t{0}); }
  static constexpr LayerMask Nothing() { return LayerMask(0); }
  // The mask of one layer index; empty for an index outside 0..31.
  static constexpr LayerMask Of(int layer) {
    return layer >= 0 && layer < Layers::kCount ? LayerMask(uint32_t{1} << layer) : LayerMask();
  }

  constexpr bool Contains(int layer) const { return (Of(layer).value & value) != 0; }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
