/*
 * Plays rewarded adverts through the on-screen overlay of the advertising service and checks when
 * a close keeps or loses the reward. The controller starts the advert, the service opens the
 * overlay, and whether the countdown ends before the close decides if the reward callback runs.
 * The overlay exists only while an advert is up, so overlay() is null after the close.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/services/AdsController.h"
#include "game/services/RewardedVideoOverlay.h"
#include "tests/game/services/ServicesFixture.h"

namespace varnok::test {
namespace {

class RewardedVideoOverlayTest : public ServicesFixture {
 protected:
  RewardedVideoOverlayTest() {
    // The settings and the load answer come before the controller, so that they already hold at
    // its first request. Zero fail weight keeps displays from failing, and zero auto-close leaves
    // the overlay open until its button is pressed.
    FakeAdsSettings& s = ads->settings();
    s.showOverlay = true;
    s.displayFailWeight = 0;
    s.videoLength = 3;
    s.overlayAutoClose = 0;
    ads->ScriptLoad({});
    AddOnNewObject<AdsController>("Ads");
    Step(0.25f, 3);
  }

  // Presses through the event system, which refuses a covered button, rather than calling the
  // overlay directly; an overlay must be open.
  engine::PressResult PressClose() {
    return engine::UIEventSystem::Get().TryPress(ads->overlay()->closeButton()->gameObject());
  }
};

TEST_F(RewardedVideoOverlayTest, ClosingBeforeTheCountdownEndsForfeitsTheReward) {
  // A screen button under the advert.
  engine::GameObject* screen =
      scene().CreateObject("Screen", nullptr, std::make_unique<engine::RectTransform>());
  screen->AddComponent<engine::Canvas>();
  engine::GameObject* below = scene().CreateObject("Below", screen->transform(), std::make_unique<engine::RectTransform>());
  below->AddComponent<engine::Image>();
  below->AddComponent<engine::Button>();

  int rewards = 0;
  ads->ScriptLoad({});
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo([&] { ++rewards; }, "speedUp", "speedUp"));
  ASSERT_NE(ads->overlay(), nullptr);
  engine::Time::SetTimeScale(0);
  Step(0.25f, 4);
  // One second of the 3 s video has passed, in real time, although the time scale is 0.
  EXPECT_EQ(ads->overlay()->countdownText(), "Reward in 2 s");
  const engine::PressResult blocked = engine::UIEventSystem::Get().TryPress(below);
  EXPECT_FALSE(blocked);
  EXPECT_NE(blocked.reason.find("covered"), std::string::npos) << blocked.reason;
  ASSERT_TRUE(PressClose());
  Step(0.25f, 2);
  EXPECT_EQ(ads->overlay(), nullptr);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(AdsController::IsRewardedVideoReady());  // reloaded after the close
}

TEST_F(RewardedVideoOverlayTest, WatchingToTheEndEarnsTheRewardBeforeTheClose) {
  int rewards = 0;
  ads->ScriptLoad({});
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo([&] { ++rewards; }, "FlyButton"));
  engine::Time::SetTimeScale(0);  // real time runs the countdown
  // 14 frames make 3.5 s, past the end of the 3 s video.
  Step(0.25f, 14);
  EXPECT_EQ(rewards, 1);
  ASSERT_NE(ads->overlay(), nullptr);
  EXPECT_TRUE(ads->overlay()->ended());
  EXPECT_EQ(ads->overlay()->countdownText(), "Reward earned");
  EXPECT_TRUE(ads->showing());  // earned, not yet closed

  ASSERT_TRUE(PressClose());
  Step(0.25f, 2);
  EXPECT_EQ(ads->overlay(), nullptr);
  EXPECT_FALSE(ads->showing());
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedVideoOverlayTest, ClosesByItselfWhenNobodyIsThere) {
  ads->settings().overlayAutoClose = 1;
  ads->ScriptLoad({});
  int rewards = 0;
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo([&] { ++rewards; }, "endRound", "win", "", 40));
  // The 5 s stepped here cover the 3 s video, the 1 s auto-close and the reload.
  Step(0.25f, 20);
  EXPECT_EQ(ads->overlay(), nullptr);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(AdsController::IsRewardedVideoReady());
}

}  // namespace
}  // namespace varnok::test
