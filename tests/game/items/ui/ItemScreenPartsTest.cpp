// Parts of the item screens that a whole screen would hide: a perk's colour where the
// rarity ladder ends, a description whose format is broken, and what loading refuses in the
// screens' templates.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/GameModule.h"
#include "game/items/ItemPerkData.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ui/ItemInfoPanels.h"
#include "game/items/ui/TokenHolder.h"
#include "tests/game/items/ItemsTestSupport.h"

namespace varnok::test {
namespace {

// A stats perk as it stands in the item config. Every perk made here has the same id, so tests
// tell them apart by position and description.
Json Perk(const std::string& description) {
  return {{"id", "p"}, {"PerkData", {{"$type", "StatsPerkData"}, {"Description", description}}}};
}

// Content with a single item, a staff whose three perks cover the cases: unlocked at the start
// rarity, at the top one, and past it.
class ItemScreenParts : public ItemsFixture {
 protected:
  ItemScreenParts() {
    // Perks from rare, the middle of three rarities: the third unlocks past the top.
    Json staff = ItemDef("staff", "weapon", "BonusDamage", "common", "epic");
    // Perk i unlocks i steps above this rarity: the first at rare, the second at epic, the third
    // one step beyond the ladder.
    staff["PerkRarityTypeStart"] = "rare";
    // `{0}` is the slot for the colour. `{5}` has no argument to fill it, which makes the third
    // description the broken one.
    staff["Perks"] = Json::array({Perk("<color={0}>first</color>"), Perk("second"), Perk("<color={0}>+{5}%</color>")});
    UseItems(Json::array({staff}));
  }
  // Each call adds another record to the save. The rarity must be one of the configured ids,
  // because the lookup is dereferenced without a check.
  Item Staff(const char* rarity) {
    const auto& content = *ItemContent::Current();
    return *Item::Create(ItemStateManager::CreateAndAddToSave(*content.ItemsConfig->Find("staff"),
                                                              *content.ItemRarityConfig->FindRarityData(rarity)));
  }
  const ItemRarityData& Rarity(const char* id) { return *ItemContent::Current()->ItemRarityConfig->FindRarityData(id); }
};

// Counting common as 0, rare is 1 and epic 2. The perks need 1 + 0, 1 + 1 and 1 + 2; the last, 3,
// is held at 2.
TEST_F(ItemScreenParts, APerkUnlockingPastTheTopRarityTakesTheTopRaritysColour) {
  const Item staff = Staff("common");
  EXPECT_EQ(ItemPerkPanelUI::UnlockRarityColor(staff, 0), Rarity("rare").Color);
  EXPECT_EQ(ItemPerkPanelUI::UnlockRarityColor(staff, 1), Rarity("epic").Color);
  EXPECT_EQ(ItemPerkPanelUI::UnlockRarityColor(staff, 2), Rarity("epic").Color);
}

// The panel is put together by hand with just the label and the two colours, so no template or
// screen is involved.
TEST_F(ItemScreenParts, DescriptionsAreColouredByAvailabilityAndABrokenFormatShowsAsWritten) {
  engine::GameObject* row = engine::GameObject::Create("Perk");
  auto* panel = row->AddComponent<ItemPerkPanelUI>();
  engine::GameObject* label = engine::GameObject::Create("Text", row->transform());
  panel->_descriptionText = label->AddComponent<engine::Text>();
  panel->_unlockColor = engine::Color(1, 1, 1, 1);
  // A channel of 0.5 is 127.5 of 255, rounded to 128, hence the 80 in `#800000FF` below.
  panel->_lockColor = engine::Color(0.5f, 0, 0, 1);
  // Refers into the current content, so the items must not be replaced while it is in use.
  const auto& perks = ItemContent::Current()->ItemsConfig->Find("staff")->Perks;

  // The last argument is the perk's position, from which its unlock rarity follows. Position 0
  // needs rare, so this staff has it and the common one does not.
  panel->UpdateContent(Staff("rare"), *perks[0]->PerkData, 0);
  EXPECT_EQ(panel->_descriptionText->text, "<color=#FFFFFFFF>first</color>");
  panel->UpdateContent(Staff("common"), *perks[0]->PerkData, 0);
  EXPECT_EQ(panel->_descriptionText->text, "<color=#800000FF>first</color>") << "locked below rare";

  engine::LogCapture log;
  // Even an epic staff keeps this perk locked, as it would need a rarity above the top; hence the
  // lock colour. `{0}` is still filled in while `{5}` stays as written.
  panel->UpdateContent(Staff("epic"), *perks[2]->PerkData, 2);
  EXPECT_EQ(panel->_descriptionText->text, "<color=#800000FF>+{5}%</color>") << "the missing argument stays";
  EXPECT_TRUE(log.Contains("+{5}%", engine::LogLevel::Warning));
}

// Loading itself succeeds; the layouts are refused by ValidateTemplates afterwards. The grid named
// Fixed, with its six fixed columns, is the valid counterpart to Tokens and must not be reported.
TEST(ItemScreenTemplates, LoadingRefusesLayoutsTheScreensCannotWorkWith) {
  RegisterGameTypes();
  engine::AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory({
      {"cell", R"({"$type": "Template", "components": [{"$type": "RectTransform"}]})"},
      {"page", R"({"$type": "Template", "components": [{"$type": "RectTransform"},
          {"$type": "ItemsInventoryUI", "itemIconTemplate": {"$ref": "cell"}, "minGridSize": 0}],
        "children": [
          {"name": "Tokens", "components": [{"$type": "RectTransform"}, {"$type": "GridLayoutGroup"},
            {"$type": "TokenHolder", "itemTemplate": {"$ref": "cell"}, "_gridLayoutGroup": {"$node": "Tokens"}}]},
          {"name": "Fixed", "components": [{"$type": "RectTransform"},
            {"$type": "GridLayoutGroup", "constraint": "FixedColumnCount", "constraintCount": 6},
            {"$type": "TokenHolder", "itemTemplate": {"$ref": "cell"}, "_gridLayoutGroup": {"$node": "Fixed"}}]}]})"},
      {"merge", R"({"$type": "Template", "components": [{"$type": "RectTransform"},
          {"$type": "MergeItemsUI", "_itemsForMerge": 1}]})"},
  })) << db.ErrorReport();
  std::vector<std::string> where;
  for (const engine::AssetError& e : engine::ValidateTemplates(db)) where.push_back(e.file + ":" + e.pointer);
  // Sorted so that the check does not depend on the order in which templates are validated.
  std::sort(where.begin(), where.end());
  // The whole list is compared, so one error too many fails the test just like a missing one. Each
  // entry joins the file name and the JSON pointer to the offending field.
  EXPECT_EQ(where, (std::vector<std::string>{"merge.json:/components/1/_itemsForMerge",
                                             "page.json:/children/0/components/2/_gridLayoutGroup",
                                             "page.json:/components/1/minGridSize"}))
      << ::testing::PrintToString(where);
}

TEST(ItemScreenTemplates, TokenDirectionsFollowTheColumns) {
  struct Case {
    int index, columns;
    UIDirection direction;
  };
  // The column is the index modulo the column count: 3 of 3 wraps to column 0, Left, and 5 of 6 is
  // the last, Right. In a single column the token is both first and last, and Left wins.
  for (const Case c : {Case{0, 3, UIDirection::Left}, Case{1, 3, UIDirection::Middle}, Case{2, 3, UIDirection::Right},
                       Case{3, 3, UIDirection::Left}, Case{5, 6, UIDirection::Right}, Case{0, 1, UIDirection::Left}})
    EXPECT_EQ(TokenHolder::DirectionOf(c.index, c.columns), c.direction) << c.index << " of " << c.columns;
}

}  // namespace
}  // namespace varnok::test
