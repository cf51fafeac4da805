// The shop's configuration: the crystal table is refused at load when a lookup the shop
// makes could fall outside it, and lookups hold saved stages to the table.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/shop/config/PurchaseSettings.h"
#include "game/shop/config/ShopConfig.h"

namespace varnok::test {
namespace {

// The first argument lands at GameStages index 0 and the second at index 1, which is what the
// pointers expected below count on. Both are raw JSON arrays, so a case can pass "[]" or lists of
// unequal length.
std::string Stage(const std::string& free, const std::string& advert) {
  return R"({"GameStages": [{"ButtonStages": )" + free + R"(}, {"ButtonStages": )" + advert + "}]}";
}

std::string Table(const std::string& stages) {
  return R"({"$type": "ShopConfig", "ShopMetaForHardData": {"stages": [)" + stages + "]}}";
}

// An empty result means the JSON was accepted. Each call loads into its own database, so one
// case's errors cannot satisfy the next case's search.
std::string LoadErrors(const std::string& json) {
  RegisterGameTypes();
  engine::AssetDatabase db;
  db.LoadFromMemory({{"shop_config", json}});
  return db.ErrorReport();
}

TEST(ShopConfig, CrystalTablesAShopLookupCouldFallOutOfAreLoadErrors) {
  // The well-formed table has to load without a word first; otherwise the refusals below could
  // come from the helpers' JSON and not from the fault each case adds.
  const std::string two = R"([{"MetaValue": 50}, {"MetaValue": 500}])";
  EXPECT_EQ(LoadErrors(Table(Stage(two, two) + "," + Stage(two, two))), "");
  struct Case {
    std::string json;
    const char* pointer;
  };
  // In order: no stage at all, a stage with one GameStages entry, a list with one button where the
  // others have two, empty button lists, and a negative value. All but the last name the place of
  // the fault.
  const Case cases[] = {
      {Table(""), "/stages"},
      {Table(R"({"GameStages": [{"ButtonStages": [{"MetaValue": 50}]}]})"), "/stages/0/GameStages"},
      {Table(Stage(two, two) + "," + Stage(two, R"([{"MetaValue": 30}])")), "/stages/1/GameStages/1/ButtonStages"},
      {Table(Stage("[]", "[]")), "/stages/0/GameStages/0/ButtonStages"},
      {Table(Stage(R"([{"MetaValue": -5}])", R"([{"MetaValue": 5}])")), "MetaValue"},
  };
  for (const Case& c : cases) {
    const std::string errors = LoadErrors(c.json);
    EXPECT_NE(errors.find(c.pointer), std::string::npos) << c.json << "\n" << errors;
  }
}

TEST(ShopConfig, ChestTablesThatRollNothingAreLoadErrors) {
  RegisterGameTypes();
  const char* const chests[] = {
      R"({"$type": "Shop_ChestSimple", "drop": []})",
      R"({"$type": "Shop_ChestSuper", "guarantedRarity": "epic", "drop": [{"rarity": "rare", "weight": 0}]})",
      R"({"$type": "Shop_ChestSuperEpic", "guarantedRarity1": "epic", "guarantedRarity2": "legendary"})",
      R"({"$type": "Shop_ChestParts", "drop": {"type": "Currency", "count": 0, "data1": "ChestPartsDrop"}})",
      R"({"$type": "Shop_ChestSimple", "drop": [{"rarity": "rare"}], "openCount": 0})",
  };
  // The load itself has to succeed, so the fault is one that ValidateTemplates finds. The count is
  // exact: a chest that drew a second complaint would fail too.
  for (const char* chest : chests) {
    engine::AssetDatabase db;
    ASSERT_TRUE(db.LoadFromMemory({{"chest", std::string(R"({"$type": "Template", "name": "Chest", "components": [)") +
                                                 R"({"$type": "RectTransform"}, )" + chest + "]}"}}))
        << db.ErrorReport();
    EXPECT_EQ(engine::ValidateTemplates(db).size(), 1u) << chest;
  }
}

TEST(ShopConfig, LookupsHoldTheShopAndClaimStagesToTheTable) {
  // Each value spells its own position: 10 × stage + group for the first button, 100 × stage +
  // group for the second. So 201 can only be stage 2, group 1, button 1.
  ShopConfig config;
  for (int s = 0; s < 3; ++s)
    config.ShopMetaForHardData.stages.push_back(
        {{{{{0, 10 * s}, {0, 100 * s}}}, {{{0, 10 * s + 1}, {0, 100 * s + 1}}}}});
  // Stages outside 0 to 2 are held to the nearest end, and so is the group in Button's second
  // argument. The button index is not held: index 2 of two buttons gives null.
  EXPECT_EQ(config.ShopStage(-1), 0);
  EXPECT_EQ(config.ShopStage(1), 1);
  EXPECT_EQ(config.ShopStage(40), 2);
  EXPECT_EQ(config.Button(2, 1, 1)->MetaValue, 201);
  EXPECT_EQ(config.Button(1, 7, 0)->MetaValue, 11);  // a saved claim stage past the table
  EXPECT_EQ(config.Button(1, -3, 0)->MetaValue, 10);
  EXPECT_EQ(config.Button(1, 0, 2), nullptr);
  EXPECT_EQ(config.ButtonCount(), 2);
}

TEST(ShopConfig, OfferIdsAreUniqueAndDurationsWholeSeconds) {
  const std::string errors = LoadErrors(R"({"$type": "PurchaseSettings", "OfferDatas": [
      {"$type": "OfferData", "Id": "a"}, {"$type": "OfferData", "Id": "b"}, {"$type": "OfferData", "Id": "a"}]})");
  // The duplicate is reported at the later entry, index 2, not at the first "a".
  EXPECT_NE(errors.find("/OfferDatas/2/Id"), std::string::npos) << errors;
  EXPECT_NE(LoadErrors(R"({"$type": "OfferData", "Id": ""})"), "");

  OfferData data;
  data.Duration = 1.5f;
  EXPECT_EQ(data.DurationSeconds(), 5400);
  data.Duration = 0.1f;  // 360.0000053 s in float hours
  // A conversion that rounded every fraction up would give 361 here.
  EXPECT_EQ(data.DurationSeconds(), 360);
}

}  // namespace
}  // namespace varnok::test
