// The level list: every level template in play order needs the record its battle reads
// its waves and spawn tables from.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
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

}  // namespace
}  // namespace varnok::test
