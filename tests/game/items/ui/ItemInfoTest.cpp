// The item details popup and the recycle popup as a player uses them: what they show, equip
// and unequip, buying levels until the wallet refuses, the warnings, and recycling; every
// purchase reaches the disk at once.
#include <gtest/gtest.h>

#include "game/core/GameConstants.h"
#include "engine/ui/text/Text.h"
#include "game/items/RecycleItemManager.h"
#include "game/items/ui/ItemInfoPanels.h"
#include "game/items/ui/ItemInfoUI.h"
#include "tests/game/items/ui/ItemScreensFixture.h"

namespace varnok::test {
namespace {

const std::string kMeta(GameConstants::CurrencyMeta);
const std::string kWeaponToken(GameConstants::CurrencyTokenWeapon);

class ItemInfo : public ItemScreensFixture {
 protected:
  // The lobby with `items` given, the items tab open and grid cell `cell` tapped.
  void OpenDetails(const std::function<void()>& items, int cell = 0) {
    BootIntoLobby(items);
    OpenItemsTab();
    ASSERT_TRUE(Tap(PageCell(cell)));
    ASSERT_TRUE(Visible("ItemInfoUI"));
  }
  std::string Info(const std::string& node) { return TextOf(std::string(kInfo) + node); }
  bool InfoShown(const std::string& node) { return Shown(std::string(kInfo) + node); }
  const ItemState* SavedRecord(size_t index) {
    disk = OnDisk();
    return disk && index < disk->PlayerState.ItemStates.size() ? disk->PlayerState.ItemStates[index].get() : nullptr;
  }

