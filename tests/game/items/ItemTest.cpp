// The item model: stats by level, buying upgrade levels, the cost table's length, the
// identity of saved records, and what loading checks across the item configuration.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/core/GameConstants.h"
#include "game/items/Item.h"
#include "game/items/ItemStateManager.h"
#include "tests/game/items/ItemsTestSupport.h"

namespace varnok::test {
namespace {

const std::string kMeta(GameConstants::CurrencyMeta);
const std::string kTokenWeapon(GameConstants::CurrencyTokenWeapon);

// Each test owns items made from three kinds. The sword and the dagger share the weapon slot, and
// the dagger ends at rare, which gives the tests a slot conflict and a top rarity to work with.
class ItemTest : public ItemsFixture {
 protected:
  ItemTest() {
    UseItems(Json::array({ItemDef("sword", "weapon", "BonusDamage"), ItemDef("vest", "armor", "MaxHp"),
                          ItemDef("dagger", "weapon", "BonusDamage", "common", "rare")}));
  }
  // The id must be one of the loaded kinds, because the result of Find is dereferenced unchecked.
  const ItemInfo& Info(const char* id) { return *ItemContent::Current()->ItemsConfig->Find(id); }
  // Without a rarity the item starts at the one its kind names; with one it is created there
  // directly. Either way the record joins the save, and the returned view shares it.
  Item New(const char* id, const char* rarity = nullptr) {
    auto state = rarity ? ItemStateManager::CreateAndAddToSave(
                              Info(id), *ItemContent::Current()->ItemRarityConfig->FindRarityData(rarity))
                        : ItemStateManager::CreateAndAddToSave(Info(id));
    return *Item::Create(state);
  }
};

TEST_F(ItemTest, ANewItemIsUnequippedNewAtLevelZeroAtTheEndOfTheList) {
  New("vest");
  Item sword = New("sword", "rare");
  const auto& saved = State().PlayerState.ItemStates;
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved.back(), sword.StatePtr());
  EXPECT_EQ(sword.State().Guid, "sword");
  EXPECT_EQ(sword.State().Rarity, "rare");
  EXPECT_FALSE(sword.State().IsEquip);
  EXPECT_TRUE(sword.State().IsNew);
  EXPECT_EQ(sword.State().UpgradeLevel, 0);
  EXPECT_EQ(saved.front()->Rarity, "common");  // the kind's start rarity
}

TEST_F(ItemTest, TheStatClimbsByLevelAndStopsOneStepShortOfItsEnd) {
  Item sword = New("sword");  // common: 10 → 20 over MaxLevel 5
  // The step is (20 - 10) / 5 = 2. Levels run from 0 to 4, so the last one reaches 18 and the end
  // value of 20 is never reached by upgrading.
  const float expected[] = {10, 12, 14, 16, 18};
  for (int level = 0; level < 5; ++level) {
    EXPECT_FLOAT_EQ(sword.GetStats(level).BonusDamage(), expected[level]) << level;
    // An item feeds only the stat its kind names.
    EXPECT_EQ(sword.GetStats(level).MaxHp(), 0);
  }
  sword.State().UpgradeLevel = 4;
  EXPECT_TRUE(sword.IsMaxLevel());
  EXPECT_FLOAT_EQ(sword.GetCurrentStats().BonusDamage(), 18);
  // The maximum is the end of the range, not the stat at the top level, so it stays above what the
  // item shows at level 4.
  EXPECT_FLOAT_EQ(sword.GetMaxStats().BonusDamage(), 20);
  EXPECT_FALSE(sword.CanUpgradeLevel());
}

TEST_F(ItemTest, MaxRarityComesFromTheDefinitionsRarityMax) {
  Item dagger = New("dagger", "rare");
  EXPECT_TRUE(dagger.IsMaxRarity());
  EXPECT_TRUE(dagger.IsAnyUpgradeAvailable());
  // Level 4 is the last of five. With the rarity also at its top, no kind of upgrade is left.
  dagger.State().UpgradeLevel = 4;
  EXPECT_FALSE(dagger.IsAnyUpgradeAvailable());
  // Equally rare, yet not at its top: the limit belongs to the kind, not to the rarity.
  EXPECT_FALSE(New("sword", "rare").IsMaxRarity());
}

// A starting balance, a number of presses, and the level and balance they must leave. Level and
// balance are checked together, so a price taken without a level, or only half taken, shows up.
struct BuyCase {
  const char* name;
  int meta, tokens, presses;
  int levelAfter, metaAfter, tokensAfter;
};

class ItemPurchase : public ItemTest, public testing::WithParamInterface<BuyCase> {};

TEST_P(ItemPurchase, TakesTheWholePriceOrNothing) {
  const BuyCase& c = GetParam();
  Item sword = New("sword");  // level 0 → 1 costs 100 Meta and 1 token, 1 → 2 costs 200 and 2
  Wallet().Add(kMeta, c.meta);
  Wallet().Add(kTokenWeapon, c.tokens);
  // In the DoublePress case, the first press takes 100 Meta and 1 token from 250 and 2. The second
  // would need 200 and 2 but finds 150 and 1, so it changes nothing.
  for (int i = 0; i < c.presses; ++i) sword.BuyUpgradeLevel();
  EXPECT_EQ(sword.State().UpgradeLevel, c.levelAfter);
  EXPECT_EQ(Wallet().GetValue(kMeta), c.metaAfter);
  EXPECT_EQ(Wallet().GetValue(kTokenWeapon), c.tokensAfter);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemPurchase,
                         testing::Values(BuyCase{"ExactlyThePrice", 100, 1, 1, 1, 0, 0},
                                         BuyCase{"MetaOneShort", 99, 5, 1, 0, 99, 5},
                                         BuyCase{"TokensShort", 500, 0, 1, 0, 500, 0},
                                         BuyCase{"DoublePress", 250, 2, 2, 1, 150, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ItemTest, TheTopLevelIsNeverBought) {
  Item sword = New("sword");
  sword.State().UpgradeLevel = 4;
  // Far more than any price, so the level limit alone can stop the purchase.
  Wallet().Add(kMeta, 100000);
  Wallet().Add(kTokenWeapon, 100);
  EXPECT_FALSE(sword.BuyUpgradeLevel());
  EXPECT_EQ(sword.State().UpgradeLevel, 4);
}

TEST_F(ItemTest, ReadingPastAShortCostTableIsGuarded) {
  // Content built in code skips the load check: the table has 2 prices for 5 levels.
  auto content = std::make_shared<ItemContent>(*ItemContent::Current());
  // The content copy still shares its ladder with the loaded content. The ladder is copied as
  // well, so that cutting the prices does not reach the loaded one.
  auto ladder = std::make_shared<ItemRarityConfig>(*content->ItemRarityConfig);
  ladder->Costs.resize(2);
  content->ItemRarityConfig = ladder;
  auto state = ItemStateManager::CreateAndAddToSave(Info("sword"));
  // The table has prices for levels 0 and 1, so level 2 is the first to read past its end.
  state->UpgradeLevel = 2;
  Wallet().Add(kMeta, 100000);
  Wallet().Add(kTokenWeapon, 100);
  // Capturing starts before Create, because that is where the mismatch is logged.
  engine::LogCapture log;

  Item sword = *Item::Create(state, content);

  EXPECT_TRUE(log.Contains("Not correct costs. Rarity = common; CostsCount = 2; MaxLevel = 5"));
  // Level 2 is still below the top, so the upgrade is refused for want of a price and not because
  // of the level. Money is plentiful for the same reason.
  EXPECT_FALSE(sword.IsMaxLevel());
  EXPECT_EQ(sword.CurrentCostUpgradeLevel(), nullptr);
  EXPECT_FALSE(sword.CanUpgradeLevel());
  EXPECT_FALSE(sword.BuyUpgradeLevel());
  EXPECT_EQ(state->UpgradeLevel, 2);
}

TEST_F(ItemTest, RecordsKeepTheirIdentityWhileTheListChanges) {
  Item first = New("sword");
  Item second = New("sword");  // equal contents, another item
  Item vest = New("vest");
  // The two records compare equal, so a removal that matched by content could take either. The
  // removal below passes the address of the record instead.
  ASSERT_EQ(first.State(), second.State());

  EXPECT_TRUE(ItemStateManager::RemoveFromSave(&first.State()));
  // The second sword is still the same record, now at another position, and writes
  // through its view still reach the saved list.
  second.State().UpgradeLevel = 3;
  // A reference to the live list, so the later size checks see each removal without fetching it
  // again.
  const auto& saved = State().PlayerState.ItemStates;
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0], second.StatePtr());
  EXPECT_EQ(saved[0]->UpgradeLevel, 3);
  // Removing a record twice, or one the list no longer holds, takes nothing else.
  EXPECT_FALSE(ItemStateManager::RemoveFromSave(&first.State()));
  EXPECT_EQ(saved.size(), 2u);
  EXPECT_TRUE(ItemStateManager::RemoveFromSave(&vest.State()));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], second.StatePtr());
}

