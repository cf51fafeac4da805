/*
 * Loads conditions and triggers from small JSON assets and runs them against a fake context whose
 * state each test sets by hand. Conditions are asked through IsDone and read the saved game,
 * wallet and hero data from the context; triggers attach to the context's hero events, which the
 * tests invoke directly. A probe condition counts its evaluations, which shows where the
 * combinators stop. Assets that must be refused go through LoadErrors, and the tests search the
 * error text for the asset's name or the path of the bad element.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TypeDescription.h"
#include "game/core/Condition.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameState.h"
#include "game/core/HelperCompare.h"
#include "game/core/Trigger.h"
#include "tests/game/core/CoreTestSupport.h"

namespace varnok {
namespace {

// A saved game, a wallet, a hero list and a hero whose events tests fire by hand.
class FakeContext : public ConditionContext {
 public:
  GameState state;
  // Built from `state`, so it must be declared after it: members are initialised in declaration
  // order. It is mutable because the const PlayerWallet hands out a non-const reference.
  mutable CurrencyHolder wallet{state.PlayerState.CurrenciesState};
  // Empty stands for no hero in play, which is different from a hero with zero health.
  std::optional<float> heroHp;
  bool heroPresent = true;
  std::vector<bool> heroesOpen;
  std::vector<CurrencyItemsData> heroPrices;
  engine::Event<> giveDamage, deathBlow, hpChange;

  const GameState& State() const override { return state; }
  CurrencyHolder& PlayerWallet() const override { return wallet; }
  std::optional<float> HeroHpPercent() const override { return heroHp; }
  // Three answers: open, locked, or nullopt for an index outside the list. With two heroes, index
  // 1 gives a bool, while 7 and -1 give nullopt.
  std::optional<bool> IsHeroOpen(int index) const override {
    if (index < 0 || index >= static_cast<int>(heroesOpen.size())) return std::nullopt;
    return heroesOpen[static_cast<size_t>(index)];
  }
  // The pointer leads into `heroPrices`, so it is valid until that vector is next changed.
  const CurrencyItemsData* HeroPrice(int index) const override {
    if (index < 0 || index >= static_cast<int>(heroPrices.size())) return nullptr;
    return &heroPrices[static_cast<size_t>(index)];
  }
  engine::Subscription SubscribeHero(HeroSignal signal, std::function<void()> handler) const override {
    // An empty subscription tells the caller that nothing was attached.
    if (!heroPresent) return {};
    // Subscribing changes the event although the interface is const. The cast is well defined
    // because the fixture's context is not a const object.
    auto& event = const_cast<FakeContext*>(this)->EventOf(signal);
    return event.Subscribe(std::move(handler));
  }

 private:
  engine::Event<>& EventOf(HeroSignal signal) {
    switch (signal) {
      case HeroSignal::GiveDamage: return giveDamage;
      case HeroSignal::DeathBlow: return deathBlow;
      case HeroSignal::HPChange: return hpChange;
    }
    // Reached just for a value outside the enumerators above; it keeps the function from ending
    // without a return.
    return hpChange;
  }
};

// Answers as configured and counts how often it was asked.
class ProbeCondition : public Condition {
 public:
  bool result = false;
  // Shared by all probes because the loader creates them and the test holds no pointer to the
  // nested ones. Being static, it also outlives a test and must be reset.
  inline static int evaluations = 0;

 protected:
  bool Evaluate(const ConditionContext&) const override {
    ++evaluations;
    return result;
  }
};

class ConditionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::RegisterTypes();
    // Makes the probe loadable from JSON as "CtProbe" wherever a Condition is expected; an omitted
    // "result" keeps its default of false.
    engine::Describe<ProbeCondition>("CtProbe").Base<Condition>().Field("result", &ProbeCondition::result);
    ProbeCondition::evaluations = 0;
  }

  // Each call replaces `db`. Conditions from earlier calls stay usable because the caller shares
  // their ownership, and some tests hold two at once.
  std::shared_ptr<Condition> Load(const std::string& json) {
    db = test::LoadAssets({{"condition", json}});
    return db->Get<Condition>("condition");
  }

  FakeContext context;
  std::unique_ptr<engine::AssetDatabase> db;
};

TEST_F(ConditionTest, CombinatorsShortCircuitAndTreatEmptyListsAsTheirIdentity) {
  struct Case {
    const char* json;
    bool expected;
    int evaluations;
  };
  // The count shows where evaluation stopped. Or with true first asks one probe, with false first
  // it asks two; And stops after one when the first is false. An empty And is true and an empty Or
  // is false, with no probe asked. In the last case the single probe makes Or and And true, and
  // Not turns that into false.
  const Case cases[] = {
      {R"({"$type": "Condition_And"})", true, 0},
      {R"({"$type": "Condition_Or", "conditions": []})", false, 0},
      {R"({"$type": "Condition_Or", "conditions": [{"$type": "CtProbe", "result": true}, {"$type": "CtProbe"}]})", true, 1},
      {R"({"$type": "Condition_Or", "conditions": [{"$type": "CtProbe"}, {"$type": "CtProbe", "result": true}]})", true, 2},
      {R"({"$type": "Condition_And", "conditions": [{"$type": "CtProbe"}, {"$type": "CtProbe", "result": true}]})", false, 1},
      {R"({"$type": "Condition_And", "conditions": [{"$type": "CtProbe", "result": true}, {"$type": "CtProbe", "result": true}]})", true, 2},
      {R"({"$type": "Condition_Not", "condition": {"$type": "Condition_False"}})", true, 0},
      {R"({"$type": "Condition_Not", "condition": {"$type": "Condition_And", "conditions": [
          {"$type": "Condition_Or", "conditions": [{"$type": "CtProbe", "result": true}]}]}})", false, 1},
  };
  for (const Case& c : cases) {
    // Without this reset, the counts of earlier cases would add up.
    ProbeCondition::evaluations = 0;
    auto condition = Load(c.json);
    ASSERT_NE(condition, nullptr) << c.json;
    EXPECT_EQ(condition->IsDone(context), c.expected) << c.json;
    EXPECT_EQ(ProbeCondition::evaluations, c.evaluations) << c.json;
  }
}

TEST_F(ConditionTest, AbsentMembersAreRejectedAtLoad) {
  const std::string errors = test::LoadErrors({
      {"or_null", R"({"$type": "Condition_Or", "conditions": [{"$type": "Condition_False"}, null]})"},
      {"not_empty", R"({"$type": "Condition_Not"})"},
      {"not_null", R"({"$type": "Condition_Not", "condition": null})"},
  });
  for (const char* file : {"or_null", "not_empty", "not_null"}) EXPECT_NE(errors.find(file), std::string::npos) << errors;
  // The error must also point at the bad element: the null is the second in its list, at
  // zero-based index 1.
  EXPECT_NE(errors.find("/conditions/1"), std::string::npos) << errors;
}

TEST_F(ConditionTest, ComparisonsReadTheSavedGame) {
  context.state.PlayerState.SessionsCount = 3;
  context.state.PlayerState.LoseSessionsCount = 1;
  context.state.LevelsState.Level = 3;
  struct Case {
    const char* json;
    bool expected;
  };
  // With Level at 3, level 2 counts as complete and level 3 does not, since it is the current one.
  // The cases that leave out "sign" rely on its default, which accepts an equal count: one lost
  // session against a count of 1 is true.
  for (const Case& c : {
           Case{R"({"$type": "Condition_AllSessionsCount", "sign": "GreaterOrEqual", "count": 3})", true},
           Case{R"({"$type": "Condition_AllSessionsCount", "sign": "Less", "count": 3})", false},
           Case{R"({"$type": "Condition_LoseSessionsCount", "count": 1})", true},
           Case{R"({"$type": "Condition_LevelAttemptCount", "sign": "Greater", "count": 0})", false},
           Case{R"({"$type": "Condition_LevelComplete", "level": 2})", true},
           Case{R"({"$type": "Condition_LevelComplete", "level": 3})", false},
           Case{R"({"$type": "Condition_CurrentLevel", "level": 3})", true},
           Case{R"({"$type": "Condition_IsAnyKeyGained"})", false},
           Case{R"({"$type": "Condition_IsAnyItemAvail"})", false},
           Case{R"({"$type": "Condition_AnyChapterPackBuyed"})", false},
           Case{R"({"$type": "Condition_AnyChapterPackAvail"})", false},  // no live panel
       }) {
    auto condition = Load(c.json);
    ASSERT_NE(condition, nullptr) << c.json;
    EXPECT_EQ(condition->IsDone(context), c.expected) << c.json;
  }
  // The entry is 0 on purpose: what counts is that the list has an entry, not that its value is
  // non-zero.
  context.state.ShopState.ChapterPacksSold.push_back(0);
  EXPECT_TRUE(Load(R"({"$type": "Condition_AnyChapterPackBuyed"})")->IsDone(context));
}

TEST_F(ConditionTest, IsPurchasedFollowsTheTakenProductsAndNeedsAProduct) {
  auto taken = Load(R"({"$type": "Condition_IsPurchased", "purchaseAsset": {"$type": "PurchaseAsset", "InGameId": "starter"}})");
  auto notTaken = Load(R"({"$type": "Condition_Not", "condition":
      {"$type": "Condition_IsPurchased", "purchaseAsset": {"$type": "PurchaseAsset", "InGameId": "starter"}}})");
  EXPECT_FALSE(taken->IsDone(context));
  EXPECT_TRUE(notTaken->IsDone(context));
  // The same two condition objects are asked again after this change, so an answer cached from the
  // first call would fail here.
  context.state.PurchasesState.GeneralCompletePurchases = {"hero", "starter"};
  EXPECT_TRUE(taken->IsDone(context));
  EXPECT_FALSE(notTaken->IsDone(context));

  // A null product and an empty product id are both refused at load, so neither gets as far as an
  // evaluation.
  const std::string errors = test::LoadErrors({
      {"no_product", R"({"$type": "Condition_IsPurchased", "purchaseAsset": null})"},
      {"no_id", R"({"$type": "PurchaseAsset", "InGameId": ""})"},
  });
  EXPECT_NE(errors.find("no_product"), std::string::npos) << errors;
  EXPECT_NE(errors.find("no_id"), std::string::npos) << errors;
}

TEST_F(ConditionTest, PlayerHpNeedsAHero) {
  auto condition = Load(R"({"$type": "Condition_PlayerHp", "sign": "LessOrEqual", "percent": 0.5})");
  EXPECT_FALSE(condition->IsDone(context));  // the lobby: no hero
  context.heroHp = 0.5f;
  EXPECT_TRUE(condition->IsDone(context));
  // Just above the limit, while exactly 0.5 above still passed: LessOrEqual includes its bound.
  context.heroHp = 0.501f;
  EXPECT_FALSE(condition->IsDone(context));
}

TEST_F(ConditionTest, HeroNotUnlockedTurnsFalseOnceThePriceIsHeld) {
  // Hero 0 is open. Hero 1 is locked and costs 30 tokens, none of which are in the wallet yet.
  context.heroesOpen = {true, false};
  context.heroPrices = {CurrencyItemsData(), CurrencyItemsData{{"TokenHero", 30}}};
  auto locked = Load(R"({"$type": "Condition_IsHeroNotUnlocked", "heroIndex": 1})");
  EXPECT_TRUE(locked->IsDone(context));
  // The hero stays locked in `heroesOpen`; holding the full price of 30 is enough to turn the
  // condition false.
  context.wallet.Add("TokenHero", 30);
  EXPECT_FALSE(locked->IsDone(context));
  EXPECT_FALSE(Load(R"({"$type": "Condition_IsHeroNotUnlocked", "heroIndex": 0})")->IsDone(context));
  // Index 7 has neither an open flag nor a price in the context, and an unknown hero gives false,
  // not an error.
  EXPECT_FALSE(Load(R"({"$type": "Condition_IsHeroNotUnlocked", "heroIndex": 7})")->IsDone(context));
}

TEST_F(ConditionTest, TriggersFollowTheirOwnHeroEventOncePerSubscription) {
  db = test::LoadAssets({{"kill", R"({"$type": "KillUnitTrigger"})"}, {"hit", R"({"$type": "DamageUnitTrigger"})"}});
  auto kill = db->Get<Trigger>("kill");
  auto hit = db->Get<Trigger>("hit");
  int kills = 0, hits = 0;
  // The scoped handles keep the counting handlers attached until the test ends.
  engine::ScopedSubscription k = kill->OnTrigger.Subscribe([&](const TriggerInfo&) { ++kills; });
  engine::ScopedSubscription h = hit->OnTrigger.Subscribe([&](const TriggerInfo&) { ++hits; });

  kill->Subscribe(context);
  hit->Subscribe(context);
  context.deathBlow.Invoke();
  context.giveDamage.Invoke();
  context.giveDamage.Invoke();
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(hits, 2);

  // Two subscriptions now stand, so a single death blow fires the trigger twice and the count goes
  // from 1 to 3.
  kill->Subscribe(context);  // a second item perk sharing the asset
  context.deathBlow.Invoke();
  EXPECT_EQ(kills, 3);
  // Takes away one of the two subscriptions, so the next blow adds one: 3 becomes 4.
  kill->Unsubscribe(context);
  context.deathBlow.Invoke();
  EXPECT_EQ(kills, 4);
  // With the last subscriptions gone, further events must leave both counts where they are.
  kill->Unsubscribe(context);
  hit->Unsubscribe(context);
  context.deathBlow.Invoke();
  context.giveDamage.Invoke();
  EXPECT_EQ(kills, 4);
  EXPECT_EQ(hits, 2);

  context.heroPresent = false;  // the lobby: nothing to attach to
  kill->Subscribe(context);
  // The earlier subscriptions were all removed, so a count of zero shows that this last Subscribe
  // added nothing.
  EXPECT_EQ(context.deathBlow.Count(), 0u);
}

}  // namespace
}  // namespace varnok
