// The merge screen as a player uses it from the items page: the grouped grid, picking three,
// the locks that keep a selection to one group, merging, merging everything, the result
// popups, and a selection the save no longer matches.
#include <gtest/gtest.h>

#include "game/core/GameConstants.h"
#include "game/items/ItemStateManager.h"
#include "game/items/RecycleItemManager.h"
#include "game/items/ui/MergeItemUI.h"
#include "game/items/ui/MergeItemsResultUI.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/items/ui/ItemScreensFixture.h"

namespace varnok::test {
namespace {

const std::string kMeta(GameConstants::CurrencyMeta);
const std::string kWeaponToken(GameConstants::CurrencyTokenWeapon);
const std::string kResult = "Main/Canvas/UIHolder/MergeItemsResultUI/Panel/";
const std::string kAllResult = "Main/Canvas/UIHolder/AllMergeItemsResultUI/Panel/";

class MergeScreen : public ItemScreensFixture {
 protected:
  void OpenMerge(const std::function<void()>& items) {
    BootIntoLobby([&] {
      items();
      SetWallet(kMeta, 0);
      SetWallet(kWeaponToken, 0);
    });
    OpenItemsTab();
    ASSERT_TRUE(Tap(std::string(kPage) + "Merge"));
    ASSERT_TRUE(Visible("MergeItemsUI"));
  }
  MergeItemUI* Cell(int n) {
    engine::GameObject* object = FindUI(*driver, MergeCell(n));
    return object && object->activeInHierarchy() ? object->GetComponent<MergeItemUI>() : nullptr;
  }
  int ShownCells() {
    int n = 0;
    while (Cell(n) != nullptr) ++n;
    return n;
  }
  int ShownEmptyPlaces() {
    int shown = 0;
    for (int i = 0; FindUI(*driver, std::string(kMerge) + "Grid/Viewport/Cells/Empty" + std::to_string(i)); ++i)
      shown += Shown(std::string(kMerge) + "Grid/Viewport/Cells/Empty" + std::to_string(i)) ? 1 : 0;
    return shown;
  }
  bool MergeButtonShown() { return Shown(std::string(kMerge) + "Buttons/Merge"); }
};

TEST_F(MergeScreen, ThreeAlikeMergeIntoTheNextRarityAndPayBackTheirLevelsOnce) {
  std::shared_ptr<ItemState> vest;
  OpenMerge([&] {
    vest = Give("leather_vest");
    for (int i = 0; i < 3; ++i) Give("rusty_blade", 1);  // each spent 50 Meta and a token
  });
  // The full group first, then the others.
  EXPECT_EQ(Cell(0)->GetItem()->Info().Id, "rusty_blade");
  EXPECT_EQ(Cell(3)->GetItem()->StatePtr(), vest);
  EXPECT_TRUE(Shown(MergeCell(0) + "/Dot")) << "a group that can merge wears the red dot";
  EXPECT_FALSE(Shown(MergeCell(3) + "/Dot"));
  EXPECT_TRUE(Shown(std::string(kMerge) + "Info/Hint"));

  for (int n : {0, 1}) ASSERT_TRUE(Press(MergeCell(n)));
  EXPECT_FALSE(MergeButtonShown());
  EXPECT_TRUE(Cell(3)->IsLocked()) << "another group locks while one is picked from";
  EXPECT_FALSE(Cell(2)->IsLocked());
  EXPECT_TRUE(Shown(std::string(kMerge) + "Info/From2/Item/Lock")) << "the place still to fill";
  ASSERT_TRUE(Press(MergeCell(2)));
  EXPECT_TRUE(MergeButtonShown());
  EXPECT_EQ(TextOf(std::string(kMerge) + "Info/Stats/Item/Level/From"), "5");
  EXPECT_EQ(TextOf(std::string(kMerge) + "Info/Stats/Item/Level/To"), "10");

  ASSERT_TRUE(Press(std::string(kMerge) + "Buttons/Merge"));
  EXPECT_EQ(Wallet(kMeta), 150);
  EXPECT_EQ(Wallet(kWeaponToken), 3);
  EXPECT_TRUE(RecycleItemManager::Queue().Rewards.empty());
  ASSERT_EQ(Saved().size(), 2u);
  EXPECT_EQ(Saved()[1]->Rarity, "uncommon");
  const std::unique_ptr<GameState> disk = OnDisk();
  ASSERT_NE(disk, nullptr);
  ASSERT_EQ(disk->PlayerState.ItemStates.size(), 2u) << "saved at once";

  // The result counts up its rows, then offers to close.
  ASSERT_TRUE(Visible("MergeItemsResultUI"));
  EXPECT_FALSE(Shown(kResult + "TapToClose"));
  driver->StepSeconds(3, kFrame);
  EXPECT_EQ(TextOf(kResult + "Stats/Item/Level/To"), "10");
  ASSERT_TRUE(Tap(kResult + "TapToClose"));
  EXPECT_FALSE(Visible("MergeItemsResultUI"));
  // The grid behind now holds the product and the vest, each alone in its group.
  EXPECT_EQ(ShownCells(), 2);
  EXPECT_EQ(ShownEmptyPlaces(), 23);
  EXPECT_FALSE(MergeButtonShown());
}

TEST_F(MergeScreen, AFullSelectionLocksTheRestAndDroppingTheFirstDropsAll) {
  OpenMerge([&] {
    for (int i = 0; i < 4; ++i) Give("rusty_blade");
    Give("leather_vest");
  });
  for (int n : {0, 1, 2}) ASSERT_TRUE(Press(MergeCell(n)));
  EXPECT_TRUE(Cell(3)->IsLocked()) << "a fourth blade cannot join three";
  EXPECT_TRUE(Cell(4)->IsLocked());
  EXPECT_FALSE(Cell(1)->IsLocked());

  ASSERT_TRUE(Press(MergeCell(1)));  // dropping another keeps the first
  EXPECT_TRUE(Cell(0)->IsSelected());
  EXPECT_FALSE(Cell(3)->IsLocked());
  ASSERT_TRUE(Press(MergeCell(0)));  // dropping the first drops the selection
  for (int n = 0; n < 5; ++n) {
    EXPECT_FALSE(Cell(n)->IsSelected()) << n;
    EXPECT_FALSE(Cell(n)->IsLocked()) << n;
  }
}

TEST_F(MergeScreen, MergeAllCascadesNineAlikeIntoOneTwoRaritiesUp) {
  OpenMerge([&] {
    for (int i = 0; i < 9; ++i) Give("rusty_blade", 1);
    Give("leather_vest");
  });
  ASSERT_TRUE(Press(std::string(kMerge) + "Buttons/MergeAll"));
  ASSERT_EQ(Saved().size(), 2u);
  EXPECT_EQ(Saved()[1]->Rarity, "rare");
  EXPECT_EQ(Wallet(kMeta), 9 * 50);
  EXPECT_EQ(Wallet(kWeaponToken), 9);
  ASSERT_TRUE(Visible("AllMergeItemsResultUI"));
  auto* result = UIMain::main()->Get<AllMergeItemsResultUI>();
  ASSERT_EQ(result->Pictures().size(), 1u) << "the products merged again do not show";
  EXPECT_EQ(result->Pictures()[0]->GetItem()->State().Rarity, "rare");
  driver->StepSeconds(2, kFrame);
  ASSERT_TRUE(Tap(kAllResult + "TapToClose"));
  EXPECT_EQ(ShownCells(), 2);
}

TEST_F(MergeScreen, MergeAllWithNothingToMergeWarnsAndChangesNothing) {
  OpenMerge([&] {
    Give("rusty_blade");
    Give("rusty_blade");
    Give("dragon_fang", 0, "mythic");  // at its highest rarity: not in the grid at all
  });
  EXPECT_EQ(ShownCells(), 2);
  EXPECT_TRUE(Shown(std::string(kMerge) + "Buttons/MergeAll/Cannot"));
  ASSERT_TRUE(Press(std::string(kMerge) + "Buttons/MergeAll"));
  Step();
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Nothing to merge yet"});
  EXPECT_EQ(Saved().size(), 3u);
  EXPECT_FALSE(Visible("AllMergeItemsResultUI"));
}

TEST_F(MergeScreen, ASelectionTheSaveNoLongerHoldsMakesNothing) {
  OpenMerge([&] {
    for (int i = 0; i < 3; ++i) Give("rusty_blade", 2);
  });
  for (int n : {0, 1, 2}) ASSERT_TRUE(Press(MergeCell(n)));
  // Meanwhile one of the three leaves the save (another screen merged it away).
  const std::shared_ptr<ItemState> gone = Cell(2)->GetItem()->StatePtr();
  ASSERT_TRUE(ItemStateManager::RemoveFromSave(gone.get()));

  ASSERT_TRUE(Press(std::string(kMerge) + "Buttons/Merge"));
  Step();
  EXPECT_EQ(Saved().size(), 2u) << "no product without its three sources";
  for (const auto& record : Saved()) EXPECT_EQ(record->UpgradeLevel, 2);
  EXPECT_EQ(Wallet(kMeta), 0);
  EXPECT_TRUE(RecycleItemManager::Queue().Rewards.empty());
  EXPECT_FALSE(Visible("MergeItemsResultUI"));
  EXPECT_TRUE(log->Contains("no longer owned"));
  // The screen starts again from what is owned.
  EXPECT_EQ(ShownCells(), 2);
  EXPECT_FALSE(MergeButtonShown());
}

TEST_F(MergeScreen, TheGridPadsToTwentyFivePlaces) {
  OpenMerge([&] {
    for (int i = 0; i < 20; ++i) Give(i % 2 ? "leather_cap" : "coin_pouch", i % 4);
  });
  EXPECT_EQ(ShownCells(), 20);
  EXPECT_EQ(ShownEmptyPlaces(), 5);
  // Within a group the highest level comes first.
  EXPECT_EQ(Cell(0)->GetItem()->State().UpgradeLevel, 2);
}

}  // namespace
}  // namespace varnok::test
