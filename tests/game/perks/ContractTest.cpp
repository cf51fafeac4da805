// The perk contract: lines loaded by reference, apply and remove along a line, runtime kept
// by the battle, routines on the game-flow manager stopped by a wave win, and a forfeit in
// the middle of a volley that touches nothing destroyed.
#include "tests/game/perks/ContractTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "game/battle/flow/PerkOffer.h"
#include "game/core/CoreTypes.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/stats/Perk_Stats.h"

namespace varnok::test {
namespace {

// A perk that writes down its applies and removes and counts what its runtime saw.
class JournalPerk : public APerk {
 public:
  struct Runtime : PerkRuntime {
    int frames = 0;
  };
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnApply() override {
    journal->push_back("apply " + title);
    Runtime& runtime = Runtimes().Make<Runtime>(*this);
    Runtime* self = &runtime;
    JoinUpdate(runtime, [self](float) { ++self->frames; });
  }
  void OnRemove() override {
    journal->push_back("remove " + title);
    if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
  }
};

// The timer pattern as a perk family has it: a volley of `count` objects every
// shootCooldown, launched by a routine on the game-flow manager.
class VolleyPerk : public APerk {
 public:
  VolleyTuning tuning{0.2f, 3.0f, 40, 0.1f};
  struct Runtime : PerkRuntime {
    VolleyTimer timer;
  };
  int volleys = 0;
  int launched = 0;
  std::vector<engine::Ref<engine::GameObject>> made;

 protected:
  void OnApply() override {
    Runtime& runtime = Runtimes().Make<Runtime>(*this);
    runtime.timer.Start(tuning);
    Runtime* self = &runtime;
    JoinUpdate(runtime, [this, self](float dt) {
      if (!self->timer.Step(dt, tuning, Battle() != nullptr)) return;
      ++volleys;
      StartManagerRoutine(VolleyRoutine(tuning.count, tuning.launchDelay, [this] { return Launch(); }));
    });
  }
  void OnRemove() override {
    if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
  }

 private:
  bool Launch() {
    // What a thrown item needs: the battle, the hero, the level's holder.
    if (Battle() == nullptr || Hero() == nullptr || UnitHolder() == nullptr) return false;
    engine::GameObject* item = engine::GameObject::Create("Thrown", UnitHolder());
    item->transform()->SetPosition(Hero()->position());
    made.emplace_back(item);
    ++launched;
    return true;
  }
};

class PerkLineTest : public ::testing::Test {
 protected:
  PerkLineTest() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterPerkTypes();
  }
  engine::AssetDatabase assets;
};

TEST_F(PerkLineTest, LevelsChainByReferenceAndCarryTheirTraits) {
  ASSERT_TRUE(assets.LoadFromMemory({
      {"perks/power_1", R"({"$type": "Perk_Stats", "group": "Battle", "levelReq": 2, "title": "Power",
                            "StatDatas": [{"type": "BonusDamage", "value": 5}]})"},
      {"perks/power_2", R"({"$type": "Perk_Stats", "followPerk": {"$ref": "perks/power_1"}, "group": {"value": "Battle"},
                            "ultimate": true, "StatDatas": [{"type": "BonusDamage", "value": 9}]})"},
      {"perks/power_3", R"({"$type": "Perk_Stats", "followPerk": {"$ref": "perks/power_2"}, "group": "Battle"})"},
  })) << assets.ErrorReport();
  const auto first = assets.Get<APerk>("perks/power_1");
  const auto second = assets.Get<APerk>("perks/power_2");
  const auto third = assets.Get<APerk>("perks/power_3");
  ASSERT_TRUE(first && second && third);

  EXPECT_EQ(third->FollowPerk(), second);
  EXPECT_EQ(first->Level(), 0);
  EXPECT_EQ(third->Level(), 2);
  EXPECT_EQ(first->FirstInLine(), first.get());
  EXPECT_EQ(third->FirstInLine(), first.get());
  EXPECT_TRUE(second->Group() == "Battle");
  EXPECT_TRUE(third->IsIstalled(std::vector<std::shared_ptr<APerk>>{first}));
  EXPECT_FALSE(first->IsIstalled(std::vector<std::shared_ptr<APerk>>{second, third}));

  // The offer reads the traits from the perk itself.
  const PerkTraits traits = PerkOffer::TraitsOf(*second);
  EXPECT_EQ(traits.group, "Battle");
  EXPECT_TRUE(traits.ultimate);
  EXPECT_EQ(PerkOffer::TraitsOf(*first).levelReq, 2);
}

