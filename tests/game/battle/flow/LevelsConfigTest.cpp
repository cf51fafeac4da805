// The level list and the levels' own tables: every level template in play order needs the
// record its battle reads its waves and spawn tables from, and its strength windows must
// hold the whole battle clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/templates/Template.h"
#include "tests/game/battle/flow/FlowTestSupport.h"

namespace varnok::test {
namespace {

TEST(LevelsConfig, ALevelTemplateNamedAsNoRecordIsALoadError) {
  RegisterAllTypes();
  const auto level = [](const std::string& name) {
    return R"({"$type": "Template", "name": ")" + name + R"(", "components": [{"$type": "Level"}]})";
  };
  const struct {
    const char* name;     // the second level template's name
    const char* records;  // the list's records
    bool loads;
  } cases[] = {
      {"B", R"([{"LevelName": "A"}, {"LevelName": "B"}])", true},
      {"C", R"([{"LevelName": "A"}, {"LevelName": "B"}])", false},
      {"b", R"([{"LevelName": "A"}, {"LevelName": "B"}])", false},
      {"", R"([{"LevelName": "A"}, {"LevelName": "B"}])", false},
      {"A", R"([{"LevelName": "A"}])", true},  // two templates may share one record
  };
  for (const auto& c : cases) {
    engine::AssetDatabase db;
    const std::string config = std::string(R"({"$type": "LevelsConfig", "Levels": )") + c.records +
                               R"(, "LevelTemplates": [{"$ref": "levels/a"}, {"$ref": "levels/b"}],
                                   "TrialLevelTemplate": {"$ref": "levels/trial"}})";
    db.LoadFromMemory({{"levels/a", level("A")}, {"levels/b", level(c.name)}, {"levels/trial", level("Trial")},
                       {"levels", config}});
    if (c.loads) {
      EXPECT_TRUE(db.Ok()) << c.name << " " << c.records << "\n" << db.ErrorReport();
    } else {
      EXPECT_NE(db.ErrorReport().find("levels.json: /LevelTemplates/1"), std::string::npos)
          << c.name << " " << c.records << "\n" << db.ErrorReport();
      EXPECT_EQ(db.ErrorReport().find("/LevelTemplates/0"), std::string::npos) << db.ErrorReport();
    }
  }
}

TEST(LevelsConfig, SpawnMultiplierWindowsWithAGapBeforeTheirEndAreALoadError) {
  RegisterAllTypes();
  const struct {
    const char* windows;  // min, max pairs of the level's spawnMults
    const char* pointer;  // empty: loads cleanly
  } cases[] = {
      {"[0, 25], [25, 50], [50, 100000]", ""},
      {"[50, 100000], [0, 25], [25, 50]", ""},  // the order they are written in does not matter
      {"[0, 40], [25, 50]", ""},                // overlapping
      {"[0, 0.5], [50, 100000]", "/spawnMults/1/time/min"},
      {"[0, 25], [25, 50], [50, 0.5]", "/spawnMults/2/time"},
      {"[5, 100000]", "/spawnMults/0/time/min"},
  };
  for (const auto& c : cases) {
    std::string mults;
    const std::string pairs = std::string("[") + c.windows + "]";
    for (const auto& window : engine::Json::parse(pairs)) {
      mults += std::string(mults.empty() ? "" : ", ") + R"({"time": {"min": )" + window[0].dump() +
               R"(, "max": )" + window[1].dump() + R"(}, "statMult": 1.5})";
    }
    engine::AssetDatabase db;
    ASSERT_TRUE(db.LoadFromMemory({{"levels/a", R"({"$type": "Template", "name": "A", "components": [
                                                   {"$type": "Level", "spawnMults": [)" + mults + "]}]}"}}))
        << db.ErrorReport();
    std::string report;
    for (const engine::AssetError& e : engine::ValidateTemplates(db)) report += e.ToString() + "\n";
    if (*c.pointer == '\0') {
      EXPECT_EQ(report, "") << c.windows;
    } else {
      EXPECT_NE(report.find(std::string("levels/a.json: /components/0") + c.pointer), std::string::npos)
          << c.windows << "\n" << report;
    }
  }
}

}  // namespace
}  // namespace varnok::test
