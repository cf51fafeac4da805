/*
 * Runs wallets, purchases, random currencies, first-time player setup and rewards against a small
 * currency set written as JSON text. The fixture loads that set and installs its config as the
 * current one, from which wallets that are built without any config argument still learn caps and
 * sprite numbers by id. The loop test stands outside the fixture, since it needs assets that fail
 * to load. Expected amounts build up from step to step within a test, so inserting or reordering
 * wallet calls changes the numbers after them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/PlayerHolder.h"
#include "game/core/RewardData.h"
#include "tests/game/core/CoreTestSupport.h"

namespace varnok {
namespace {

// KeyGold is the one entry with a "max", which is why the cap checks use it. The two token assets
// are not listed in the config itself; they are reached through the random token's references.
// TokenHero has the larger weight, 5 against 2, but its condition is always false, so a draw that
// looked at weights alone would show up as a wrong result.
const test::Files kCurrencies = {
    {"currencies/config", R"({"$type": "CurrencyConfig", "data": [
        {"$type": "CurrencyItemConfig", "id": "Core", "spriteIndex": 1},
        {"$type": "CurrencyItemConfig", "id": "Meta", "spriteIndex": 2, "title": "Crystals"},
        {"$type": "CurrencyItemConfig", "id": "KeyGold", "spriteIndex": 5, "max": 3},
        {"$ref": "currencies/random_token"}]})"},
    {"currencies/token_weapon", R"({"$type": "CurrencyItemConfig", "id": "TokenWeapon"})"},
    {"currencies/token_hero", R"({"$type": "CurrencyItemConfigCharacter", "id": "TokenHero",
        "condition": {"$type": "Condition_False"}})"},
    {"currencies/random_token", R"({"$type": "CurrencyItemConfigRandom", "id": "TokenRandom", "randomList": [
        {"item": {"$ref": "currencies/token_weapon"}, "weight": 2},
        {"item": {"$ref": "currencies/token_hero"}, "weight": 5}]})"},
};

class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = test::LoadAssets(kCurrencies);
    CurrencyConfig::SetCurrent(db->Get<CurrencyConfig>("currencies/config"));
  }
  // GoogleTest calls this before it destroys the fixture's members, so the current config is
  // cleared while `db` still exists and does not carry over into the next test.
  void TearDown() override { CurrencyConfig::SetCurrent(nullptr); }

  std::unique_ptr<engine::AssetDatabase> db;
};

TEST_F(CurrencyTest, CappedAmountsChangeAndNotifyOnlyWhenTheyMove) {
  CurrencyHolder wallet;
  int keyChanges = 0, metaChanges = 0;
  engine::Subscription keys = wallet.AddListener("KeyGold", [&] { ++keyChanges; });
  engine::Subscription meta = wallet.AddListener("Meta", [&] { ++metaChanges; });

  wallet.Add("KeyGold", 2);
  EXPECT_EQ(keyChanges, 1);
  // 2 + 5 would make 7, but the amount stops at 3. It still moved from 2 to 3, so the listener
  // runs once more.
  wallet.Add("KeyGold", 5);
  EXPECT_EQ(wallet.GetValue("KeyGold"), 3);  // the cap
  EXPECT_EQ(keyChanges, 2);
  wallet.Add("KeyGold", 1);  // already at the cap
  wallet.Add("KeyGold", 0);
  EXPECT_EQ(keyChanges, 2);

  wallet.Add("Meta", 4);
  // Removing 10 from 4 stops at 0 instead of going negative. Together with the Add before it, that
  // makes the two Meta changes expected below.
  wallet.Remove("Meta", 10);
  EXPECT_EQ(wallet.GetValue("Meta"), 0);
  wallet.Remove("Meta", 1);  // from 0: nothing
  EXPECT_EQ(metaChanges, 2);
  EXPECT_EQ(wallet.GetMaxValue("Meta"), CurrencyHolder::kNoCap);
  EXPECT_EQ(wallet.GetMaxValue("KeyGold"), 3);

  wallet.RemoveListener(meta);
  // Meta goes from 0 to 1 with nobody listening. That 1 is also the amount the refused NaN below
  // has to leave in place.
  wallet.Add("Meta", 1);
  EXPECT_EQ(metaChanges, 2);
  EXPECT_EQ(keyChanges, 2);  // listeners of other ids never run

  engine::LogCapture log;
  wallet.Add("Meta", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(wallet.GetValue("Meta"), 1);
  EXPECT_TRUE(log.Contains("refused", engine::LogLevel::Error));
}

TEST_F(CurrencyTest, PurchasesTakeTheWholePriceOrNothing) {
  // The two "after" amounts are what is left of 10 Meta and 5 Core, so a refused purchase repeats
  // 10 and 5.
  struct Case {
    const char* name;
    CurrencyItemsData price;
    bool granted;
    double metaAfter, coreAfter;
  };
  // The refused rows show that the whole price is judged before anything is taken. With Meta 1 and
  // Core 6, the Meta part is affordable, yet Meta must stay at 10. Subtracting a price of -50
  // would hand out currency, so a negative entry refuses the purchase as well.
  const std::vector<Case> cases = {
      {"affordable", CurrencyItemsData{{"Meta", 8}, {"Core", 2}}, true, 2, 3},
      {"exact", CurrencyItemsData{{"Meta", 10}, {"Core", 5}}, true, 0, 0},
      {"one short", CurrencyItemsData{{"Meta", 11}}, false, 10, 5},
      // Each entry alone is affordable, together they are not.
      {"repeated id", CurrencyItemsData{{"Meta", 6}, {"Meta", 6}}, false, 10, 5},
      {"second entry short", CurrencyItemsData{{"Meta", 1}, {"Core", 6}}, false, 10, 5},
      {"negative entry", CurrencyItemsData{{"Meta", 1}, {"Core", -50}}, false, 10, 5},
      {"free", CurrencyItemsData(), true, 10, 5},
  };
  for (const Case& c : cases) {
    // A new wallet for each row keeps one purchase from changing the starting amounts of the next.
    CurrencyHolder wallet(CurrencyItemsData{{"Meta", 10}, {"Core", 5}});
    EXPECT_EQ(wallet.TrySpend(c.price), c.granted) << c.name;
    EXPECT_EQ(wallet.GetValue("Meta"), c.metaAfter) << c.name;
    EXPECT_EQ(wallet.GetValue("Core"), c.coreAfter) << c.name;
  }
  // The single-currency form follows the same rules. The order matters: both refusals must leave
  // the 3 untouched for the exact payment to succeed.
  CurrencyHolder wallet(CurrencyItemsData{{"Meta", 3}});
  EXPECT_FALSE(wallet.TrySpend("Meta", 4));
  EXPECT_FALSE(wallet.TrySpend("Meta", -1));
  EXPECT_TRUE(wallet.TrySpend("Meta", 3));
  EXPECT_FALSE(wallet.TrySpend("Meta", 1));  // a second press of a stale button
  EXPECT_EQ(wallet.GetValue("Meta"), 0);
}

TEST_F(CurrencyTest, WalletsFromListsSumRepeatsAndPrintInOrder) {
  CurrencyHolder wallet(CurrencyItemsData{{"Meta", 5}, {"Core", 1}, {"Meta", 7}});
  EXPECT_EQ(wallet.GetValue("Meta"), 12);
  EXPECT_TRUE(wallet.HasEnough(CurrencyItemsData()));
  EXPECT_TRUE(wallet.HasEnough(CurrencyItemsData{{"Meta", 12}, {"Core", 1}}));
  EXPECT_FALSE(wallet.HasEnough(CurrencyItemsData{{"Meta", 12}, {"KeyGold", 1}}));
  // Ids appear in the order they first came up, and the repeated Meta shares one entry (5 + 7 =
  // 12). KeyGold was never added; its one earlier mention is the HasEnough call above, and it is
  // printed with 0.
  EXPECT_EQ(wallet.ToString(), "[Meta, 12] [Core, 1] [KeyGold, 0] ");

  // Half of 12 is 6. The source wallet keeps its 12, so adding it to the copy gives 18.
  CurrencyHolder half = wallet.Copy(0.5f);
  EXPECT_EQ(half.GetValue("Meta"), 6);
  half.Add(wallet);
  EXPECT_EQ(half.GetValue("Meta"), 18);
  half.Clear();
  EXPECT_TRUE(half.IsEmpty());

  EXPECT_EQ(CurrencyItemData({"KeyGold", 25}).ToString(), "<sprite index=5>25");
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas into
  // several macro arguments.
  EXPECT_EQ((CurrencyItemsData{{"Core", 1}, {"Meta", 2}}.ToString()), "<sprite index=1>1 <sprite index=2>2 ");
}

TEST_F(CurrencyTest, RandomCurrenciesDrawOnlyWhatMayDrop) {
  const auto config = db->Get<CurrencyConfig>("currencies/config");
  const CurrencyItemConfig* random = (*config)["TokenRandom"];
  ASSERT_NE(random, nullptr);
  // The character token never drops, so the weapon token is the only candidate.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(random->GetValue({}), "TokenWeapon");
  // The filter rules out the weapon token and the condition rules out the hero token, so no
  // candidate is left. The draw must not fall back to an entry that was ruled out.
  EXPECT_EQ(random->GetValue([](const std::string& id) { return id != "TokenWeapon"; }), "");
  EXPECT_EQ((*config)["Meta"]->GetValue({}), "Meta");
  EXPECT_EQ((*config)["Nothing"], nullptr);
}

TEST(CurrencyConfigLoading, ARandomCurrencyThatDrawsItselfIsRejected) {
  const std::string errors = test::LoadErrors(
      {{"loop_a", R"({"$type": "CurrencyItemConfigRandom", "id": "A", "randomList": [{"item": {"$ref": "loop_b"}}]})"},
       {"loop_b", R"({"$type": "CurrencyItemConfigRandom", "id": "B", "randomList": [{"item": {"$ref": "loop_a"}}]})"}});
  EXPECT_NE(errors.find("loop_a"), std::string::npos) << errors;

  // Built in code, the same loop is caught by the check loading runs.
  auto a = std::make_shared<CurrencyItemConfigRandom>();
  auto b = std::make_shared<CurrencyItemConfigRandom>();
  a->randomList.push_back({b, 1});
  b->randomList.push_back({a, 1});
  EXPECT_TRUE(a->DrawsItself());
  // Now a draws b and b draws nothing. Clearing the list also drops b's pointer back to a, so the
  // two shared objects no longer hold each other.
  b->randomList.clear();
  EXPECT_FALSE(a->DrawsItself());
}

TEST_F(CurrencyTest, NewSavedGamesAreSetUpOnceAndRewardsGrant) {
  GameState state;
  PlayerHolder player(state);
  PlayerStart start;
  start.startCurrency = CurrencyItemsData{{"Meta", 100}, {"KeyGold", 9}};
  start.DefaultGlobalCoreCurrencyMultiplier = 2;
  start.defaultCharacter = 1;
  player.InitPlayerState(start);
  EXPECT_TRUE(state.PlayerState.WasInit);
  // The starting 9 goes through the same cap as any other addition and ends at 3.
  EXPECT_EQ(player.CurrencyHolder().GetValue("KeyGold"), 3);
  EXPECT_EQ(state.PlayerState.GlobalCoreCurrencyMultiplier, 2);
  EXPECT_EQ(state.PlayerState.CurrentCharacter, 1);

  player.CurrencyHolder().Remove("Meta", 40);
  player.InitPlayerState(start);  // already set up: nothing is reset
  EXPECT_EQ(player.CurrencyHolder().GetValue("Meta"), 60);

  int levelChanges = 0;
  engine::ScopedSubscription level = player.OnLevelChange.Subscribe([&] { ++levelChanges; });
  player.SetLevel(4);
  EXPECT_EQ(state.LevelsState.Level, 4);
  EXPECT_EQ(levelChanges, 1);

  auto rewards = test::LoadAssets({
      {"meta_pack", R"({"$type": "AddCurrency", "addMetaCurrency": 25, "addHardCurrency": 10})"},
      {"core_boost", "{\"$type\": \"MultiplyGlobalMultiplier\", \"global\u0421oreCurrencyMultiplier\": 1.5}"},
  });
  rewards->Get<RewardData>("meta_pack")->GiveReward(player);
  rewards->Get<RewardData>("core_boost")->GiveReward(player);
  // 100 at the start, minus 40 removed, plus 25 from the pack makes 85; the pack's hard currency
  // does not count towards Meta. The multiplier is scaled rather than replaced: 2 * 1.5 = 3.
  EXPECT_EQ(player.CurrencyHolder().GetValue("Meta"), 85);
  EXPECT_EQ(state.PlayerState.GlobalCoreCurrencyMultiplier, 3);
  // Factors left out mean 1: the other multipliers keep their values.
  EXPECT_EQ(state.PlayerState.GlobalCurrencyExpMultiplier, 1);
  EXPECT_EQ(state.PlayerState.GlobalMetaCurrencyMultiplier, 1);
}

}  // namespace
}  // namespace varnok