TEST_F(ItemTest, EquippingTakesTheSlotFromTheItemThatHadIt) {
  Item sword = New("sword");
  Item dagger = New("dagger");
  Item vest = New("vest");
  ItemStateManager::Equip(sword);
  ItemStateManager::Equip(vest);
  // The dagger is equipped last and pushes the sword out of the weapon slot. The vest sits in
  // another slot and must stay on.
  ItemStateManager::Equip(dagger);
  EXPECT_FALSE(sword.State().IsEquip);
  EXPECT_TRUE(dagger.State().IsEquip);
  EXPECT_TRUE(vest.State().IsEquip);
  EXPECT_EQ(ItemStateManager::EquippedInSlot(ItemSlotType::weapon)->StatePtr(), dagger.StatePtr());
}

TEST_F(ItemTest, AnUnresolvableRecordGivesNoViewAndNoStats) {
  // Built by hand and pushed into the save, because the usual way of creating an item needs a
  // definition and this id has none.
  auto state = std::make_shared<ItemState>();
  state->Guid = "removed_long_ago";
  state->IsEquip = true;
  State().PlayerState.ItemStates.push_back(state);
  engine::LogCapture log;
  EXPECT_FALSE(Item::Create(state).has_value());
  // The record is marked as equipped, yet it is left out instead of appearing as an empty view.
  EXPECT_TRUE(ItemStateManager::EquippedItems().empty());
  EXPECT_TRUE(log.Contains("removed_long_ago"));
}

