// The game's own item and upgrade configuration (assets/items, assets/upgrades) loads
// cleanly and holds what the game needs of it.
#include <gtest/gtest.h>

#include <set>

#include "engine/templates/Template.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/text/TextTypes.h"
#include "game/items/ItemPerkData.h"
#include "game/ui/UIShellTypes.h"
#include "game/ui/tutorial/TutorialTypes.h"
#include "tests/game/items/ItemsTestSupport.h"

namespace varnok::test {
namespace {

// Loads the game's own item, upgrade, sprite and tutorial JSON into a new database for each test
// and checks it through typed objects. The constructor registers the types, loads the folders and
// then fetches the item content and the upgrade rows by path; the tests only read them. They cover
// base stats and prices, item variety, perk kinds and template validity, so an edit to the data
// alone can make them fail.
class ItemsContent : public testing::Test {
 protected:
  ItemsContent() {
    // Registration has to come before the load, because the JSON names its types. LoadAssets
    // itself adds only the engine, core and item types.
    engine::RegisterUITypes();
    engine::RegisterTextTypes();
    RegisterUIShellTypes();
    RegisterTutorialTypes();  // the screens carry the tutorial's highlight and its hand
    assets = LoadAssets(AssetFiles({"items", "upgrades", "ui/sprites", "ui/tutorial"}));
    content = assets->Get<ItemContent>(ItemContent::kPath);
    upgrades = assets->Get<UpgradesConfig>(UpgradesConfig::kPath);
  }
  std::unique_ptr<engine::AssetDatabase> assets;
  std::shared_ptr<ItemContent> content;
  std::shared_ptr<UpgradesConfig> upgrades;
};

TEST_F(ItemsContent, UpgradesHaveTheSeventeenRowsAndTheHerosBaseStats) {
  ASSERT_NE(upgrades, nullptr);
  EXPECT_EQ(upgrades->Upgrades.List().size(), kUpgradeButtons.size());
  // The hero's stats are rebuilt from the rows alone, so level 0 must make a hero that can
  // fight, even where a row is still locked.
  for (auto [type, atLeast] : {std::pair{StatType::BonusDamage, 1.0f}, {StatType::AttackSpeed, 1.0f},
                               {StatType::MaxHp, 50.0f}, {StatType::Range, 5.0f}}) {
    const UpgradeData* row = upgrades->Upgrades[type];
    ASSERT_NE(row, nullptr) << StatTypeName(type);
    EXPECT_GE(row->GetValue(0), atLeast) << StatTypeName(type);
    // A locked row adds nothing to the hero unless it ignores the lock, so one of the two must
    // hold for the base value to count.
    EXPECT_TRUE(row->IsUnlockedOnStart() || row->IgnoreUnlockForUsing()) << StatTypeName(type);
    EXPECT_NE(row->Icon(), nullptr);
  }
  for (const UpgradeData& row : upgrades->Upgrades.List()) {
    // Prices saturate at the largest int, so a smaller price at level 50 shows that the ladder has
    // not hit that ceiling by then.
    EXPECT_LT(row.GetMetaCurrencyCost(50), std::numeric_limits<int>::max()) << row.name;
    EXPECT_LT(row.GetMetaCurrencyCost(0), row.GetMetaCurrencyCost(10)) << row.name;
  }
}

TEST_F(ItemsContent, ItemsFillEverySlotWithDistinctLooks) {
  ASSERT_NE(content, nullptr);
  EXPECT_GE(content->ItemRarityConfig->RarityDatas.size(), 5u);
  EXPECT_GE(content->ItemSetsConfig->Sets.size(), 2u);
  std::map<ItemSlotType, int> perSlot;
  std::set<std::string> looks;
  for (const auto& info : content->ItemsConfig->Items) {
    ++perSlot[info->Slot];
    ASSERT_NE(info->Icon, nullptr) << info->Id;
    // The key joins shape, red, green and glyph, so items that differ only in blue count as alike.
    // For a repeated key insert reports false.
    EXPECT_TRUE(looks.insert(fmt::format("{}{}{}{}", static_cast<int>(info->Icon->shape), info->Icon->fill.r,
                                         info->Icon->fill.g, info->Icon->glyph))
                    .second)
        << info->Id << " looks like another item";
  }
  for (ItemSlotType slot : kAllItemSlots) {
    // operator[] yields 0 for a slot that no item uses, so an empty slot fails here instead of
    // being passed over.
    EXPECT_GE(perSlot[slot], 4) << static_cast<int>(slot);
    const ItemSlotData* data = content->SlotData(slot);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->texture && data->back && data->reward);
  }
}

TEST_F(ItemsContent, PerksOfAllThreeKindsAreUsed) {
  bool stats = false, chance = false, regen = false;
  for (const auto& info : content->ItemsConfig->Items) {
    for (const auto& perk : info->Perks) {
      // dynamic_cast gives null for a perk of another kind, and a flag stays true once set, so one
      // perk of each kind anywhere is enough.
      stats = stats || dynamic_cast<const StatsPerkData*>(perk->PerkData.get()) != nullptr;
      chance = chance || dynamic_cast<const ChanceStatPerkData*>(perk->PerkData.get()) != nullptr;
      regen = regen || dynamic_cast<const RegenHpPerkData*>(perk->PerkData.get()) != nullptr;
    }
  }
  EXPECT_TRUE(stats && chance && regen);
}

TEST_F(ItemsContent, TheUpgradeScreensAreValidTemplates) {
  std::string report;
  for (const engine::AssetError& error : engine::ValidateTemplates(*assets)) report += error.ToString() + "\n";
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace varnok::test
