// The crystals panel as a player meets it over days: the day's free claim, then adverts
// with a cool-down, midnight bringing the free claim back, and a device clock set back
// bringing nothing.
#include <gtest/gtest.h>

#include "game/shop/frame/Shop_MetaForAD.h"
#include "tests/game/shop/ShopFixture.h"

namespace varnok::test {
namespace {

using Outcome = FakeAdvertisingService::ShowOutcome;

class CrystalsTest : public ShopFixture {
 protected:
  const std::string kDaily = "Crystals/Daily/";
  Shop_MetaForAD& Daily() { return *Panel<Shop_MetaForAD>("Crystals/Daily"); }
  int64_t SecondsToMidnight() {
    const int64_t ticks = driver->calendar().LocalTicks();
    return (engine::Calendar::kTicksPerDay - ticks % engine::Calendar::kTicksPerDay) / engine::Calendar::kTicksPerSecond;
  }
  void ClaimFree(double expected) {
    const double before = Held("Meta");
    ASSERT_TRUE(Tap(kDaily + "Free"));
    ASSERT_TRUE(RevealEnds());
    EXPECT_EQ(Held("Meta"), before);  // only the claim button grants
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Held("Meta"), before + expected);
  }
};

TEST_F(CrystalsTest, TheDayStartsWithAFreeClaimThenAdvertsWithACoolDown) {
  OpenShop(3);  // shop stage 3: 150 free, 75 an advert
  EXPECT_EQ(Text(kDaily + "Gain"), "<sprite index=1>150");
  EXPECT_TRUE(IsShown(kDaily + "Free"));
  EXPECT_FALSE(IsShown(kDaily + "AD"));
  EXPECT_TRUE(Daily().NotificationVisible());

  ClaimFree(150);
  EXPECT_EQ(State().ShopState.MetaForHardStage, 1);
  EXPECT_EQ(SavedOnDisk()["ShopState"]["MetaForHardResetDays"].size(), 1u);
  EXPECT_EQ(Text(kDaily + "Gain"), "<sprite index=1>75");
  EXPECT_FALSE(IsShown(kDaily + "Free"));
  EXPECT_TRUE(IsShown(kDaily + "Ready"));

  ASSERT_TRUE(AdvertReady());
  StepSeconds(1.1f);
  ScriptAdvert(Outcome::Completed);
  const double before = Held("Meta");
  ASSERT_TRUE(Tap(kDaily + "AD"));
  ASSERT_TRUE(StepUntil([&] { return Visible("RewardUI"); }, 5));
  EXPECT_EQ(Held("Meta"), before + 75);  // granted before its popup opens
  EXPECT_EQ(SavedOnDisk()["ShopState"]["LastMetaForAD"], State().ShopState.LastMetaForAD);
  ASSERT_TRUE(RevealEnds());
  ASSERT_TRUE(Claim());
  EXPECT_EQ(Held("Meta"), before + 75);

  EXPECT_TRUE(IsShown(kDaily + "AD"));
  EXPECT_FALSE(CanTap(kDaily + "AD"));
  EXPECT_FALSE(IsShown(kDaily + "Ready"));
  EXPECT_EQ(Text(kDaily + "Timer").substr(0, 10), "Free in 9m");
  EXPECT_FALSE(Daily().NotificationVisible());

  ShiftClock(600);
  StepSeconds(1.1f);
  EXPECT_TRUE(CanTap(kDaily + "AD"));
  EXPECT_EQ(Text(kDaily + "Gain"), "<sprite index=1>75");
}

TEST_F(CrystalsTest, MidnightBringsTheFreeClaimBackAndAClockSetBackNever) {
  OpenShop(3);
  ShiftClock(SecondsToMidnight() - 30);
  ClaimFree(150);
  StepSeconds(2);
  EXPECT_FALSE(IsShown(kDaily + "Free"));

  StepSeconds(30);  // past midnight
  EXPECT_TRUE(IsShown(kDaily + "Free"));
  EXPECT_EQ(State().ShopState.MetaForHardStage, 0);
  ClaimFree(150);
  EXPECT_EQ(State().ShopState.MetaForHardResetDays.size(), 2u);

  // Two days back, then back on the day of the last claim: nothing until the day after it.
  for (const int64_t shift : {-2 * 86400, 2 * 86400}) {
    ShiftClock(shift);
    StepSeconds(1.1f);
    EXPECT_FALSE(IsShown(kDaily + "Free")) << shift;
    const double before = Held("Meta");
    Daily().OnClickFree();  // a stale button
    StepSeconds(3);
    EXPECT_FALSE(Visible("RewardUI")) << shift;
    EXPECT_EQ(Held("Meta"), before) << shift;
  }
  ShiftClock(86400);
  StepSeconds(1.1f);
  EXPECT_TRUE(IsShown(kDaily + "Free"));
}

TEST_F(CrystalsTest, PastTheLastShopStageTheLastOneHolds) {
  OpenShop(40);
  EXPECT_EQ(Text(kDaily + "Gain"), "<sprite index=1>210");
}

}  // namespace
}  // namespace varnok::test
