// Reward records: unpacking random currencies under the caps, scaling, granting, and the
// texts and counters that show them.
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "game/core/CurrencyConfig.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"
#include "game/shop/rewards/RewardRecord.h"
#include "tests/game/items/ItemsTestSupport.h"

namespace varnok::test {
namespace {

// Checks the functions behind reward records without booting a game, against a small currency
// configuration and two items that the fixture installs. UnpackRandomCurrency replaces random
// currencies by concrete ones, reading the wallet for the room left under each cap but changing
// nothing in it. ApplyReward is the step that grants, to the wallet or as a new item state. The
// icon's count-up is a plain calculation and is tested without the fixture.
TRewardData Currency(const std::string& id, int count) { return {RewardType::Currency, count, id, ""}; }
TRewardData ItemReward(const std::string& id, const std::string& rarity) { return {RewardType::Item, 1, id, rarity}; }

class RewardRecordTest : public ItemsFixture {
 protected:
  RewardRecordTest() {
    // A fixed seed makes the draws repeat from run to run.
    engine::Random::InitState(7);
    auto config = std::make_shared<CurrencyConfig>();
    auto plain = [&](const std::string& id, int spriteIndex, int max) {
      auto c = std::make_shared<CurrencyItemConfig>();
      c->id = id;
      c->spriteIndex = spriteIndex;
      c->max = max;
      config->data.push_back(c);
      return c;
    };
    // Entries are held as the base config type, so a random currency can itself be an entry of
    // another one, as in Nested.
    auto random = [&](const std::string& id, std::vector<std::shared_ptr<CurrencyItemConfig>> entries) {
      auto r = std::make_shared<CurrencyItemConfigRandom>();
      r->id = id;
      for (auto& e : entries) r->randomList.push_back({e, 1});
      config->data.push_back(r);
      return r;
    };
    // A max of 0 means no cap, so Meta and KeySilver are unlimited and only KeyGold stops, at 5.
    auto meta = plain("Meta", 2, 0);
    auto gold = plain("KeyGold", 3, 5);
    auto silver = plain("KeySilver", 4, 0);
    // With a single entry the outcome of a draw is known, and only the cap decides how many
    // succeed.
    random("AnyGold", {gold});
    auto mix = random("GoldOrSilver", {gold, silver});
    random("Nested", {mix});
    (void)meta;
    // The current config is global, so the destructor clears it again.
    CurrencyConfig::SetCurrent(config);
    Json bow = ItemDef("bow", "weapon", "BonusDamage");
    bow["Title"] = "Hunter Bow";
    UseItems(Json::array({ItemDef("blade", "weapon", "BonusDamage"), bow}));
  }
  ~RewardRecordTest() override { CurrencyConfig::SetCurrent(nullptr); }

