/*
 * Holds one process-wide table of layer names in which the position is the layer index and an
 * empty string marks a free slot. Lookups, registration and mask building all go through it, and
 * no code here frees a slot, so an index stays valid once given out.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {

namespace {

// The built-in layers every scene template may name.
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    const char* builtIn[] = {"Default", "Tower", "FireLine", "Ground", "UI", "Enemy", "Projectile"};
    // The order fixes the indices: "Default" is 0 and "Projectile" 6, so the first name the game
    // registers gets 7.
    for (size_t i = 0; i < std::size(builtIn); ++i) n[i] = builtIn[i];
    return n;
  }();
  return names;
}

template <class Range>
LayerMask MaskOf(const Range& names) {
  LayerMask mask;
  for (const auto& name : names) {
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) {
      LogWarning("LayerMask::GetMask: no layer named \"{}\"", std::string_view(name));
      continue;
    }
    // "Tower" and "Ground" are layers 1 and 3, so together they give 2 | 8 = 10.
    mask = mask | LayerMask::Of(layer);
  }
  return mask;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Without this an empty name would match the first free slot and look like a real layer.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[layer];
}

int Layers::Register(std::string_view name) {
  if (name.empty()) return -1;
  if (const int existing = NameToLayer(name); existing >= 0) return existing;
  auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    if (names[i].empty()) {
      names[i] = std::string(name);
      return i;
    }
  }
  LogError("Layers::Register(\"{}\"): all {} layers are taken", name, kCount);
  return -1;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }
LayerMask LayerMask::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }

}  // namespace engine
