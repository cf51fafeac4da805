// The units' looks as the game ships them: a name written on a unit must stay readable
// against the unit's own colour from above.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

namespace varnok::test {
namespace {

namespace fs = std::filesystem;

// Relative luminance and contrast ratio as accessibility guidelines define them.
float Luminance(engine::Color c) {
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color ColorOf(const nlohmann::json& look, const char* field, engine::Color fallback) {
  engine::Color color = fallback;
  if (look.contains(field)) {
    EXPECT_TRUE(engine::ColorFromJson(look[field], color, nullptr)) << field;
  }
  return color;
}

// Calls `check` with every labelled look of the template and the path of its node.
template <class Check>
void ForEachLabel(const nlohmann::json& node, const std::string& path, const Check& check) {
  const std::string here = path + "/" + node.value("name", std::string("?"));
  for (const nlohmann::json& component : node.value("components", nlohmann::json::array()))
    if (component.value("$type", std::string()) == "Look" && !component.value("label", std::string()).empty())
      check(component, here);
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) ForEachLabel(child, here, check);
}

TEST(UnitLooksTest, EveryUnitsLabelStandsOutFromItsColour) {
  // The large-text threshold: labels are a good part of a unit's height.
  constexpr float kReadable = 3.0f;
  int labels = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(fs::path(VARNOK_ASSETS_DIR) / "units")) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    const nlohmann::json json = nlohmann::json::parse(in);
    ForEachLabel(json, file.path().filename().string(), [&](const nlohmann::json& look, const std::string& where) {
      ++labels;
      const float contrast = Contrast(ColorOf(look, "color", engine::Color::white()),
                                      ColorOf(look, "labelColor", engine::Color::white()));
      EXPECT_GE(contrast, kReadable) << where << " writes \"" << look["label"].get<std::string>() << "\"";
    });
  }
  EXPECT_GT(labels, 0) << "no labelled looks found under units/";
}

}  // namespace
}  // namespace varnok::test
