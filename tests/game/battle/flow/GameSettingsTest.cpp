/*
 * Loads small settings assets from memory and checks which ones the loader accepts. Each case gets
 * a database of its own, so an error in one cannot show up in the next. A rejected asset is
 * recognised by the JSON pointer of the offending member in the error report.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "game/core/GameSettings.h"
#include "tests/game/battle/flow/FlowTestSupport.h"

namespace varnok::test {
namespace {

// Settings that would hang the level-up loop, break the perk screens or hand the browser
// something other than a web address never load.
TEST(GameSettings, RejectsCurvesAndGroupListsThatCannotWork) {
  RegisterAllTypes();
  // The later cases add one member to this valid list, so a failure can only come from that
  // member.
  const std::string groups = R"("perkGroupInfo": [{"id": "Battle", "maxCount": 2}, {"id": "Economy", "maxCount": 1}])";
  const struct {
    std::string members;
    std::string pointer;  // empty: loads cleanly
  } cases[] = {
      {groups, ""},
      {groups + R"(, "baseLevelExp": 0)", "/baseLevelExp"},
      {groups + R"(, "baseLevelExpMult": 0.9)", "/baseLevelExpMult"},
      {groups + R"(, "waveTime": 0)", "/waveTime"},
      {R"("perkGroupInfo": [{"id": "Battle", "maxCount": 2}])", "/perkGroupInfo"},
      {R"("perkGroupInfo": [])", "/perkGroupInfo"},
      {groups + R"(, "PrivacyPolicyUrl": "https://example.org/privacy")", ""},
      {groups + R"(, "PrivacyPolicyUrl": "file:///etc/passwd")", "/PrivacyPolicyUrl"},
  };
  for (const auto& c : cases) {
    engine::AssetDatabase db;
    db.LoadFromMemory({{"Settings", "{\"$type\": \"GameSettings\", " + c.members + "}"}});
    if (c.pointer.empty()) {
      EXPECT_TRUE(db.Ok()) << c.members << "\n" << db.ErrorReport();
      auto settings = db.Get<GameSettings>("Settings");
      ASSERT_NE(settings, nullptr);
      // None of the clean cases sets these members, so the values are the defaults of
      // GameSettings.
      EXPECT_EQ(settings->baseLevelExp, 10);
      EXPECT_FLOAT_EQ(settings->saveTimeBack, 5);
      EXPECT_FLOAT_EQ(settings->waveTime, 10);
      EXPECT_FLOAT_EQ(settings->AutoSavePeriod, 300);
    } else {
      EXPECT_NE(db.ErrorReport().find(c.pointer), std::string::npos) << c.members << "\n" << db.ErrorReport();
    }
  }
}

// Every perk level needs an offer weight.
TEST(GameSettings, RejectsPerkLevelsWithoutAnOfferWeight) {
  RegisterAllTypes();
  engine::AssetDatabase db;
  db.LoadFromMemory({
      {"p0", R"({"$type": "FlowTestPerk"})"},
      {"p1", R"({"$type": "FlowTestPerk", "followPerk": {"$ref": "p0"}})"},
      {"Settings", R"({"$type": "GameSettings", "Perks": [{"$ref": "p0"}, {"$ref": "p1"}], "perkWeightByLevel": [1],
                      "perkGroupInfo": [{"id": "Battle", "maxCount": 2}, {"id": "Economy", "maxCount": 1}]})"},
  });
  // p0 is the first level of its line and p1, which follows it, the second. The weight list has
  // one entry, so p1 at index 1 of Perks is the one reported.
  EXPECT_NE(db.ErrorReport().find("/Perks/1"), std::string::npos) << db.ErrorReport();
}

}  // namespace
}  // namespace varnok::test
