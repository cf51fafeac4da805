/*
 * Drives the rewarded-video flow of AdsController against a scripted advertising service. A test
 * queues load and show answers, creates the controller, activates an advert and steps frames,
 * since the service answers on later frames. Results are read from the reward callback's counter,
 * the current ads record, the RV_viewed events waiting in the analytics hub and
 * LastRewardedShowTime. Answers are used up in order, so each has to be queued before the frame or
 * call that consumes it.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/services/AdsController.h"
#include "engine/ui/RectTransform.h"
#include "game/services/FakeAds.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/services/ServicesFixture.h"

namespace varnok::test {
namespace {

using Outcome = FakeAdvertisingService::ShowOutcome;

class AdsRewardedLogicTest : public ServicesFixture {
 protected:
  // A controller whose first advert is loaded.
  void StartLoaded() {
    // The load answer is queued before the controller exists, so that its first request finds it;
    // three frames of 0.25 s are enough for set-up and load.
    ads->ScriptLoad({});
    controller = AddOnNewObject<AdsController>("Ads");
    Step(0.25f, 3);
    ASSERT_TRUE(AdsController::IsRewardedVideoReady());
  }

  // Shows one advert for "speedUp" with the given outcome and plays it out.
  bool ShowOnce(Outcome outcome, int* rewards) {
    // A completed advert earns the reward after 1.0 s and closes 0.5 s later, so the 12 frames
    // below (3 s) cover it and the reload. The lambda copies the pointer, so the caller's counter
    // must stay alive meanwhile.
    ads->ScriptShow({outcome, 1.0f, 0.5f});
    ads->ScriptLoad({});  // the reload after the advert
    const bool started = AdsController::ActivateWithRewardedVideo([rewards] { ++*rewards; }, "speedUp", "speedUp");
    Step(0.25f, 12);
    return started;
  }

  // Reads the hub's waiting queue, which works because these tests install no provider. Events
  // pile up over a test, so the newest advert is found at the back.
  std::vector<AnalyticsData> Viewed() {
    std::vector<AnalyticsData> viewed;
    for (const auto& e : hub().delayedData())
      if (e.name == "RV_viewed") viewed.push_back(e.data);
    return viewed;
  }

  AdsController* controller = nullptr;
};

TEST_F(AdsRewardedLogicTest, TheRewardBeforeTheCloseGrantsOnALaterFrame) {
  StartLoaded();
  int rewards = 0;
  ads->ScriptShow({Outcome::Completed, 0, 0});
  ads->ScriptLoad({});
  EXPECT_TRUE(AdsController::ActivateWithRewardedVideo([&] { ++rewards; }, "speedUp", "speedUp"));
  EXPECT_EQ(rewards, 0);  // never inside the call that started the advert
  EXPECT_EQ(ads->showCount(), 1);
  EXPECT_EQ(AdsController::GetAdsData()->Place, "speedUp");
  Step();
  EXPECT_EQ(rewards, 1);
  Step(0.25f, 4);
  EXPECT_EQ(rewards, 1);

  const auto viewed = Viewed();
  ASSERT_EQ(viewed.size(), 1u);
  // The time is 0 because no earlier reward is on record. Its kind counts too: an int32_t 0 would
  // not equal the int64_t 0 expected here.
  EXPECT_EQ(viewed[0], (AnalyticsData{{"placement", std::string("speedUp")},
                                      {"time", int64_t(0)},
                                      {"source", std::string("speedUp")},
                                      {"item_id", std::string()},
                                      {"value", 0.0}}));
  EXPECT_EQ(state.AdsState.LastRewardedShowTime, calendar->UtcSeconds());
  EXPECT_TRUE(AdsController::GetAdsData()->Place.empty());
  EXPECT_TRUE(AdsController::IsRewardedVideoReady());  // the next one loaded after the close
}

TEST_F(AdsRewardedLogicTest, TheCloseBeforeTheRewardGrantsNothingButStillCounts) {
  StartLoaded();
  int rewards = 0;
  ASSERT_TRUE(ShowOnce(Outcome::CompletedHiddenFirst, &rewards));
  EXPECT_EQ(rewards, 0);
  const auto viewed = Viewed();
  ASSERT_EQ(viewed.size(), 1u);
  // The close has emptied the current record by the time the reward arrives, so there is no
  // callback to run and the placement and source are blank. The event and the reward time are
  // recorded all the same.
  EXPECT_EQ(*viewed[0].Find("placement"), AnalyticsValue(std::string()));
  EXPECT_EQ(*viewed[0].Find("source"), AnalyticsValue(std::string()));
  EXPECT_EQ(*viewed[0].Find("value"), AnalyticsValue(0.0));
  EXPECT_EQ(state.AdsState.LastRewardedShowTime, calendar->UtcSeconds());
}

TEST_F(AdsRewardedLogicTest, AnEarlyCloseOrAFailedDisplayGrantsNothingAndReloads) {
  StartLoaded();
  for (Outcome outcome : {Outcome::ClosedEarly, Outcome::DisplayFailed}) {
    int rewards = 0;
    const size_t loadsBefore = ads->loadRequestTimes().size();
    ASSERT_TRUE(ShowOnce(outcome, &rewards));
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Viewed().empty());
    EXPECT_EQ(ads->loadRequestTimes().size(), loadsBefore + 1);
    EXPECT_TRUE(AdsController::IsRewardedVideoReady());
  }
  EXPECT_EQ(state.AdsState.LastRewardedShowTime, 0);
}

TEST_F(AdsRewardedLogicTest, ASecondActivationDropsTheFirstCallersCallback) {
  StartLoaded();
  int first = 0, second = 0;
  // The first display fails; its record stays current until the next activation replaces it.
  ads->ScriptShow({Outcome::DisplayFailed, 0, 0});
  ads->ScriptLoad({});
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo([&] { ++first; }, "Reroll perk"));
  Step(0.25f, 3);
  EXPECT_EQ(AdsController::GetAdsData()->Place, "Reroll perk");

  ads->ScriptShow({Outcome::Completed, 0.5f, 0.5f});
  ads->ScriptLoad({});
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo([&] { ++second; }, "Shop_ChestSuper"));
  Step(0.25f, 8);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  ASSERT_EQ(Viewed().size(), 1u);
  EXPECT_EQ(*Viewed()[0].Find("placement"), AnalyticsValue(std::string("Shop_ChestSuper")));
}

TEST_F(AdsRewardedLogicTest, ARewardCallbackThatMakesTheNextRecordLeavesItStanding) {
  StartLoaded();
  // The reward is due at 1.0 s and the close at 1.5 s, so five frames (1.25 s) stop between them.
  // By then the callback has written a new record: clearing the record after running the callback
  // would wipe endRound.
  ads->ScriptShow({Outcome::Completed, 1.0f, 0.5f});
  ads->ScriptLoad({});
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo(
      [] { AdsController::SetAdsData({"endRound", "win", "", 40, [] {}}); }, "FlyButton"));
  Step(0.25f, 5);  // past the reward, before the close
  EXPECT_EQ(AdsController::GetAdsData()->Place, "endRound");
  ASSERT_EQ(Viewed().size(), 1u);
  EXPECT_EQ(*Viewed()[0].Find("placement"), AnalyticsValue(std::string("FlyButton")));
}

// Zero or a negative previous time counts as no earlier reward and gives 0; 20000 s is capped at
// 9999; a time 100 s in the future is passed on as -100. The calendar does not move with Step, so
// the gaps come out exact.
TEST_F(AdsRewardedLogicTest, ReportedTimeSincePreviousReward) {
  StartLoaded();
  const int64_t now = calendar->UtcSeconds();
  // previous reward time -> reported gap
  const std::pair<int64_t, int64_t> cases[] = {
      {0, 0}, {-5, 0}, {now - 42, 42}, {now - 20000, 9999}, {now + 100, -100}};
  for (auto [previous, expected] : cases) {
    state.AdsState.LastRewardedShowTime = previous;
    int rewards = 0;
    ASSERT_TRUE(ShowOnce(Outcome::Completed, &rewards));
    ASSERT_EQ(rewards, 1);
    EXPECT_EQ(*Viewed().back().Find("time"), AnalyticsValue(expected)) << previous;
    EXPECT_EQ(state.AdsState.LastRewardedShowTime, now);
  }
}

TEST_F(AdsRewardedLogicTest, FailedLoadsBackOffInRealTimeAndResetOnSuccess) {
  for (int i = 0; i < 8; ++i) ads->ScriptLoad({false, 0, 204});
  ads->ScriptLoad({});
  controller = AddOnNewObject<AdsController>("Ads");
  engine::Time::SetTimeScale(0);  // a popup holds the battle: the retry must go on
  // The eight waits add up to 254 s and the eight answers to 2 s, so 260 s of frames reach the
  // ninth, successful request.
  Step(0.25f, 4 * 260);
  const auto& times = ads->loadRequestTimes();
  ASSERT_EQ(times.size(), 9u);
  // The wait doubles with each failure, from 2 s up to 64 s, where it stays.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  // Each failure is answered one 0.25 s frame after its request.
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(times[i + 1] - times[i], 0.25 + expected[i]) << i;
  EXPECT_EQ(controller->adsRewardedLogic().retryAttempt(), 0);
  ASSERT_TRUE(AdsController::IsRewardedVideoReady());

  // After a success the next failure waits 2 s again.
  ads->ScriptShow({Outcome::ClosedEarly, 0, 0});
  // times[8] was the success, so times[9] is the reload after the early close, which fails, and
  // times[10] is its retry: 0.25 s for the answer plus 2 s of waiting.
  ads->ScriptLoad({false, 0, 204});
  ads->ScriptLoad({});
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo([] {}, "Shop_MetaForAD"));
  Step(0.25f, 20);
  ASSERT_EQ(times.size(), 11u);
  EXPECT_DOUBLE_EQ(times[10] - times[9], 2.25);
}

TEST_F(AdsRewardedLogicTest, WithoutAControllerOrAServiceEveryButtonIsNotReady) {
  int rewards = 0;
  EXPECT_FALSE(AdsController::IsRewardedVideoReady());
  EXPECT_FALSE(AdsController::ActivateWithRewardedVideo([&] { ++rewards; }, "speedUp", "speedUp"));

  // Now a controller exists, but the service needs 5 s to start and only 1 s passes.
  ads->settings().initDelay = 5;
  ads->ScriptLoad({});
  AddOnNewObject<AdsController>("Ads");
  Step(0.25f, 4);
  EXPECT_FALSE(AdsController::IsRewardedVideoReady());
  EXPECT_FALSE(AdsController::ActivateWithRewardedVideo([&] { ++rewards; }, "speedUp", "speedUp"));
  EXPECT_EQ(ads->showCount(), 0);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsRewardedLogicTest, TheServiceIsSetUpOnceWithTheKeyAndASecondControllerGoes) {
  StartLoaded();
  EXPECT_EQ(ads->sdkKey(), "varnok-ads-sdk-key");
  EXPECT_FALSE(ads->creativeDebugger());
  engine::Ref<engine::GameObject> copy = engine::GameObject::Create("Ads copy");
  copy->AddComponent<AdsController>();
  // One frame is enough for the duplicate's game object to go, which empties the Ref; the static
  // instance still points to the first controller.
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(AdsController::Instance(), controller);
  EXPECT_TRUE(AdsController::IsRewardedVideoReady());
}

// The substitute popup is found through the screen registry, like every screen.
TEST_F(AdsRewardedLogicTest, TheSubstitutePopupStandsInForTheAdvert) {
  auto settings = std::make_shared<AdsSettings>();
  settings->useFakeAdsPopup = true;
  engine::GameObject* root = scene().CreateObject("Canvas", nullptr, std::make_unique<engine::RectTransform>());
  // The canvas stays inactive while it is put together, so that the holder and the popup are
  // already in place when it is switched on.
  root->SetActive(false);
  UIMain* screens = root->AddComponent<UIMain>();
  screens->animatePopup = false;  // the popup's animation is the registry's business
  engine::GameObject* holder =
      scene().CreateObject("UIHolder", root->transform(), std::make_unique<engine::RectTransform>());
  screens->uiHolder = static_cast<engine::RectTransform*>(holder->transform());
  engine::GameObject* popupObject =
      scene().CreateObject("FakeAds", holder->transform(), std::make_unique<engine::RectTransform>());
  FakeAds* popup = popupObject->AddComponent<FakeAds>();
  root->SetActive(true);
  ASSERT_EQ(screens->Get<FakeAds>(), popup);
  ads->ScriptLoad({});
  controller = engine::GameObject::Create("Ads")->AddComponent<AdsController>();
  controller->settings = settings;
  Step(0.25f, 3);

  int rewards = 0;
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo([&] { ++rewards; }, "Shop_ChestPart"));
  EXPECT_TRUE(popupObject->activeSelf());
  EXPECT_EQ(ads->showCount(), 0);
  popup->OnAccept();
  // A second press finds the advert already settled and must not grant again.
  popup->OnAccept();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(popupObject->activeSelf());
  EXPECT_EQ(*Viewed().back().Find("placement"), AnalyticsValue(std::string("Shop_ChestPart")));

  const size_t loads = ads->loadRequestTimes().size();
  ASSERT_TRUE(AdsController::ActivateWithRewardedVideo([&] { ++rewards; }, "Shop_ChestPart"));
  // No Step follows, so clearing the record and asking for a new load both happen inside OnFail. A
  // failed display by the service differs: it leaves its record current.
  popup->OnFail();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(AdsController::GetAdsData()->Place.empty());
  EXPECT_EQ(ads->loadRequestTimes().size(), loads + 1);
}

}  // namespace
}  // namespace varnok::test
