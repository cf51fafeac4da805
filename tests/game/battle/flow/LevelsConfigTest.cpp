// The level list and the levels' own tables: every level template in play order needs the
// record its battle reads its waves and spawn tables from, and its strength windows must
// hold every moment its counts let an enemy spawn.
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

// Rows of (min, max, n): spawn multiplier windows when n is absent, count rows otherwise.
std::string Rows(const char* pairs, bool counts) {
  std::string rows;
  for (const auto& row : engine::Json::parse(std::string("[") + pairs + "]")) {
    rows += std::string(rows.empty() ? "" : ", ") + R"({"time": {"min": )" + row[0].dump() + R"(, "max": )" +
            row[1].dump() + "}, " + (counts ? R"("count": )" + row[2].dump() : std::string(R"("statMult": 1.5)")) + "}";
  }
  return "[" + rows + "]";
}

// Enemies take their strength from the window that holds the battle clock: every moment the
// count rows let an enemy spawn needs one, whether the rows are the record's or the
// template's own. Moments when no enemy may spawn need none.
TEST(LevelsConfig, EveryMomentTheCountsLetAnEnemySpawnNeedsAStrengthWindow) {
  RegisterAllTypes();
  const struct {
    const char* windows;  // min, max of the template's spawnMults
    const char* counts;   // min, max, count of the SpawnCount rows
    bool loads;
  } cases[] = {
      {"[0, 25], [25, 50], [50, 100000]", "[0, 25, 2], [25, 80, 3]", true},
      {"[50, 100000], [0, 25], [25, 50]", "[0, 80, 3]", true},  // the order they are written in does not matter
      {"[0, 40], [25, 50]", "[0, 50, 3]", true},                // overlapping
      {"[5, 100000]", "[0, 5, 0], [5, 80, 3]", true},           // a pause before the first enemy
      {"[0, 25], [30, 100000]", "[0, 25, 3], [25, 30, 0], [30, 80, 3]", true},
      {"[0, 0.5], [50, 100000]", "[0, 80, 3]", false},
      {"[5, 100000]", "[0, 80, 3]", false},
      {"[0, 25]", "[0, 80, 3]", false},  // the last enemies would have no window
      {"", "[0, 80, 3]", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.windows) + " / " + c.counts);
    const std::string mults = Rows(c.windows, false), counts = Rows(c.counts, true);
    // The record's rows, read against the template's windows.
    {
      engine::AssetDatabase db;
      const std::string level = R"({"$type": "Template", "name": "A", "components": [{"$type": "Level", "spawnMults": )" +
                                mults + "}]}";
      const std::string config = R"({"$type": "LevelsConfig", "Levels": [{"LevelName": "A", "SpawnCount": )" + counts +
                                 R"(}], "LevelTemplates": [{"$ref": "levels/a"}]})";
      db.LoadFromMemory({{"levels/a", level}, {"levels", config}});
      if (c.loads) {
        EXPECT_TRUE(db.Ok()) << db.ErrorReport();
      } else {
        EXPECT_NE(db.ErrorReport().find("levels.json: /LevelTemplates/0"), std::string::npos) << db.ErrorReport();
      }
    }
    // The template's own rows.
    {
      engine::AssetDatabase db;
      ASSERT_TRUE(db.LoadFromMemory({{"levels/a", R"({"$type": "Template", "name": "A", "components": [
                                                     {"$type": "Level", "spawnMults": )" + mults +
                                                        R"(, "spawnCount": )" + counts + "}]}"}}))
          << db.ErrorReport();
      std::string report;
      for (const engine::AssetError& e : engine::ValidateTemplates(db)) report += e.ToString() + "\n";
      if (c.loads) {
        EXPECT_EQ(report, "");
      } else {
        EXPECT_NE(report.find("levels/a.json: /components/0/spawnMults"), std::string::npos) << report;
      }
    }
  }
}

TEST(LevelsConfig, AStrengthWindowThatEndsBeforeItStartsIsALoadError) {
  RegisterAllTypes();
  engine::AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory({{"levels/a", R"({"$type": "Template", "name": "A", "components": [
                                                 {"$type": "Level", "spawnMults": )" +
                                                    Rows("[0, 25], [25, 50], [50, 0.5]", false) + "}]}"}}))
      << db.ErrorReport();
  std::string report;
  for (const engine::AssetError& e : engine::ValidateTemplates(db)) report += e.ToString() + "\n";
  EXPECT_NE(report.find("levels/a.json: /components/0/spawnMults/2/time"), std::string::npos) << report;
}

}  // namespace
}  // namespace varnok::test
