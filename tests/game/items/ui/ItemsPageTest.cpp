// The lobby's items page as a player sees it: the hero and its perk lines, the equipment,
// the grid's order and size, the totals, and the refreshes after grants and upgrades.
#include <gtest/gtest.h>

#include "game/core/GameConstants.h"
#include "game/items/ItemStateManager.h"
#include "game/items/UpgradeManager.h"
#include "game/items/ui/ItemsInventoryUI.h"
#include "game/items/ui/ItemsUI.h"
#include "tests/game/items/ui/ItemScreensFixture.h"

namespace varnok::test {
namespace {

using ItemsPage = ItemScreensFixture;

TEST_F(ItemsPage, ShowsTheEquipmentInItsSlotsAndTheRestBestFirstInWholeRows) {
  std::shared_ptr<ItemState> blade, vest, charm, cap, bow, mail;
  BootIntoLobby([&] {
    blade = Give("rusty_blade", 2, "", true);
    cap = Give("leather_cap");
    charm = Give("lucky_charm");
    bow = Give("hunter_bow");
    mail = Give("chain_mail", 0, "uncommon");
    vest = Give("leather_vest", 1);
    Give("coin_pouch");
  });
  OpenItemsTab();

  EXPECT_EQ(TextOf(std::string(kPage) + "Hero/Weapon/Holder/ItemIcon(Clone)/Title"), "3 lvl");
  EXPECT_FALSE(Shown(std::string(kPage) + "Hero/Armor/Holder/ItemIcon(Clone)"));
  // Level first, then rarity, then id from z to a.
  const std::vector<std::shared_ptr<ItemState>> order = {vest, mail, charm, cap, bow};
  for (size_t i = 0; i < order.size(); ++i) {
    const std::optional<Item> item = PageCellItem(static_cast<int>(i));
    ASSERT_TRUE(item.has_value()) << "cell " << i;
    EXPECT_EQ(item->StatePtr(), order[i]) << "cell " << i << " holds " << item->Info().Id;
  }
  // Six items in the grid make two rows of five; the last four are empty.
  EXPECT_EQ(ShownPageCells(), 10);
  EXPECT_TRUE(PageCellItem(5).has_value());
  EXPECT_FALSE(PageCellItem(6).has_value());
  // Worth equipping: an item whose slot is free; a weapon only when it beats the one held.
  EXPECT_TRUE(Shown(PageCell(0) + "/FreeSlot"));
  EXPECT_FALSE(Shown(PageCell(4) + "/FreeSlot")) << "the bow is no rarer than the blade";
  EXPECT_FALSE(Shown(PageCell(0) + "/LevelUp")) << "the grid never shows the can-upgrade mark";
}

TEST_F(ItemsPage, GridRowsRoundUpAndAnEmptyInventoryStillShowsOne) {
  struct Case {
    int items, cells;
  };
  for (const Case c : {Case{0, 5}, Case{5, 5}, Case{6, 10}, Case{10, 10}, Case{11, 15}})
    EXPECT_EQ(ItemsInventoryUI::CellCount(c.items, 5), c.cells) << c.items;
  EXPECT_EQ(ItemsInventoryUI::CellCount(3, 0), 3) << "a row of at least one";

  BootIntoLobby();
  OpenItemsTab();
  EXPECT_EQ(ShownPageCells(), 5);
}

TEST_F(ItemsPage, TotalsDropTheirDecimalWithinFiveHundredthsOfAWholeNumber) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case c : {Case{12.04f, "12"}, Case{12.06f, "12.1"}, Case{12.0f, "12"}, Case{0.5f, "0.5"}, Case{-3.02f, "-3"}})
    EXPECT_EQ(ItemsUI::FormatValueNorm(c.value), c.text) << c.value;
}

