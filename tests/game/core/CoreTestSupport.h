#pragma once
// Shared pieces of the core tests: type registration, loading assets from JSON text, and a
// generator that plays back chosen draws so exact edge draws (0, 1) can be tested.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "game/core/CoreTypes.h"

namespace varnok::test {

inline void RegisterTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreTypes();
}

using Files = std::vector<std::pair<std::string, std::string>>;

// Loads `files`; the test fails with the error report when loading does not succeed.
inline std::unique_ptr<engine::AssetDatabase> LoadAssets(const Files& files) {
  RegisterTypes();
  auto db = std::make_unique<engine::AssetDatabase>();
  EXPECT_TRUE(db->LoadFromMemory(files)) << db->ErrorReport();
  return db;
}

inline std::string LoadErrors(const Files& files) {
  RegisterTypes();
  engine::AssetDatabase db;
  db.LoadFromMemory(files);
  return db.ErrorReport();
}

// Returns the scripted draws in order; running out is a test bug.
struct ScriptedRandom {
  std::vector<float> draws;
  size_t next = 0;

  float value() {
    if (next >= draws.size()) throw std::logic_error("ScriptedRandom ran out of draws");
    return draws[next++];
  }
  float Range(float min, float max) { return min + (max - min) * value(); }
  int Range(int min, int max) {
    if (max <= min) return min;
    const int r = min + static_cast<int>(value() * static_cast<float>(max - min));
    return r < max ? r : max - 1;
  }
};

}  // namespace varnok::test
