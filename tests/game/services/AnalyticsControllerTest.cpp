/*
 * Follows events from ProxyAnalytics and AnalyticsController to the analytics hub and its
 * providers. Until the social SDK reports a successful start, events wait in the hub's delayed
 * queue; the start then installs three providers and replays the queue into them. Tests look at
 * the queue, at the lines the file-backed SDKs wrote, or at a recording provider installed
 * afterwards. A second group seeds the preferences and steps frames to test the play-time funnel,
 * whose total and step index are kept there between runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/services/AnalyticsController.h"
#include "game/services/FileJsonAnalyticsSdk.h"
#include "game/services/FileUserAnalyticsSdk.h"
#include "game/services/JsonAnalyticsProvider.h"
#include "game/services/LogAnalyticsProvider.h"
#include "game/services/ProxyAnalytics.h"
#include "game/services/SocialAnalyticsProvider.h"
#include "game/services/UserAnalyticsProvider.h"
#include "tests/game/services/ServicesFixture.h"

namespace varnok::test {
namespace {

class AnalyticsControllerTest : public ServicesFixture {
 protected:
  // Reads what the JSON SDK wrote to disk, so an event shows up here only after leaving the hub's
  // queue.
  std::vector<std::string> JsonEventNames() const {
    std::vector<std::string> names;
    for (const auto& line : ReadLines(FileJsonAnalyticsSdk::kFileName))
      if (line["call"] == "reportEvent") names.push_back(line["name"]);
    return names;
  }
  std::vector<std::string> DelayedNames() {
    std::vector<std::string> names;
    for (const auto& e : hub().delayedData()) names.push_back(e.name);
    return names;
  }
};

TEST_F(AnalyticsControllerTest, EventsSentBeforeTheSdkIsReadyAreReplayedInOrder) {
  AddOnNewObject<AnalyticsController>("Analytics");
  ProxyAnalytics::MetaUnlock("Crit");
  ProxyAnalytics::TutorialStepCompleted("first");
  AnalyticsController::RawEvent("custom", {}, 1);
  EXPECT_TRUE(hub().providers().empty());
  EXPECT_EQ(DelayedNames(), (std::vector<std::string>{"Meta unlock", "Tutorial step complete", "custom"}));

  Step(0.25f, 3);  // the social SDK answers after 0.5 s
  ASSERT_EQ(hub().providers().size(), 3u);
  EXPECT_NE(dynamic_cast<SocialAnalyticsProvider*>(hub().providers()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<UserAnalyticsProvider*>(hub().providers()[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<JsonAnalyticsProvider*>(hub().providers()[2].get()), nullptr);
  EXPECT_TRUE(hub().delayedData().empty());
  EXPECT_EQ(social->activateCount(), 1);

  ProxyAnalytics::MetaUnlock("Health");
  // The last name is written without another Step: once providers exist, events bypass the queue.
  EXPECT_EQ(JsonEventNames(), (std::vector<std::string>{"Meta unlock", "Tutorial step complete", "custom", "Meta unlock"}));
  EXPECT_TRUE(hub().delayedData().empty());
}

TEST_F(AnalyticsControllerTest, AFailedSocialStartKeepsEveryEventQueued) {
  social->settings().initSucceeds = false;
  engine::LogCapture log;
  AddOnNewObject<AnalyticsController>("Analytics");
  ProxyAnalytics::MetaUnlock("Crit");
  Step(0.25f, 3);
  EXPECT_TRUE(log.Contains("Failed to initialise the social SDK", engine::LogLevel::Warning));
  EXPECT_TRUE(hub().providers().empty());
  // No provider was installed, so the event stays in the queue instead of being dropped.
  EXPECT_EQ(hub().delayedData().size(), 1u);
  EXPECT_EQ(social->activateCount(), 0);
}

TEST_F(AnalyticsControllerTest, ASecondControllerGoesAndALaterOneInstallsNothingMore) {
  AnalyticsController* first = AddOnNewObject<AnalyticsController>("Analytics");
  Step(0.25f, 3);
  ASSERT_EQ(hub().providers().size(), 3u);

  engine::Ref<engine::GameObject> copy = engine::GameObject::Create("Analytics copy");
  copy->AddComponent<AnalyticsController>();
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(AnalyticsController::Instance(), first);

  // The SDK is up when this one is created: it reports the app active and installs nothing.
  engine::Destroy(first->gameObject());
  // The old controller has to be gone before the next is made, or the new one would be the
  // duplicate and be removed.
  Step();
  AddOnNewObject<AnalyticsController>("Analytics again");
  Step(0.25f, 4);
  // The hub holds the providers, so they outlive the controller that installed them.
  EXPECT_EQ(hub().providers().size(), 3u);
  EXPECT_EQ(social->initCount(), 1);
  EXPECT_EQ(social->activateCount(), 3);
}

TEST_F(AnalyticsControllerTest, ACopyMadeWhileTheSdkStartsChangesNothing) {
  AddOnNewObject<AnalyticsController>("Analytics");
  // No Step lies between the two, so the copy appears before the SDK has answered. Installing
  // twice would give six providers, and a copy that took the callbacks with it when it went would
  // leave the game running when hidden below.
  AddOnNewObject<AnalyticsController>("Analytics copy");
  Step(0.25f, 3);
  EXPECT_EQ(hub().providers().size(), 3u);
  social->SetGameShown(false);
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(AnalyticsControllerTest, UserAnalyticsStartsOnceAndJsonLinesKeepShortestFloats) {
  AddOnNewObject<AnalyticsController>("Analytics");
  Step(0.25f, 3);
  // The level is reported one higher than the reading (4 becomes 5). The float 0.1f must be
  // written as 0.1; widened to double first, it would print as 0.10000000149011612.
  ProxyAnalytics::OfferBuy("starter", ProgressReading{4, 2}, 0.1f);
  ProxyAnalytics::RewardedVideoComplete("FlyButton", 12, "", "", 0.1);

  const auto user = ReadLines(FileUserAnalyticsSdk::kFileName);
  ASSERT_EQ(user.size(), 7u);
  EXPECT_EQ(user[0], (engine::Json{{"call", "setLogging"}, {"enabled", false}}));
  EXPECT_EQ(user[1]["call"], "initialize");
  EXPECT_EQ(user[2], (engine::Json{{"call", "setOnce"}, {"property", "InstallDate"}, {"value", 20260101}}));
  EXPECT_EQ(user[3], (engine::Json{{"call", "add"}, {"property", "LaunchCount"}, {"value", 1}}));
  EXPECT_EQ(user[4], (engine::Json{{"call", "trackSessionEvents"}, {"enabled", true}}));
  EXPECT_EQ(user[5]["name"], "Offer Buy");

  // Searches the raw text, because parsing would hide how a number was spelled; the comma after
  // 0.1 proves that no more digits follow.
  const std::string json = ReadText(FileJsonAnalyticsSdk::kFileName);
  EXPECT_NE(json.find(R"("data":{"name":"starter","level":5,"record":0.1,"attempt count":2})"), std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("data":{"placement":"FlyButton","time":12,"source":"","item_id":"","value":0.1})"),
            std::string::npos)
      << json;
  EXPECT_NE(ReadText(FileUserAnalyticsSdk::kFileName).find(R"("record":0.1,)"), std::string::npos);
  // Keys stay out of every file.
  EXPECT_EQ(json.find("varnok-json-analytics"), std::string::npos);
  EXPECT_EQ(ReadText(FileUserAnalyticsSdk::kFileName).find("varnok-user-analytics"), std::string::npos);
}

class PlayTimeFunnelTest : public AnalyticsControllerTest {
 protected:
  PlayTimeFunnelTest() { social->settings().initDelay = 1e6f; }  // events stay queued, in frame order

  std::vector<int> Reported() {
    std::vector<int> stamps;
    for (const auto& e : hub().delayedData())
      if (e.name == "time_funnel") stamps.push_back(std::get<int32_t>(*e.data.Find("time stamp")));
    return stamps;
  }
};

TEST_F(PlayTimeFunnelTest, TwoStepsCrossedInOneFrameAreReportedOnTwoFrames) {
  // 29.9 s plus one 0.2 s frame is 30.1 s, past both the 1 s and the 30 s step. One step goes out
  // per frame, and the saved index then stands at 2, the number of steps reported.
  prefs->SetFloat(AnalyticsController::kPlayTimeKey, 29.9f);
  AddOnNewObject<AnalyticsController>("Analytics");
  Step(0.2f);
  EXPECT_EQ(Reported(), (std::vector<int>{1}));
  Step(0.2f);
  EXPECT_EQ(Reported(), (std::vector<int>{1, 30}));
  Step(0.2f, 5);
  EXPECT_EQ(Reported(), (std::vector<int>{1, 30}));
  EXPECT_EQ(prefs->GetInt(AnalyticsController::kPlayTimeSendIndexKey), 2);
}

TEST_F(PlayTimeFunnelTest, CountsRealTimeAndKeepsItsIndexAcrossRestarts) {
  AddOnNewObject<AnalyticsController>("Analytics");
  engine::Time::SetTimeScale(0);
  Step(0.25f, 3);
  EXPECT_TRUE(Reported().empty());  // 0.75 s
  Step(0.25f);
  EXPECT_EQ(Reported(), (std::vector<int>{1}));

  // The step was flushed when it was reported; the next run carries on from it.
  Restart();
  EXPECT_EQ(prefs->GetInt(AnalyticsController::kPlayTimeSendIndexKey), 1);
  EXPECT_FLOAT_EQ(prefs->GetFloat(AnalyticsController::kPlayTimeKey), 1.0f);
  AddOnNewObject<AnalyticsController>("Analytics");
  // 90 frames of a third of a second add 30 s to the restored 1 s, which passes the 30 s step; the
  // 1 s step is not reported again.
  Step(1.0f / 3.0f, 90);
  EXPECT_EQ(Reported(), (std::vector<int>{30}));
}

TEST_F(PlayTimeFunnelTest, FallsSilentAfterTheLastStep) {
  // Index 11 is the last step, 28800 s, and the first frame takes the total to 28800.15 s. After
  // that even a far larger saved total yields nothing.
  prefs->SetFloat(AnalyticsController::kPlayTimeKey, 28799.9f);
  prefs->SetInt(AnalyticsController::kPlayTimeSendIndexKey, 11);
  AddOnNewObject<AnalyticsController>("Analytics");
  Step(0.25f, 4);
  EXPECT_EQ(Reported(), (std::vector<int>{28800}));
  prefs->SetFloat(AnalyticsController::kPlayTimeKey, 1e6f);
  Step(0.25f, 4);
  EXPECT_EQ(Reported(), (std::vector<int>{28800}));
}

TEST_F(AnalyticsControllerTest, TheSocialSdkHidingTheGameStopsAndResumesIt) {
  AddOnNewObject<AnalyticsController>("Analytics");
  Step(0.25f, 3);
  auto recorder = std::make_unique<RecordingProvider>();
  // The hub takes ownership with the move; the reference stays valid as long as the hub keeps the
  // provider. Installed after the start, it sees only what follows.
  RecordingProvider& seen = *recorder;
  hub().Install(std::move(recorder));

  engine::Time::SetTimeScale(2);
  social->SetGameShown(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);  // the callback comes on a later frame
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  social->SetGameShown(true);
  Step();
  // Showing the game again sets the scale to 1; the 2 from before it was hidden is not restored.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  ASSERT_EQ(seen.sent.size(), 2u);
  EXPECT_EQ(seen.sent[0].name, "Application: Focus Lost");
  EXPECT_EQ(seen.sent[1].name, "Application: Focus");
  EXPECT_TRUE(seen.sent[1].data.empty());
  EXPECT_EQ(seen.sent[1].importance, 0);
}

TEST_F(AnalyticsControllerTest, PauseAndUserPropertiesReachEveryProvider) {
  AddOnNewObject<AnalyticsController>("Analytics");
  Step(0.25f, 3);
  auto recorder = std::make_unique<RecordingProvider>();
  RecordingProvider& seen = *recorder;
  hub().Install(std::move(recorder));

  eng->SetPause(true);
  eng->SetPause(false);
  AnalyticsController::SetUserProperty("vip", true);
  AnalyticsController::SetUserProperty("ratio", 0.25);  // a double: not a kind the user SDK takes
  EXPECT_EQ(seen.pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(seen.properties.size(), 2u);

  const auto user = ReadLines(FileUserAnalyticsSdk::kFileName);
  // The ratio was set later but wrote no line here, so vip is still the last one; the recording
  // provider received both.
  EXPECT_EQ(user.back(), (engine::Json{{"call", "setUserProperty"}, {"property", "vip"}, {"value", true}}));
}

TEST(LogAnalyticsProviderTest, WritesTheEventNameOnly) {
  engine::LogCapture log;
  LogAnalyticsProvider provider;
  // Passes data whose keys and values must stay out of the log: the exact comparison below would
  // fail on any addition.
  provider.Send("Level Start", {{"level", int32_t(3)}, {"secret detail", std::string("xyz")}}, 1);
  const auto records = log.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, "CHK: analytic event Level Start");
}

}  // namespace
}  // namespace varnok::test
