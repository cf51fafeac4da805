// The chests of the shop page as a player opens them: with keys, through the reward
// popup's "Open next" and "Open all", for a currency price, and for rewarded adverts, with
// the pity counters, the odds panel and what the saved game holds afterwards.
#include <gtest/gtest.h>

#include "game/core/CurrencyConfig.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemsConfig.h"
#include "game/items/ui/ItemIcon.h"
#include "game/shop/chests/Shop_ChestSimple.h"
#include "game/shop/chests/Shop_ChestSuper.h"
#include "game/shop/chests/Shop_ChestSuperEpic.h"
#include "tests/game/shop/ShopFixture.h"

namespace varnok::test {
namespace {

using Outcome = FakeAdvertisingService::ShowOutcome;

// Adds to the shop fixture a view of the items the player holds and a way to make a chest's roll
// certain. Tests that need an exact sequence of rarities overwrite a panel's drop with Only() and
// read the result back through RaritiesFrom().
class ChestTest : public ShopFixture {
 protected:
  // The current item content is global and one test replaces it, so it is cleared here, before the
  // base fixture's own teardown.
  ~ChestTest() override { ItemContent::SetCurrent(nullptr); }

  int Items() { return static_cast<int>(State().PlayerState.ItemStates.size()); }
  // Lists rarities in the order the items are stored, which lets a test check at which open of a
  // batch a guarantee fell. An index past the end gives an empty list.
  std::vector<std::string> RaritiesFrom(size_t first) {
    std::vector<std::string> rarities;
    const auto& items = State().PlayerState.ItemStates;
    for (size_t i = first; i < items.size(); ++i) rarities.push_back(items[i]->Rarity);
    return rarities;
  }
  // A drop table with a single row, so a plain roll can give no other rarity. Anything else in the
  // results then comes from a guarantee.
  static std::vector<TChestDropData> Only(const std::string& rarity) { return {{{rarity}, 1, {}, rarity}}; }
};

TEST_F(ChestTest, AKeyOpensTheSimpleChestIntoASavedItemAndTheLastKeyBringsTheAdvertBack) {
  OpenShop(3, [](GameState& s) { s.PlayerState.CurrenciesState.CurrencyDictionary["KeySilver"] = 1; });
  EXPECT_FALSE(IsShown("Chests/Simple/AD"));
  EXPECT_EQ(Text("Chests/Simple/Key/Label"), "<sprite index=2>1/1");
  EXPECT_TRUE(Panel<Shop_ChestSimple>("Chests/Simple")->NotificationVisible());

  // The silver key placed in the save before opening does not count as gained; the flag turns when
  // the tap changes the amount.
  EXPECT_FALSE(State().ShopState.AnyKeyGained);
  ASSERT_TRUE(Tap("Chests/Simple/Key"));
  EXPECT_EQ(Held("KeySilver"), 0);
  EXPECT_TRUE(State().ShopState.AnyKeyGained);  // the shop saw a key amount change
  ASSERT_EQ(Items(), 1);
  const ItemState& item = *State().PlayerState.ItemStates.back();
  EXPECT_TRUE(item.IsNew);
  EXPECT_FALSE(item.IsEquip);
  // Written at once, not at the next autosave.
  const auto saved = SavedOnDisk()["PlayerState"]["ItemStates"];
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["Guid"], item.Guid);
  EXPECT_EQ(saved[0]["Rarity"], item.Rarity);