  std::unique_ptr<GameState> disk;
};

TEST_F(ItemInfo, ATapOpensTheItemsDetailsAndClearsItsNewMark) {
  std::shared_ptr<ItemState> mail;
  OpenDetails([&] { mail = Give("chain_mail", 3, "uncommon"); });
  EXPECT_EQ(Info("Title"), "Chain Mail");
  EXPECT_EQ(Info("Level"), "Level 4/10");
  EXPECT_TRUE(InfoShown("Rarity/Uncommon"));
  EXPECT_FALSE(InfoShown("Rarity/Common"));
  EXPECT_FALSE(mail->IsNew);
  EXPECT_TRUE(InfoShown("Equip"));
  EXPECT_FALSE(InfoShown("Unequip"));
  EXPECT_TRUE(InfoShown("Recycle")) << "above level 0";
  // Both perks are active at uncommon: the first from common, the second one rank up.
  EXPECT_TRUE(InfoShown("Perks/ItemPerkPanel(Clone)/Badge/Unlock"));
  EXPECT_FALSE(InfoShown("Set")) << "the mail belongs to no set";
}

TEST_F(ItemInfo, EquippingTakesTheSlotFromTheItemThereAndIsSavedAtOnce) {
  std::shared_ptr<ItemState> held, bow;
  OpenDetails([&] {
    held = Give("rusty_blade", 0, "", true);
    bow = Give("hunter_bow");
  });
  ASSERT_TRUE(Tap(std::string(kInfo) + "Equip"));
  EXPECT_FALSE(Visible("ItemInfoUI"));
  EXPECT_TRUE(bow->IsEquip);
  EXPECT_FALSE(held->IsEquip);
  ASSERT_NE(SavedRecord(1), nullptr);
  EXPECT_TRUE(SavedRecord(1)->IsEquip);
  EXPECT_FALSE(SavedRecord(0)->IsEquip);
  // The page follows: the blade is back in the grid, the bow in the slot.
  ASSERT_TRUE(PageCellItem(0).has_value());
  EXPECT_EQ(PageCellItem(0)->StatePtr(), held);

  ASSERT_TRUE(Tap(std::string(kPage) + "Hero/Weapon/Holder/ItemIcon(Clone)"));
  EXPECT_TRUE(InfoShown("Unequip"));
  ASSERT_TRUE(Tap(std::string(kInfo) + "Unequip"));
  EXPECT_FALSE(bow->IsEquip);
  EXPECT_FALSE(SavedRecord(1)->IsEquip);
}

TEST_F(ItemInfo, UpgradesBuyOneLevelThenAsManyAsTheWalletPaysAndStopAtTheFirstRefusal) {
  std::shared_ptr<ItemState> blade;
  // Prices: 50 Meta + 1 token, 55 + 1, 65 + 1, 75 + 2. The tokens pay for three levels.
  OpenDetails([&] {
    blade = Give("rusty_blade");
    SetWallet(kMeta, 1000);
    SetWallet(kWeaponToken, 3);
  });
  EXPECT_EQ(Info("Cost"), "<sprite index=1>1000/50     <sprite index=5>3/1");
  EXPECT_EQ(Info("Upgrade/Can/Label"), "Upgrade");

  ASSERT_TRUE(Press(std::string(kInfo) + "Upgrade"));
  Step();
  EXPECT_EQ(blade->UpgradeLevel, 1);
  EXPECT_EQ(Info("Level"), "Level 2/5");
  EXPECT_EQ(Info("Cost"), "<sprite index=1>950/55     <sprite index=5>2/1");
  ASSERT_NE(SavedRecord(0), nullptr);
  EXPECT_EQ(SavedRecord(0)->UpgradeLevel, 1) << "saved at once";

  ASSERT_TRUE(Press(std::string(kInfo) + "UpgradeMax"));
  Step();
  EXPECT_EQ(blade->UpgradeLevel, 3) << "the tokens ran out after two more levels";
  EXPECT_EQ(Wallet(kMeta), 1000 - 50 - 55 - 65);
  EXPECT_EQ(Wallet(kWeaponToken), 0);
  EXPECT_EQ(Info("Cost"), "<sprite index=1>830/75     <sprite index=5><color=red>0</color>/2");
  EXPECT_EQ(SavedRecord(0)->UpgradeLevel, 3);

  ASSERT_TRUE(Press(std::string(kInfo) + "Upgrade"));
  Step();
  EXPECT_EQ(blade->UpgradeLevel, 3);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Not Enough Resources"});
}

TEST_F(ItemInfo, AtTheTopLevelTheUpgradeButtonsTurnAndWarn) {
  OpenDetails([&] {
    Give("rusty_blade", 3);  // MaxLevel 5: one level left
    SetWallet(kMeta, 10000);
    SetWallet(kWeaponToken, 100);
  });
  EXPECT_TRUE(InfoShown("Upgrade/Can"));
  ASSERT_TRUE(Press(std::string(kInfo) + "UpgradeMax"));
  Step();
  EXPECT_EQ(Info("Level"), "Level 5/5");
  EXPECT_FALSE(InfoShown("Upgrade/Can"));
  EXPECT_TRUE(InfoShown("Upgrade/Cannot"));
  EXPECT_TRUE(InfoShown("UpgradeMax/Cannot"));
  EXPECT_FALSE(InfoShown("Cost"));
  // The stat stops one step short of its end: 1 + 4/5 of 3.5, shown whole.
  EXPECT_EQ(Info("Stat/Value"), "+3");

  ASSERT_TRUE(Press(std::string(kInfo) + "Upgrade"));
  Step();
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Max Level Reached"});
}

TEST_F(ItemInfo, CostPartsTurnRedOnlyWhereTheWalletFallsShort) {
  EXPECT_EQ(ItemInfoUI::FormatCost(150, 200), "<color=red>150</color>/200");
  EXPECT_EQ(ItemInfoUI::FormatCost(5, 2), "5/2");
  EXPECT_EQ(ItemInfoUI::FormatCost(2, 2), "2/2");
}

TEST_F(ItemInfo, RecyclingShowsTheRefundThenPaysItAllAndSaves) {
  std::shared_ptr<ItemState> blade;
  OpenDetails([&] {
    blade = Give("rusty_blade", 3);  // spent 50 + 55 + 65 Meta and 3 tokens
    SetWallet(kMeta, 0);
    SetWallet(kWeaponToken, 0);
  });
  ASSERT_TRUE(Tap(std::string(kInfo) + "Recycle"));
  ASSERT_TRUE(Visible("RecyclingUI"));
  EXPECT_EQ(TextOf(std::string(kRecycle) + "Gems/Text"), "+170");
  EXPECT_EQ(TextOf(std::string(kRecycle) + "Tokens/Text"), "+3");
  EXPECT_EQ(TextOf(std::string(kRecycle) + "Before/Icon/Title"), "4 lvl");
  EXPECT_EQ(TextOf(std::string(kRecycle) + "After/Icon/Title"), "1 lvl");
  EXPECT_EQ(Wallet(kMeta), 0) << "nothing is paid before the press";

  ASSERT_TRUE(Tap(std::string(kRecycle) + "Recycle"));
  EXPECT_FALSE(Visible("RecyclingUI"));
  EXPECT_EQ(blade->UpgradeLevel, 0);
  EXPECT_EQ(Wallet(kMeta), 170);
  EXPECT_EQ(Wallet(kWeaponToken), 3);
  EXPECT_TRUE(RecycleItemManager::Queue().Rewards.empty());
  // The details behind follow, and at level 0 offer no recycling.
  EXPECT_EQ(Info("Level"), "Level 1/5");
  EXPECT_FALSE(InfoShown("Recycle"));
  ASSERT_NE(SavedRecord(0), nullptr);
  EXPECT_EQ(SavedRecord(0)->UpgradeLevel, 0);
  const double* savedMeta = disk->PlayerState.CurrenciesState.CurrencyDictionary.Find(kMeta);
  ASSERT_NE(savedMeta, nullptr);
  EXPECT_EQ(*savedMeta, 170);
}

TEST_F(ItemInfo, ASetItemCountsOnlyTheEquippedMembersOfItsSet) {
  OpenDetails([&] {
    Give("hunter_bow");                   // wolf, not equipped
    Give("wolf_helm", 0, "", true);       // wolf
    Give("wolf_boots", 0, "", true);      // wolf
  });
  ASSERT_TRUE(InfoShown("Set"));
  EXPECT_EQ(Info("Set/Title"), "Wolf Pack");
  // Two equipped: the two-item perk is active, the four-item one is not.
  const engine::GameObject* perks = FindUI(*driver, std::string(kInfo) + "Set/Perks");
  ASSERT_NE(perks, nullptr);
  std::vector<std::pair<std::string, bool>> rows;
  for (const engine::GameObject* row : perks->children()) {
    if (!row->activeInHierarchy()) continue;
    const auto* panel = row->GetComponent<ItemPerkSetPanelUI>();
    const engine::Text* count = panel->_numText.get();
    rows.emplace_back(count->text, count->color == panel->_activeColor);
  }
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, bool>>{{"2", true}, {"4", false}}));
}

}  // namespace
}  // namespace varnok::test