TEST_F(PerkLineTest, ACyclicLineIsRejectedAtLoad) {
  EXPECT_FALSE(assets.LoadFromMemory({
      {"perks/a", R"({"$type": "Perk_Stats", "followPerk": {"$ref": "perks/c"}})"},
      {"perks/b", R"({"$type": "Perk_Stats", "followPerk": {"$ref": "perks/a"}})"},
      {"perks/c", R"({"$type": "Perk_Stats", "followPerk": {"$ref": "perks/b"}})"},
  }));
  EXPECT_NE(assets.ErrorReport().find("cycle"), std::string::npos) << assets.ErrorReport();

  // One built by hand is seen as such, and the line queries still end.
  auto a = std::make_shared<Perk_Stats>();
  auto b = std::make_shared<Perk_Stats>();
  a->followPerk = b;
  b->followPerk = a;
  EXPECT_TRUE(a->HasCyclicLine());
  EXPECT_GT(a->Level(), 0);
  EXPECT_NE(a->FirstInLine(), nullptr);
  b->followPerk = nullptr;
  EXPECT_FALSE(a->HasCyclicLine());
  a->followPerk = nullptr;  // no cycle left to leak
}

TEST_F(PerkLineTest, AGroupAtItsCapOffersOnlyHigherLevelsOfItsTakenLines) {
  ASSERT_TRUE(assets.LoadFromMemory({
      {"perks/greed_1", R"({"$type": "Perk_Stats", "group": "Economy"})"},
      {"perks/greed_2", R"({"$type": "Perk_Stats", "group": "Economy", "followPerk": {"$ref": "perks/greed_1"}})"},
      {"perks/luck_1", R"({"$type": "Perk_Stats", "group": "Economy"})"},
      {"perks/power_1", R"({"$type": "Perk_Stats", "group": "Battle"})"},
  })) << assets.ErrorReport();
  GameSettings settings;
  settings.perkGroupInfo = {{"Battle", 2}, {"Economy", 1}};
  settings.perkWeightByLevel = {1, 1};
  const std::vector<std::shared_ptr<APerk>> level{assets.Get<APerk>("perks/greed_1"), assets.Get<APerk>("perks/greed_2"),
                                                  assets.Get<APerk>("perks/luck_1"), assets.Get<APerk>("perks/power_1")};
  const std::vector<std::shared_ptr<APerk>> taken{level[0]};
  PerkOfferInput input;
  input.levelPerks = level;
  input.taken = taken;
  input.settings = &settings;
  EXPECT_EQ(PerkOffer::Candidates(input), (std::vector<std::shared_ptr<APerk>>{level[1], level[3]}));
}

TEST(PerkApplyTest, ApplyAndRemoveWalkTheLineInTheBattleTheyRunIn) {
  std::vector<std::string> journal;
  auto make = [&](const std::string& title, std::shared_ptr<APerk> follow) {
    auto perk = std::make_shared<JournalPerk>();
    perk->title = title;
    perk->journal = &journal;
    perk->followPerk = std::move(follow);
    return perk;
  };
  const auto l1 = make("l1", nullptr);
  const auto l2 = make("l2", l1);
  const auto l3 = make("l3", l2);

  PerkRuntimes battle;
  l1->Apply(battle);
  l2->Apply(battle);
  EXPECT_EQ(journal, (std::vector<std::string>{"apply l1", "remove l1", "apply l2"}));
  EXPECT_FALSE(l1->IsActive(battle));
  EXPECT_TRUE(l2->IsActive(battle));
  // The predecessor's runtime stays readable for a family that takes it over.
  EXPECT_NE(battle.Find<JournalPerk::Runtime>(*l1), nullptr);

  // A resumed battle applies only the top of the line: nothing below ran, nothing is removed.
  PerkRuntimes resumed;
  journal.clear();
  l3->Apply(resumed);
  l3->Remove(resumed);
  l3->Remove(resumed);
  EXPECT_EQ(journal, (std::vector<std::string>{"apply l3", "remove l3"}));

  // One battle's state is not another's.
  EXPECT_TRUE(l2->IsActive(battle));
  EXPECT_FALSE(l2->IsActive(resumed));
}