  // On the items page at once, without leaving the shop.
  engine::GameObject* cell = FindUI(*driver, PathOf("LobbyUI", "Pages/Content/Items/ItemsPage/Inventory/Viewport/Grid/Cell0"));
  ASSERT_NE(cell, nullptr);
  const std::optional<Item>& onPage = cell->GetComponent<ItemIcon>()->GetItem();
  ASSERT_TRUE(onPage.has_value());
  // Compares addresses: the page must show the state object the player owns, not a copy that could
  // drift from it.
  EXPECT_EQ(onPage->StatePtr().get(), &item);

  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(PopupIcons(), 1);
  EXPECT_TRUE(ExtraLabels().empty());  // no key left to open another
  ASSERT_TRUE(Claim());
  EXPECT_FALSE(Visible("RewardUI"));
  EXPECT_FALSE(IsShown("Chests/Simple/Key"));
  EXPECT_TRUE(IsShown("Chests/Simple/AD"));
  EXPECT_EQ(Text("Chests/Simple/AD/Badge/Count"), "2");
}

// Follows 30 silver keys to zero. The tap takes 1 and leaves 29, two batches of 12 leave 17 and
// then 5, and the last button takes those 5. The items add up the same way: 1 + 12 + 12 + 5 = 30.
TEST_F(ChestTest, TheRewardPopupOpensTwelveAtMostThenAllAndADoubleClickOpensOnce) {
  OpenShop(3, [](GameState& s) { s.PlayerState.CurrenciesState.CurrencyDictionary["KeySilver"] = 30; });
  ASSERT_TRUE(Tap("Chests/Simple/Key"));
  ASSERT_TRUE(RevealEnds());
  // With 29 keys left the second button is limited to 12; it reads "Open all" further down, once
  // the 5 remaining keys fit in one batch.
  EXPECT_EQ(ExtraLabels(), (std::vector<std::string>{"Open next\n<sprite index=2>1", "Open x12\n<sprite index=2>12"}));

  // Clicks before the popup moves on: only the first one opens anything.
  const std::vector<engine::GameObject*> buttons = ExtraButtons();
  // The nodes are fetched once and pressed three times with no Step() between, so all three
  // presses land on the same popup's buttons.
  ASSERT_EQ(buttons.size(), 2u);
  ASSERT_TRUE(PressNode(buttons[1]));
  ASSERT_TRUE(PressNode(buttons[1]));
  ASSERT_TRUE(PressNode(buttons[0]));
  // 30 - 1 - 12 = 17. Had the second press on the batch button counted, 5 keys would be left, and
  // the press on "Open next" would have taken one more.
  EXPECT_EQ(Held("KeySilver"), 17);
  EXPECT_EQ(Items(), 13);
  Step();
  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(PopupIcons(), 12);
  EXPECT_EQ(ExtraLabels(), (std::vector<std::string>{"Open next\n<sprite index=2>1", "Open x12\n<sprite index=2>12"}));

  ASSERT_TRUE(PressExtra(1));
  Step();
  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(ExtraLabels(), (std::vector<std::string>{"Open next\n<sprite index=2>1", "Open all\n<sprite index=2>5"}));
  ASSERT_TRUE(PressExtra(1));
  Step();
  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(Held("KeySilver"), 0);
  EXPECT_EQ(Items(), 30);
  EXPECT_TRUE(ExtraLabels().empty());
  EXPECT_EQ(SavedOnDisk()["PlayerState"]["ItemStates"].size(), 30u);
}

// Starts with 15 key parts: one goes on the tap and 14 on "Open all". Unlike the silver key's
// button, this one is not held to 12.
TEST_F(ChestTest, PartsChestOpenAllTakesEveryKeyPartForThreeDrawsEach) {
  OpenShop(3, [](GameState& s) { s.PlayerState.CurrenciesState.CurrencyDictionary["KeyPart"] = 15; });
  // Which currency a draw gives is random, so the test sums the balances it may land in and
  // compares totals. KeyPart stays out of the sum because it is what the opens spend.
  const double walletBefore = Held("Meta") + Held("KeySilver") + Held("TokenWeapon") + Held("TokenArmor") +
                              Held("TokenAccesory") + Held("TokenHelmet") + Held("TokenBackpack") + Held("TokenBoots");
  ASSERT_TRUE(Tap("Chests/Parts/Key"));
  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(ExtraLabels(), (std::vector<std::string>{"Open next\n<sprite index=4>1", "Open all\n<sprite index=4>14"}));
  ASSERT_TRUE(PressExtra(1));
  Step();
  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(Held("KeyPart"), 0);
  // This chest pays in currencies, so the item list stays empty.
  EXPECT_EQ(Items(), 0);
  const double walletAfter = Held("Meta") + Held("KeySilver") + Held("TokenWeapon") + Held("TokenArmor") +
                             Held("TokenAccesory") + Held("TokenHelmet") + Held("TokenBackpack") + Held("TokenBoots");
  EXPECT_EQ(walletAfter - walletBefore, 15 * 3);  // granted before the popup, no cap in the way
}

// Opens the gold chest ten times for each of three fixed rolls. Uncommon and legendary both leave
// the count running, so the tenth open is forced to epic, even where that replaces a legendary. A
// natural epic restarts the count at each open, so the guarantee never falls due.
TEST_F(ChestTest, TheGoldChestsGuaranteeReplacesTheRollAndOnlyItsOwnRarityResetsIt) {
  struct Case {
    const char* rolls;
    std::vector<std::string> expected;  // the rarities of ten opens in a row
  };
  const std::vector<std::string> nineUncommon(9, "uncommon"), nineLegendary(9, "legendary");
  std::vector<std::string> a = nineUncommon, b = nineLegendary;
  a.push_back("epic");
  b.push_back("epic");  // a better roll counts on, and the guarantee still gives epic
  OpenShop();
  EXPECT_EQ(Text("Chests/Super/Guarantee"), "Epic in 10 opens");
  for (const Case& c : {Case{"uncommon", a}, Case{"legendary", b}, Case{"epic", std::vector<std::string>(10, "epic")}}) {
    // Emptied for each case, so that RaritiesFrom(0) sees these ten opens and not those of the
    // case before.
    State().PlayerState.ItemStates.clear();
    Wallet().Add("KeyGold", 10);
    Panel<Shop_ChestSuper>("Chests/Super")->drop = Only(c.rolls);
    // Takes the first of the ten keys and leaves nine, few enough for the popup to offer them all
    // in one batch.
    ASSERT_TRUE(Tap("Chests/Super/Key"));
    ASSERT_TRUE(RevealEnds());
    ASSERT_TRUE(PressExtra(1));  // "Open all" for the other nine
    Step();
    EXPECT_EQ(RaritiesFrom(0), c.expected) << c.rolls;
    // Zero after each case, for different reasons: the forced epic on the tenth open resets the
    // count in the first two, the natural epic on the last open does in the third. The next case
    // therefore starts from a fresh count.
    EXPECT_EQ(State().ShopState.GuaranteedPeriodCounter, 0) << c.rolls;
    EXPECT_EQ(Text("Chests/Super/Guarantee"), "Epic in 10 opens") << c.rolls;
    ASSERT_TRUE(RevealEnds());
    ASSERT_TRUE(Claim());
  }
}

// The epic chest keeps two counts, one for epic every 5 opens and one for legendary every 10. A
// batch of ten rare rolls shows both falling due, and a natural legendary then shows both starting
// again.
TEST_F(ChestTest, TheEpicChestsTwoGuaranteesRaiseTheRollAndResetOnTheirRarityOrBetter) {
  // Enough for one batch of ten, with 299 left over, one short of a single open.
  OpenShop(3, [](GameState& s) { s.PlayerState.CurrenciesState.CurrencyDictionary["Meta"] = 2700 + 299; });
  auto* epic = Panel<Shop_ChestSuperEpic>("Chests/Epic");
  epic->drop = Only("rare");
  EXPECT_EQ(Text("Chests/Epic/Open2/Label"), "Open x10\n<sprite index=1>2700 ");
  ASSERT_TRUE(CanTap("Chests/Epic/Open2"));
  ASSERT_TRUE(Tap("Chests/Epic/Open2"));
  std::vector<std::string> batch(10, "rare");
  // The fifth open brings the epic count to its limit, which raises rare to epic and restarts that
  // count. It falls due again on the tenth, together with the legendary one, and there the higher
  // rarity wins.
  batch[4] = "epic";
  batch[9] = "legendary";
  EXPECT_EQ(RaritiesFrom(0), batch);
  EXPECT_EQ(Held("Meta"), 299);
  // The legendary on the tenth open restarted the epic count as well, since it ranks above epic,
  // so both labels show their full length.
  EXPECT_EQ(Text("Chests/Epic/Guarantee1"), "Epic in 5");
  EXPECT_EQ(Text("Chests/Epic/Guarantee2"), "Legend in 10");
  ASSERT_TRUE(RevealEnds());
  EXPECT_TRUE(ExtraLabels().empty());  // 299 crystals hold no price
  ASSERT_TRUE(Claim());

  // Short of the price the button is not usable, and a stale press buys nothing.
  EXPECT_FALSE(CanTap("Chests/Epic/Open1"));
  // Calls the handler directly, past the disabled button, to show that the handler checks the
  // price itself.
  epic->OnButton1();
  EXPECT_EQ(Items(), 10);
  EXPECT_EQ(Held("Meta"), 299);

  // A natural legendary ranks above both guarantees: both counts start again.
  Wallet().Add("Meta", 1);
  epic->drop = Only("legendary");
  // One more open would bring these to 4 and 9, short of 5 and 10. Neither guarantee is due, so
  // zeros afterwards can come only from the rarity of the roll.
  State().ShopState.GuaranteedSuperPeriodCounter1 = 3;
  State().ShopState.GuaranteedSuperPeriodCounter2 = 8;
  // The crystal just added makes 300, which is enough for one open where 299 was not.
  ASSERT_TRUE(Tap("Chests/Epic/Open1"));
  EXPECT_EQ(State().ShopState.GuaranteedSuperPeriodCounter1, 0);
  EXPECT_EQ(State().ShopState.GuaranteedSuperPeriodCounter2, 0);
}

// When no item can have the rolled rarity the open has to be given up whole: key kept, no item, no
// popup.
TEST_F(ChestTest, NoKeyIsTakenForAChestWhoseRarityNoItemAdmits) {
  OpenShop(3, [](GameState& s) { s.PlayerState.CurrenciesState.CurrencyDictionary["KeySilver"] = 3; });
  // Content in which nothing goes beyond uncommon, and a roll of rare.
  auto content = std::make_shared<ItemContent>(*ItemContent::Current());
  // Copying the content copies its pointer to the item list, so the list is still shared. A new
  // list with copied infos keeps the edits below out of the original content.
  auto items = std::make_shared<ItemsConfig>();
  for (const auto& info : content->ItemsConfig->Items) {
    auto copy = std::make_shared<ItemInfo>(*info);
    copy->RarityStart = "common";
    copy->RarityMax = "uncommon";
    items->Items.push_back(copy);
  }
  content->ItemsConfig = items;
  ItemContent::SetCurrent(content);
  // Rare lies above the uncommon ceiling set on every item, so the roll finds no candidate.
  Panel<Shop_ChestSimple>("Chests/Simple")->drop = Only("rare");

  ASSERT_TRUE(Tap("Chests/Simple/Key"));
  Step();
  EXPECT_EQ(Held("KeySilver"), 3);
  EXPECT_EQ(Items(), 0);
  EXPECT_FALSE(Visible("RewardUI"));
}

// Goes through one window of two adverts, the cool-down after the second, and a change of the
// device clock in the middle of the wait.
TEST_F(ChestTest, AdvertsOpenTheirWindowThenCoolDownOnTheLocalClock) {
  OpenShop();
  ASSERT_TRUE(AdvertReady());
  EXPECT_EQ(Text("Chests/Simple/AD/Badge/Count"), "2");
  EXPECT_EQ(Text("Chests/Simple/Remain"), "");

  // Closed early: no reward, the window as it was.
  ScriptAdvert(Outcome::ClosedEarly);
  ASSERT_TRUE(Tap("Chests/Simple/AD"));
  StepSeconds(1);
  EXPECT_EQ(Items(), 0);
  EXPECT_EQ(State().ShopState.ChestSimpleOpenLeft, 2);

  // Each finished advert gives one item and uses one of the two opens. The popup is claimed each
  // time before the next round.
  for (int open = 1; open <= 2; ++open) {
    ASSERT_TRUE(AdvertReady());
    ScriptAdvert(Outcome::Completed);
    ASSERT_TRUE(Tap("Chests/Simple/AD"));
    ASSERT_TRUE(RevealEnds());
    EXPECT_EQ(Items(), open);
    ASSERT_TRUE(Claim());
  }
  EXPECT_EQ(State().ShopState.ChestSimpleOpenLeft, 0);
  EXPECT_FALSE(CanTap("Chests/Simple/AD"));
  EXPECT_FALSE(IsShown("Chests/Simple/AD/Badge"));
  EXPECT_FALSE(Panel<Shop_ChestSimple>("Chests/Simple")->NotificationVisible());
  // The wait is 15 minutes, 900 seconds. Revealing and claiming the last item used about two of
  // them, and 898 seconds read as 14m:58s.
  EXPECT_EQ(Text("Chests/Simple/Remain"), "Free in 14m:58s");
  EXPECT_EQ(SavedOnDisk()["ShopState"]["LastChestSimpleAD"], State().ShopState.LastChestSimpleAD);

  // The device clock set back an hour: the wait stays at most one cool-down.
  ShiftClock(-3600);
  StepSeconds(1.1f);
  // Measured plainly against the saved advert time, the wait would now be about 75 minutes; it is
  // capped at the full 15.
  EXPECT_EQ(Text("Chests/Simple/Remain"), "Free in 15m:0s");
  // One second more than the cool-down, yet still some 45 minutes before the advert's time on the
  // old clock. The window can return only because the wait now runs from the set-back clock.
  ShiftClock(901);
  StepSeconds(1.1f);
  EXPECT_EQ(State().ShopState.ChestSimpleOpenLeft, 2);
  EXPECT_TRUE(IsShown("Chests/Simple/AD/Badge"));
  EXPECT_TRUE(CanTap("Chests/Simple/AD"));
  EXPECT_EQ(Text("Chests/Simple/Remain"), "");
}

TEST_F(ChestTest, AGoldChestAdvertCountsTowardsTheGuaranteeAndANegativeSavedWindowReadsAsNone) {
  OpenShop(3, [](GameState& s) {
    s.ShopState.ChestPartOpenLeft = -4;
    s.ShopState.LastChestPartAD = 0;  // never: the window is ready
    s.ShopState.ChestSuperOpenLeft = -4;
  });
  // The saved -4 was replaced by a full window when the shop opened, and for this chest a full
  // window is one advert.
  EXPECT_EQ(State().ShopState.ChestPartOpenLeft, 1);
  ASSERT_TRUE(AdvertReady());
  ScriptAdvert(Outcome::Completed);
  ASSERT_TRUE(Tap("Chests/Super/AD"));
  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(Items(), 1);
  EXPECT_EQ(State().ShopState.GuaranteedPeriodCounter + (State().PlayerState.ItemStates[0]->Rarity == "epic" ? 10 : 0), 1);
  // Counted down from a full window of one. Had the saved -4 been kept, the advert could not have
  // been offered at all.
  EXPECT_EQ(State().ShopState.ChestSuperOpenLeft, 0);
  EXPECT_FALSE(CanTap("Chests/Super/AD"));
  // Compares the text up to the minutes, because the seconds depend on how long the reveal took.
  EXPECT_EQ(Text("Chests/Super/Remain").substr(0, 11), "Free in 29m");
}

// Opens the odds panels of two chests and reads a row from each: the simple chest lists rarities,
// the parts chest lists currencies.
TEST_F(ChestTest, TheOddsPanelListsEachRowsShareWithOneDecimal) {
  OpenShop();
  EXPECT_FALSE(Shown("LobbyUI", std::string(kPage) + "Odds/Simple"));
  ASSERT_TRUE(Tap("Chests/Simple/Info"));
  ASSERT_TRUE(Shown("LobbyUI", std::string(kPage) + "Odds/Simple"));
  const std::string lines = std::string(kPage) + "Odds/Simple/Box/Lines/";
  EXPECT_EQ(TextOf("LobbyUI", lines + "OddsLine/Title"), "Common");
  EXPECT_EQ(TextOf("LobbyUI", lines + "OddsLine/Percent"), "70.0%");
  ASSERT_TRUE(Press("LobbyUI", std::string(kPage) + "Odds/Simple/Box/Close"));
  EXPECT_FALSE(Shown("LobbyUI", std::string(kPage) + "Odds/Simple"));

  // The parts chest lists its random currency's entries.
  ASSERT_TRUE(Tap("Chests/Parts/Info"));
  const std::string parts = std::string(kPage) + "Odds/Parts/Box/Lines/OddsLine/";
  EXPECT_EQ(TextOf("LobbyUI", parts + "Title"), "Weapon token");
  // 1 / 8.5 is 0.1176, so the share is rounded to one decimal; cutting it off would show 11.7%.
  EXPECT_EQ(TextOf("LobbyUI", parts + "Percent"), "11.8%");  // 1 of 8.5
}

}  // namespace
}  // namespace varnok::test
