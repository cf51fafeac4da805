/*
 * Checks which perks may be offered at a level-up and how an offer is drawn from them. The tests
 * build lines of perks linked by followPerk, set what the level and the hero bring and what is
 * taken, and compare titles. Candidates applies the rules and its result has a fixed order, while
 * Draw picks up to three by weight. The traits reader is shared by the whole process, so it is set
 * before each test and cleared after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/random/Random.h"
#include "game/battle/flow/PerkOffer.h"
#include "tests/game/battle/flow/FlowTestSupport.h"

namespace varnok::test {
namespace {

class PerkOfferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the draws the same on every run.
    engine::Random::InitState(7);
    PerkOffer::SetTraitsReader([](const APerk& perk) {
      const auto* test = dynamic_cast<const FlowTestPerk*>(&perk);
      // A perk of another class gets default traits instead of failing the cast.
      return test ? PerkTraits{test->levelReq, test->group.value, test->ultimate} : PerkTraits{};
    });
    settings.perkGroupInfo = {{"Battle", 2}, {"Economy", 1}};
    settings.perkWeightByLevel = {1, 1, 1};
  }
  void TearDown() override { PerkOffer::SetTraitsReader(nullptr); }

  std::shared_ptr<APerk> Make(const std::string& title, const std::string& group,
                              const std::shared_ptr<APerk>& follow = nullptr, int levelReq = 0, bool ultimate = false) {
    auto perk = std::make_shared<FlowTestPerk>();
    perk->title = title;
    perk->group = PerkGroup{group};
    perk->followPerk = follow;
    perk->levelReq = levelReq;
    perk->ultimate = ultimate;
    return perk;
  }
  std::vector<std::string> Titles(const std::vector<std::shared_ptr<APerk>>& perks) {
    std::vector<std::string> titles;
    for (const auto& p : perks) titles.push_back(static_cast<const FlowTestPerk&>(*p).title);
    return titles;
  }
  std::vector<std::string> Candidates(bool trial = false, int level = 1) {
    PerkOfferInput input;
    input.levelPerks = levelPerks;
    input.heroPerks = heroPerks;
    input.taken = taken;
    input.currentLevel = level;
    input.isTrial = trial;
    input.settings = &settings;
    return Titles(PerkOffer::Candidates(input));
  }

  GameSettings settings;
  std::vector<std::shared_ptr<APerk>> levelPerks, heroPerks, taken;
};

TEST_F(PerkOfferTest, LinesOpenLevelByLevelAndWaitForTheHeroLevel) {
  auto a0 = Make("a0", "Battle");
  auto a1 = Make("a1", "Battle", a0);
  auto late = Make("late", "Battle", nullptr, 4);
  levelPerks = {a0, a1, late};
  // At level 3 the perk that requires 4 is held back, and a1 waits until a0 is taken.
  EXPECT_EQ(Candidates(false, 3), (std::vector<std::string>{"a0"}));
  EXPECT_EQ(Candidates(false, 4), (std::vector<std::string>{"a0", "late"}));
  taken = {a0};
  EXPECT_EQ(Candidates(false, 4), (std::vector<std::string>{"a1", "late"}));
}

TEST_F(PerkOfferTest, AGroupAtItsCapOffersOnlyUpgradesOfItsLines) {
  auto a0 = Make("a0", "Battle");
  auto a1 = Make("a1", "Battle", a0);
  auto a2 = Make("a2", "Battle", a1);
  auto b0 = Make("b0", "Battle");
  auto b1 = Make("b1", "Battle", b0);
  auto c0 = Make("c0", "Battle");
  auto e0 = Make("e0", "Economy");
  levelPerks = {a1, a2, b1, c0, e0};
  // Two levels of one line still count as one line.
  taken = {a0, a1};
  // The Battle cap is 2 and only line a is open, so c0 may still start a second line.
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"a2", "c0", "e0"}));
  taken = {a0, a1, b0};
  // Lines a and b now fill the cap: c0 drops out, while a2 and b1 go on with open lines. Economy
  // has a cap of its own, so e0 stays.
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"a2", "b1", "e0"}));
}

TEST_F(PerkOfferTest, UltimatesWaitForTheirLineAndNeverComeOnATrial) {
  auto b0 = Make("b0", "Battle");
  auto u0 = Make("u0", "Battle", b0, 0, true);
  levelPerks = {u0};
  EXPECT_TRUE(Candidates().empty());
  taken = {b0};
  EXPECT_EQ(Candidates(false), (std::vector<std::string>{"u0"}));
  EXPECT_TRUE(Candidates(true).empty());
}

TEST_F(PerkOfferTest, APerkOfTheLevelAndTheHeroIsOneCandidate) {
  auto a0 = Make("a0", "Battle");
  auto e0 = Make("e0", "Economy");
  levelPerks = {a0};
  heroPerks = {e0, a0};
  // The level's perks come first and the hero's after them, so a0 leads although the hero lists it
  // last.
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"a0", "e0"}));
}

TEST_F(PerkOfferTest, DrawsUpToThreeDistinctPerks) {
  for (const char* t : {"p0", "p1", "p2", "p3", "p4"}) levelPerks.push_back(Make(t, "Battle"));
  PerkOfferInput input;
  // The input only views the vector, so it is filled in after the last push_back, which could have
  // moved the perks.
  input.levelPerks = levelPerks;
  input.settings = &settings;
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> offer = Titles(PerkOffer::Draw(input));
    ASSERT_EQ(offer.size(), 3u);
    std::sort(offer.begin(), offer.end());
    // Sorting puts equal titles side by side; unique then returns the end only if there was no
    // pair to drop.
    EXPECT_EQ(std::unique(offer.begin(), offer.end()), offer.end());
  }
  // With every weight 0 the first three come in their order.
  settings.perkWeightByLevel = {0};
  // The input points to the settings, so the changed weights reach this draw without setting it
  // again.
  EXPECT_EQ(Titles(PerkOffer::Draw(input)), (std::vector<std::string>{"p0", "p1", "p2"}));
  // Two candidates give an offer of two; none, no offer.
  input.levelPerks = std::span(levelPerks).first(2);
  EXPECT_EQ(PerkOffer::Draw(input).size(), 2u);
  input.levelPerks = {};
  EXPECT_TRUE(PerkOffer::Draw(input).empty());
}

}  // namespace
}  // namespace varnok::test
