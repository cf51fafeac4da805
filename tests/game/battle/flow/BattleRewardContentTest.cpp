// Rewards configured on a level are checked at load against what a battle can grant: a
// reward the battle would refuse never reaches a player who earned it.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/templates/Template.h"
#include "tests/game/battle/flow/FlowTestSupport.h"

namespace varnok::test {
namespace {

std::string LevelWithBubble(const std::string& reward) {
  return R"({"$type": "Template", "name": "Level_X", "components": [{"$type": "Level", "flyButtonDatas": [
             {"reward": )" + reward + R"(, "timeMin": 5, "timeMax": 10, "lifeTime": 8}]}]})";
}

TEST(BattleRewardContent, TheBubblePaysOnlyCoreOrItemsAndAnythingElseIsAnError) {
  RegisterAllTypes();
  const struct {
    std::string reward;
    std::string error;  // empty: loads cleanly
  } cases[] = {
      {R"({"type": "Currency", "count": 40, "data1": "Core"})", ""},
      {R"({"type": "Item", "data1": "sword", "data2": "Rare"})", ""},
      {R"({"type": "Currency", "count": 40, "data1": "Meta"})",
       R"(battle/levels/level_x.json: /components/0/flyButtonDatas/0/reward/data1: expected "Core" or an item )"
       R"(reward (a battle grants no other currency), found "Meta")"},
      {R"({"type": "Currency", "count": 1, "data1": "KeySilver"})", R"(found "KeySilver")"},
  };
  for (const auto& c : cases) {
    engine::AssetDatabase db;
    ASSERT_TRUE(db.LoadFromMemory({{"battle/levels/level_x", LevelWithBubble(c.reward)}})) << db.ErrorReport();
    std::string report;
    for (const engine::AssetError& e : engine::ValidateTemplates(db)) report += e.ToString() + "\n";
    if (c.error.empty()) EXPECT_EQ(report, "") << c.reward;
    else EXPECT_NE(report.find(c.error), std::string::npos) << c.reward << "\n" << report;
  }
}

}  // namespace
}  // namespace varnok::test