TEST_F(ItemsPage, TotalsAddTheEquipmentAndItsStatPerksToTheLobbyUpgrades) {
  BootIntoLobby([&] {
    Give("rusty_blade", 2, "", true);  // 1 + 2/5 of 3.5 damage
    Give("leather_vest", 0, "", true);  // 10 health
    Give("knight_plate", 3);            // not equipped: counts for nothing
  });
  OpenItemsTab();
  const float damage = ItemsUI::GetValue(StatType::BonusDamage);
  const float health = ItemsUI::GetValue(StatType::MaxHp);
  EXPECT_EQ(TextOf(std::string(kPage) + "Totals/Damage/Value"), ItemsUI::FormatValueNorm(damage + 2.4f));
  EXPECT_EQ(TextOf(std::string(kPage) + "Totals/Health/Value"), ItemsUI::FormatValueNorm(health + 10));

  // A lobby upgrade bought refreshes the page.
  const UpgradeData& row = *UpgradesConfig::Current()->Upgrades[StatType::BonusDamage];
  SetWallet(std::string(GameConstants::CurrencyMeta), 100000);
  ASSERT_TRUE(UpgradeManager::Instance().StaticUpgrade(row));
  Step();
  EXPECT_EQ(TextOf(std::string(kPage) + "Totals/Damage/Value"),
            ItemsUI::FormatValueNorm(ItemsUI::GetValue(StatType::BonusDamage) + 2.4f));
  EXPECT_NE(ItemsUI::GetValue(StatType::BonusDamage), damage);
}

TEST_F(ItemsPage, TheCanUpgradeMarkOfAnEquippedItemFollowsTheWallet) {
  BootIntoLobby([&] {
    Give("rusty_blade", 0, "", true);  // the first level costs 50 Meta and a weapon token
    SetWallet(std::string(GameConstants::CurrencyMeta), 50);
    SetWallet(std::string(GameConstants::CurrencyTokenWeapon), 0);
  });
  OpenItemsTab();
  const std::string mark = std::string(kPage) + "Hero/Weapon/Holder/ItemIcon(Clone)/LevelUp";
  EXPECT_FALSE(Shown(mark));
  SetWallet(std::string(GameConstants::CurrencyTokenWeapon), 1);
  EXPECT_TRUE(Shown(mark)) << "the token arrived";
  SetWallet(std::string(GameConstants::CurrencyMeta), 49);
  EXPECT_FALSE(Shown(mark)) << "the Meta went";
}

TEST_F(ItemsPage, AGrantedItemAppearsWithoutLeavingThePage) {
  BootIntoLobby();
  OpenItemsTab();
  EXPECT_FALSE(PageCellItem(0).has_value());
  Give("hunter_bow");  // as a reward or a chest grants it
  Step();
  ASSERT_TRUE(PageCellItem(0).has_value());
  EXPECT_EQ(PageCellItem(0)->Info().Id, "hunter_bow");
}

TEST_F(ItemsPage, TheHeroShowsEachOfItsPerkLinesOnce) {
  BootIntoLobby();
  OpenItemsTab();
  EXPECT_EQ(TextOf(std::string(kPage) + "Hero/Title"), "Archer");
  // As the hero choice screen does once a hero is chosen: the gunner brings two lines of three levels.
  State().PlayerState.CurrentCharacter = 1;
  FindUI(*driver, std::string(kPage))->GetComponent<ItemsUI>()->UpdateHero();
  EXPECT_EQ(TextOf(std::string(kPage) + "Hero/Title"), "Gunner");
  const engine::GameObject* perks = FindUI(*driver, std::string(kPage) + "Hero/Perks");
  ASSERT_NE(perks, nullptr);
  int shown = 0;
  for (const engine::GameObject* child : perks->children()) shown += child->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(shown, 2);
}

TEST_F(ItemsPage, ASaveWithTwoItemsInOneSlotShowsTheSecondInTheGrid) {
  std::shared_ptr<ItemState> first, second;
  BootIntoLobby([&] {
    first = Give("rusty_blade", 1, "", true);
    second = Give("hunter_bow", 0, "", true);
  });
  OpenItemsTab();
  EXPECT_TRUE(log->Contains("a second item equipped in the weapon slot"));
  EXPECT_EQ(TextOf(std::string(kPage) + "Hero/Weapon/Holder/ItemIcon(Clone)/Title"), "2 lvl");
  ASSERT_TRUE(PageCellItem(0).has_value());
  EXPECT_EQ(PageCellItem(0)->StatePtr(), second);
  EXPECT_TRUE(first->IsEquip);
  EXPECT_FALSE(second->IsEquip);
}

}  // namespace
}  // namespace varnok::test
