#include "game/battle/BattleSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"

namespace varnok {
namespace {

std::vector<std::string> gCalls;

struct TestPerk : APerk {
  std::string title;
  void OnApply() override { gCalls.push_back("apply " + title); }
  void OnRemove() override { gCalls.push_back("remove " + title); }
};

// An asset that is not a perk, to stand for a saved name that now names something else.
struct NotAPerk {
  int value = 0;
};

class BattleSessionTest : public testing::Test {
 protected:
  BattleSessionTest() {
    engine::Describe<APerk>("APerk").Field("followPerk", &APerk::followPerk);
    engine::Describe<TestPerk>("TestPerk").Base<APerk>().Field("title", &TestPerk::title);
    engine::Describe<NotAPerk>("NotAPerk").Field("value", &NotAPerk::value);
    EXPECT_TRUE(assets.LoadFromMemory({
        {"perks/saw_1", R"({"$type": "TestPerk", "title": "saw 1"})"},
        {"perks/saw_2", R"({"$type": "TestPerk", "title": "saw 2", "followPerk": {"$ref": "perks/saw_1"}})"},
        {"perks/mine_1", R"({"$type": "TestPerk", "title": "mine 1"})"},
        {"perks/unlisted", R"({"$type": "TestPerk", "title": "unlisted"})"},
        {"items/sword", R"({"$type": "NotAPerk", "value": 3})"},
    })) << assets.ErrorReport();
    // The settings' perk list: every perk but "perks/unlisted".
    listed = {Perk("perks/saw_1"), Perk("perks/saw_2"), Perk("perks/mine_1")};
    gCalls.clear();
  }

  std::shared_ptr<APerk> Perk(const char* path) { return assets.Get<APerk>(path); }
  std::unique_ptr<BattleSession> Session(std::shared_ptr<BattleSessionState> state) {
    return std::make_unique<BattleSession>(std::move(state), assets, listed);
  }

  engine::AssetDatabase assets;
  std::vector<std::shared_ptr<APerk>> listed;
};

// Saved names resolve only among the settings' perks: a perk asset the settings no longer
// list counts as gone, like a removed asset or one that is not a perk.
TEST_F(BattleSessionTest, SavedPerkNamesThatResolveToNoListedPerkAreDropped) {
  auto state = std::make_shared<BattleSessionState>();
  state->Perks = {"perks/saw_1", "perks/removed_long_ago", "items/sword", "perks/unlisted", "perks/mine_1", ""};
  engine::LogCapture log;

  auto session = Session(state);

  EXPECT_EQ(session->GetPerks(), (std::vector<std::shared_ptr<APerk>>{Perk("perks/saw_1"), Perk("perks/mine_1")}));
  // The record drops them too, so the two lists stay aligned and the next save is clean.
  EXPECT_EQ(state->Perks, (std::vector<std::string>{"perks/saw_1", "perks/mine_1"}));
  for (const char* gone : {"\"perks/removed_long_ago\"", "\"items/sword\"", "\"perks/unlisted\""})
    EXPECT_TRUE(log.Contains(std::string(gone) + " matches no perk of the settings", engine::LogLevel::Warning)) << gone;
}

TEST_F(BattleSessionTest, AddedPerksAreSavedByAssetNameAndResolveOnResume) {
  auto state = std::make_shared<BattleSessionState>();
  {
    auto session = Session(state);
    session->AddPerk(Perk("perks/saw_1"));
    session->AddPerk(Perk("perks/mine_1"));
    session->AddPerk(Perk("perks/saw_2"));
    EXPECT_TRUE(gCalls.empty());  // adding is not applying
  }
  EXPECT_EQ(state->Perks, (std::vector<std::string>{"perks/saw_1", "perks/mine_1", "perks/saw_2"}));

  auto resumed = Session(state);
  EXPECT_EQ(resumed->GetPerks(), (std::vector<std::shared_ptr<APerk>>{Perk("perks/saw_1"), Perk("perks/mine_1"),
                                                                     Perk("perks/saw_2")}));
}

TEST_F(BattleSessionTest, CollectedCurrenciesAreTruncatedWholeAmounts) {
  auto state = std::make_shared<BattleSessionState>();
  state->CurrenciesState.CurrencyDictionary["Meta"] = 7.5;
  BattleSession session(state, assets, listed);

  // The wallet works on the record itself, so what it collects is saved with the battle.
  EXPECT_EQ(&session.CurrencyHolder().State(), &state->CurrenciesState);
  EXPECT_EQ(session.MetaCurrencyCollected(), 7);
  EXPECT_EQ(session.CoreCurrencyCollected(), 0);
  EXPECT_TRUE(state->CurrenciesState.CurrencyDictionary.ContainsKey("Core"));
  state->CurrenciesState.CurrencyDictionary["Meta"] = 1e12;
  EXPECT_EQ(session.MetaCurrencyCollected(), 2147483647);
}

TEST_F(BattleSessionTest, RemovingPerksGoesFrontFirstAndStopsOnlyActiveOnes) {
  BattleSession session(std::make_shared<BattleSessionState>(), assets, listed);
  for (const char* path : {"perks/saw_1", "perks/mine_1", "perks/saw_2"}) {
    session.AddPerk(Perk(path));
    session.GetPerks().back()->Apply();
  }
  EXPECT_EQ(gCalls, (std::vector<std::string>{"apply saw 1", "apply mine 1", "remove saw 1", "apply saw 2"}));

  gCalls.clear();
  session.RemovePerks();
  EXPECT_TRUE(session.GetPerks().empty());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"remove mine 1", "remove saw 2"}));
}

}  // namespace
}  // namespace varnok