// --- Loading -----------------------------------------------------------------------------

TEST(ItemConfig, ACostTableShorterThanARaritysLevelsIsRejected) {
  Files files = ItemFiles(Json::array({ItemDef("sword", "weapon", "BonusDamage")}));
  Json ladder = RarityLadder();
  // Each price pays for one step between levels, so seven prices reach from level 0 to 7, which is
  // eight levels.
  ladder["RarityDatas"][2]["MaxLevel"] = 9;  // 7 prices serve 8 levels at most
  files[1].second = ladder.dump();
  const std::string errors = LoadErrors(files);
  EXPECT_NE(errors.find("/RarityDatas/2/MaxLevel"), std::string::npos) << errors;
  EXPECT_NE(errors.find("at most 8 levels"), std::string::npos) << errors;

  // The largest value that still fits loads without errors, which pins the limit from both sides.
  ladder["RarityDatas"][2]["MaxLevel"] = 8;
  files[1].second = ladder.dump();
  EXPECT_EQ(LoadErrors(files), "");
}

// One edit that breaks a valid item or the slot list, and a part of the error it must cause. The
// edit starts from content that is otherwise in order, so the message can be tied to it.
struct ContentCase {
  const char* name;
  std::function<void(Json& item, Json& slots)> edit;
  const char* error;
};

class ItemContentCheck : public testing::TestWithParam<ContentCase> {};

TEST_P(ItemContentCheck, RejectsWhatWouldLeaveASavedItemUnresolvable) {
  Json item = ItemDef("sword", "weapon", "BonusDamage");
  // The MissingSlot case erases the last entry and expects the boots slot to be reported, so it
  // depends on boots standing last here.
  Json slots = Slots();
  GetParam().edit(item, slots);
  Files files = ItemFiles(Json::array({item}));
  Json content = Json::parse(files[3].second);
  // The slots are written back in each case, changed or not, since a case may edit the item, the
  // slots or both.
  content["itemSlotData"] = slots;
  files[3].second = content.dump();
  const std::string errors = LoadErrors(files);
  EXPECT_NE(errors.find(GetParam().error), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemContentCheck,
    testing::Values(
        ContentCase{"UnknownStartRarity", [](Json& i, Json&) { i["RarityTypeStart"] = "mythic"; },
                    "RarityTypeStart naming a rarity"},
        ContentCase{"MaxBelowStart", [](Json& i, Json&) {
                      // Both ends are set: a start of rare with a maximum of common. Each is a
                      // known rarity, so only their order is wrong.
                      i["RarityTypeStart"] = "rare";
                      i["RarityMax"] = "common";
                    },
                    "RarityMax at or above RarityTypeStart"},
        ContentCase{"UnknownSet", [](Json& i, Json&) { i["SetID"] = "dragon"; }, "SetID naming a set"},
        ContentCase{"StatMissingInARarity", [](Json& i, Json&) { i["StatType"] = "Range"; },
                    "a Range entry in the stats of rarity \"common\""},
        ContentCase{"UnknownStat", [](Json& i, Json&) { i["StatType"] = "Unknown"; }, "/StatType"},
        ContentCase{"MissingSlot", [](Json&, Json& s) { s.erase(s.size() - 1); }, "an entry for the boots slot"}),
    [](const auto& info) { return info.param.name; });

TEST(ItemConfig, SlotTokensAreTheSixTokenCurrencies) {
  EXPECT_EQ(GameConvert::SlotToCurrency(ItemSlotType::weapon), "TokenWeapon");
  EXPECT_EQ(GameConvert::SlotToCurrency(ItemSlotType::accesory), "TokenAccesory");
  EXPECT_EQ(GameConvert::SlotToCurrency(ItemSlotType::boots), "TokenBoots");
  // The six slots have the values 0 to 5. A value of 6 is one past the last and must give an empty
  // name, not a neighbour's currency.
  EXPECT_EQ(GameConvert::SlotToCurrency(static_cast<ItemSlotType>(6)), "");
}

}  // namespace
}  // namespace varnok::test
