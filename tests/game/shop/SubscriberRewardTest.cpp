// The subscriber's daily reward on the fake calendar: the first lobby visit pays one day,
// a second visit that day nothing, missed days come together in one popup rolled once, a
// clock set back shows and pays nothing, and a clock set far ahead pays no more than the
// configured days and records only those.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"
#include "game/shop/rewards/SubscribeRewardUI.h"
#include "game/shop/subscribe/SubscribeManager.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/shop/ShopFixture.h"

namespace varnok::test {
namespace {

constexpr int64_t kDay = engine::Calendar::kTicksPerDay;

class SubscriberRewardTest : public ShopFixture {
 protected:
  SubscriberRewardTest() { driverOptions.dailyRewardPaid = false; }

  // The lobby on a later level, every tab's reveal seen, on the fake calendar's first day.
  void EnterLobby() {
    Boot();
    State().LevelsState.Level = 3;
    for (int tab = 0; tab < 5; ++tab) State().UITabItemsState.GetOrCreateState("Tab" + std::to_string(tab)).IsOpenUIShowed = true;
    Step();
    ASSERT_TRUE(Visible("LobbyUI"));
  }
  SubscribeManager& Manager() { return *SubscribeManager::Instance(); }
  SubscribeRewardUI& Popup() { return *UIMain::main()->Get<SubscribeRewardUI>(); }
  int64_t Today() { return engine::Calendar::DayStart(driver->calendar().LocalTicks()); }
  std::vector<int64_t>& Paid() { return State().PurchasesState.Subscribe_rewardDate; }
  // The player comes back to the lobby `days` later.
  void ComeBackAfter(int64_t days) {
    ShiftClock(days * 86400);
    Gm().ToLobby();
    Step();
  }
  ::testing::AssertionResult ClaimDaily() {
    if (!StepUntil([&] { return Popup().IsVisible() && Popup().IsClaimable(); }, 10))
      return ::testing::AssertionFailure() << "no daily reward to claim";
    const ::testing::AssertionResult pressed = Press("SubscribeRewardUI", "Panel/Claim");
    StepSeconds(1);
    return pressed;
  }
  // What one day of the configured reward pays in Meta.
  int DailyMeta() {
    int meta = 0;
    for (const TRewardData& r : Manager().dailyReward.reward)
      if (r.data1 == "Meta") meta += r.count;
    return meta;
  }
};

TEST_F(SubscriberRewardTest, TheFirstVisitPaysOneDayAndASecondVisitThatDayNothing) {
  EnterLobby();
  ASSERT_GT(DailyMeta(), 0);
  EXPECT_TRUE(Visible("SubscribeRewardUI"));
  const double before = Held("Meta");
  ASSERT_TRUE(ClaimDaily());
  EXPECT_EQ(Held("Meta"), before + DailyMeta());
  EXPECT_EQ(Paid(), std::vector<int64_t>{Today()});
  EXPECT_EQ(SavedOnDisk()["PurchasesState"]["Subscribe_rewardDate"], nlohmann::json::array({Today()}));

  ComeBackAfter(0);
  EXPECT_FALSE(Visible("SubscribeRewardUI"));
  EXPECT_EQ(Held("Meta"), before + DailyMeta());
}

TEST_F(SubscriberRewardTest, MissedDaysComeTogetherInOnePopupRolledOnce) {
  EnterLobby();
  ASSERT_TRUE(ClaimDaily());
  int plain = 0;
  for (const TRewardData& r : Manager().dailyReward.reward) plain += r.count;
  Manager().dailyReward.reward.push_back({RewardType::Currency, 2, "ChestPartsDrop", ""});
  ComeBackAfter(3);
  ASSERT_TRUE(StepUntil([&] { return Popup().IsClaimable(); }, 10));
  // One day's roll is shown: the plain records and the two random draws.
  const std::vector<TRewardData> shown = Popup().reward;
  int total = 0;
  std::map<std::string, double> expected;  // what the wallet holds after three days of it
  for (const TRewardData& r : shown) {
    total += r.count;
    if (!expected.contains(r.data1)) expected[r.data1] = Held(r.data1);
    expected[r.data1] += 3.0 * r.count;
  }
  EXPECT_EQ(total, plain + 2);
  ASSERT_TRUE(ClaimDaily());
  // Three times the very same roll.
  for (const auto& [currency, amount] : expected) EXPECT_EQ(Held(currency), amount) << currency;
  const int64_t today = Today();
  EXPECT_EQ(Paid(), (std::vector<int64_t>{today - 3 * kDay, today - 2 * kDay, today - kDay, today}));
}

TEST_F(SubscriberRewardTest, AClockSetBackShowsAndPaysNothing) {
  EnterLobby();
  ASSERT_TRUE(ClaimDaily());
  const double before = Held("Meta");
  ComeBackAfter(-2);
  EXPECT_FALSE(Visible("SubscribeRewardUI"));
  EXPECT_EQ(Held("Meta"), before);
  EXPECT_EQ(Paid().size(), 1u);
  // Back on the true date the day is already paid.
  ComeBackAfter(2);
  EXPECT_FALSE(Visible("SubscribeRewardUI"));
}

TEST_F(SubscriberRewardTest, AClockSetFarAheadPaysAtMostTheCapAndRecordsOnlyThose) {
  EnterLobby();
  ASSERT_TRUE(ClaimDaily());
  const double before = Held("Meta");
  const int cap = Manager().maxMissedDays;
  ASSERT_GT(cap, 1);
  ComeBackAfter(1'000'000);
  ASSERT_TRUE(ClaimDaily());
  EXPECT_EQ(Held("Meta"), before + double(cap) * DailyMeta());
  ASSERT_EQ(Paid().size(), size_t(1 + cap));
  EXPECT_EQ(Paid().back(), Today());
  EXPECT_EQ(Paid()[1], Today() - (cap - 1) * kDay);
}

TEST_F(SubscriberRewardTest, TheFirstManagerKeepsTheSlotAndALaterOneRemovesItself) {
  EnterLobby();
  ASSERT_TRUE(ClaimDaily());
  SubscribeManager* first = SubscribeManager::Instance();
  ASSERT_NE(first, nullptr);
  engine::GameObject* second = engine::GameObject::Create("SecondSubscribeManager");
  second->AddComponent<SubscribeManager>();
  const engine::Ref<engine::GameObject> ref(second);
  Step(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(SubscribeManager::Instance(), first);
}

}  // namespace
}  // namespace varnok::test