TEST_F(PerkBattleTest, TakenPerksRunEveryFrameUntilTheBattleEndsAndLeaveNothingBehind) {
  StartBattle();
  auto perk = std::make_shared<JournalPerk>();
  std::vector<std::string> journal;
  perk->journal = &journal;
  perk->title = "p";
  perk->Apply();
  ASSERT_TRUE(perk->IsActive());
  Step(10);
  auto* runtime = Gm().Session->Runtimes().Find<JournalPerk::Runtime>(*perk);
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(runtime->frames, 10);

  // The session's removal at the battle's end stops it; a new battle starts clean.
  Gm().Session->AddPerk(perk);
  Gm().StopLevel();
  EXPECT_EQ(journal.back(), "remove p");
  Step(5);
  EXPECT_EQ(runtime->frames, 10);
  EXPECT_FALSE(perk->IsActive());
}

TEST_F(PerkBattleTest, AWaveWinEndsTheVolleyInFlightAndTheTimerFiresTheNextOne) {
  StartBattle();
  auto perk = std::make_shared<VolleyPerk>();
  perk->Apply();
  StepSeconds(0.5f);  // the first volley is under way: some thrown, most to come
  ASSERT_EQ(perk->volleys, 1);
  const int before = perk->launched;
  ASSERT_GT(before, 0);
  ASSERT_LT(before, perk->tuning.count);

  // The wave's clock runs out with no enemy left: the win test stops the manager's routines.
  BattleSessionState& state = Gm().Session->State();
  state.Timer += Gm().Level->GetLeftWaveTime() + 0.01f;
  for (int i = 0; i < 10 && Gm().Level->LevelState() != LevelState::WinWave; ++i) Step();
  ASSERT_EQ(Gm().Level->LevelState(), LevelState::WinWave);
  const int atWin = perk->launched;
  Step(30);
  EXPECT_LE(perk->launched, atWin + 1);  // at most the frame of the win itself
  EXPECT_LT(perk->launched, perk->tuning.count);

  // The perk's own timer keeps running and starts the next volley at its expiry.
  StepSeconds(perk->tuning.shootCooldown);
  EXPECT_EQ(perk->volleys, 2);
  EXPECT_GT(perk->launched, atWin + 1);
}

TEST_F(PerkBattleTest, AForfeitMidVolleyTouchesNothingDestroyed) {
  StartBattle();
  auto perk = std::make_shared<VolleyPerk>();
  perk->Apply();
  StepSeconds(0.5f);
  ASSERT_GT(perk->launched, 0);
  ASSERT_LT(perk->launched, perk->tuning.count);
  const int atForfeit = perk->launched;

  Gm().HeroForceDeath();
  EXPECT_EQ(Gm().bc, nullptr);
  Step(120);
  // The volley found no battle and ended; what it made went with the level.
  EXPECT_EQ(perk->launched, atForfeit);
  for (const auto& item : perk->made) EXPECT_FALSE(item);
  EXPECT_EQ(UnexpectedErrors(), "");
}

TEST_F(PerkBattleTest, EveryDefaultLineHasThreeLevelsInAKnownGroupWithOfferWeights) {
  StartBattle();
  const auto settings = Gm().Settings();
  ASSERT_NE(settings, nullptr);
  std::map<const APerk*, int> topLevel;
  for (const auto& [path, perk] : driver->game().assets().All<APerk>()) {
    int& top = topLevel[perk->FirstInLine()];
    top = std::max(top, perk->Level());
    EXPECT_FALSE(perk->Title().empty()) << path;
    EXPECT_TRUE(perk->Icon()) << path;
    const bool known = std::any_of(settings->perkGroupInfo.begin(), settings->perkGroupInfo.end(),
                                   [&](const PerkGroupInfo& g) { return perk->Group() == g.id; });
    EXPECT_TRUE(known) << path << " group " << perk->Group().value;
    EXPECT_LT(perk->Level(), static_cast<int>(settings->perkWeightByLevel.size())) << path;
    const bool dealsDamage = dynamic_cast<const Perk_Stats*>(perk.get()) == nullptr;
    EXPECT_TRUE(!dealsDamage || !perk->statName.empty()) << path;
  }
  EXPECT_GE(topLevel.size(), 4u);
  for (const auto& [first, top] : topLevel) EXPECT_GE(top, 2) << first->Title();
}

}  // namespace
}  // namespace varnok::test