  // Adds up by currency id, for results whose record order depends on the draws.
  static int Total(const std::vector<TRewardData>& records, const std::string& id) {
    int total = 0;
    for (const TRewardData& r : records) total += r.data1 == id ? r.count : 0;
    return total;
  }
};

TEST_F(RewardRecordTest, AFixedCurrencyUnpacksIntoItselfWhateverThePlayerHolds) {
  Wallet().Add("Meta", 1e6);
  EXPECT_EQ(UnpackRandomCurrency({Currency("Meta", 100)}), std::vector<TRewardData>{Currency("Meta", 100)});
  Wallet().Add("KeyGold", 5);  // a cap binds draws only, not a fixed amount
  EXPECT_EQ(UnpackRandomCurrency({Currency("KeyGold", 3)}), std::vector<TRewardData>{Currency("KeyGold", 3)});
}

TEST_F(RewardRecordTest, RandomDrawsStopAtTheCap) {
  struct Case {
    int held;
    int draws;
    std::vector<TRewardData> expected;
  };
  // A draw that finds nothing is lost, not carried over, and a full wallet gives an empty list
  // instead of a record with count 0.
  const std::vector<Case> cases = {
      {0, 3, {Currency("KeyGold", 3)}},
      {4, 3, {Currency("KeyGold", 1)}},  // the first draw reaches 5; the others find nothing
      {5, 3, {}},
  };
  for (const Case& c : cases) {
    // The cases share one wallet, so it is emptied before each one sets its own holding.
    Wallet().Remove("KeyGold", Wallet().GetValue("KeyGold"));
    Wallet().Add("KeyGold", c.held);
    EXPECT_EQ(UnpackRandomCurrency({Currency("AnyGold", c.draws)}), c.expected) << "holding " << c.held;
  }
}

TEST_F(RewardRecordTest, ALaterRecordCountsWhatTheEarlierOnesOfItsListDrew) {
  Wallet().Add("KeyGold", 2);
  const std::vector<TRewardData> unpacked = UnpackRandomCurrency({Currency("AnyGold", 2), Currency("AnyGold", 2)});
  // Holding 2 of 5 leaves room for 3: the first record draws 2 and the second only 1. Each record
  // keeps its own result, so the two are not merged into one KeyGold record.
  EXPECT_EQ(unpacked, (std::vector<TRewardData>{Currency("KeyGold", 2), Currency("KeyGold", 1)}));
  EXPECT_EQ(Wallet().GetValue("KeyGold"), 2);  // unpacking grants nothing
}

TEST_F(RewardRecordTest, NestedRandomsResolveToConcreteCurrenciesAndCappedOnesDropOut) {
  Wallet().Add("KeyGold", 5);
  const std::vector<TRewardData> unpacked = UnpackRandomCurrency({Currency("Nested", 6)});
  // Nested leads to GoldOrSilver, where gold is full, so all 6 draws land on silver and none is
  // lost.
  EXPECT_EQ(unpacked, std::vector<TRewardData>{Currency("KeySilver", 6)});

  Wallet().Remove("KeyGold", 5);
  const std::vector<TRewardData> mixed = UnpackRandomCurrency({Currency("GoldOrSilver", 40)});
  // Gold takes the 5 it has room for, and the remaining 40 - 5 = 35 draws go to silver.
  EXPECT_EQ(Total(mixed, "KeyGold"), 5);
  EXPECT_EQ(Total(mixed, "KeySilver"), 35);
  ASSERT_EQ(mixed.size(), 2u);  // one record per currency, in the order first drawn
}

TEST_F(RewardRecordTest, ItemsPassThroughUnpackingInTheirPlace) {
  const std::vector<TRewardData> list = {Currency("Meta", 5), ItemReward("bow", "rare"), Currency("AnyGold", 1)};
  EXPECT_EQ(UnpackRandomCurrency(list),
            (std::vector<TRewardData>{Currency("Meta", 5), ItemReward("bow", "rare"), Currency("KeyGold", 1)}));
  EXPECT_EQ(list[2], Currency("AnyGold", 1));  // the configured list stays as it was
}

TEST_F(RewardRecordTest, ScalingMakesANewRecord) {
  const TRewardData five = Currency("Meta", 5);
  EXPECT_EQ(five * 3, Currency("Meta", 15));
  EXPECT_EQ(five.count, 5);
  // 2^30 * 4 is 2^32, beyond a 32-bit int; the count stops at the largest int instead of wrapping
  // round.
  EXPECT_EQ((Currency("Meta", 1 << 30) * 4).count, std::numeric_limits<int>::max());
  EXPECT_EQ(RewardFromCurrency({"KeyGold", 2}), Currency("KeyGold", 2));
}

TEST_F(RewardRecordTest, GrantingAnItemGivesItsKindsStartRarityMarkedNew) {
  ApplyReward(ItemReward("bow", "epic"));
  ASSERT_EQ(State().PlayerState.ItemStates.size(), 1u);
  const ItemState& item = *State().PlayerState.ItemStates[0];
  EXPECT_EQ(item.Guid, "bow");
  // The epic in the record is not used for the grant; the item starts at common.
  EXPECT_EQ(item.Rarity, "common");
  EXPECT_TRUE(item.IsNew);
  EXPECT_FALSE(item.IsEquip);
  EXPECT_EQ(item.UpgradeLevel, 0);
}

TEST_F(RewardRecordTest, GrantingACurrencyOutsideABattleFillsTheWallet) {
  ApplyReward(Currency("Meta", 25));
  // Granting 9 to an empty wallet leaves 5; the rest is dropped.
  ApplyReward(Currency("KeyGold", 9));
  EXPECT_EQ(Wallet().GetValue("Meta"), 25);
  EXPECT_EQ(Wallet().GetValue("KeyGold"), 5);  // the wallet keeps to the cap
}

TEST_F(RewardRecordTest, TextsNameTheCurrencyGlyphOrTheItemInItsRarityColour) {
  // The glyph number is the spriteIndex set in the fixture's config, 2 for Meta.
  EXPECT_EQ(RewardText(Currency("Meta", 25)), "<sprite index=2>25");
  // The colour follows the record's own rarity, here rare, although a grant would start the item
  // at common.
  EXPECT_EQ(RewardText(ItemReward("bow", "rare")), "<color=#3080FF>Hunter Bow</color>");
}

TEST(RewardIconTest, TheCountUpRoundsHalvesToEven) {
  struct Case {
    float t;
    int start, count, expected;
  };
  // 0.5 * 7 = 3.5 becomes 4, while 0.5 * 5 = 2.5 becomes 2, where rounding halves up would give 3.
  // The count is the end value, not an increase: halfway from 10 to 20 is 15. A t outside 0 to 1
  // is held at the ends, so 2 gives 7 and -1 gives the start, 3.
  for (const Case& c : std::vector<Case>{{0.5f, 0, 7, 4}, {1, 0, 7, 7}, {0.5f, 0, 5, 2}, {0, 0, 7, 0},
                                         {0.5f, 10, 20, 15}, {2, 0, 7, 7}, {-1, 3, 7, 3}})
    EXPECT_EQ(LevelRewardPickup_Icon::CountAt(c.t, c.start, c.count), c.expected)
        << "t " << c.t << " from " << c.start << " to " << c.count;
}

}  // namespace
}  // namespace varnok::test
