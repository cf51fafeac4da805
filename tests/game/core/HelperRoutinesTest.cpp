/*
 * Checks two timed routines that report progress from 0 to 1 to a callback: Crt follows scaled
 * game time, CrtRT real time. Step advances the frames by hand, a Host component runs the
 * routines, and Record gathers their reports in calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/HelperRoutines.h"
#include "tests/support/EngineFixture.h"

namespace varnok {
namespace {

class Host : public engine::Component {};

class HelperRoutinesTest : public test::EngineFixture {
 protected:
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  std::vector<float> calls;
  std::function<void(float)> Record() {
    return [this](float t) { calls.push_back(t); };
  }
};

TEST_F(HelperRoutinesTest, ZeroTimeReportsOneAtOnceAndEnds) {
  Step(0.25f);
  // A zero or negative duration finishes inside StartRoutine, so the returned handle is already
  // false.
  EXPECT_FALSE(host->StartRoutine(Helper::Crt(0, Record())));
  EXPECT_EQ(calls, std::vector<float>{1.0f});
  EXPECT_FALSE(host->StartRoutine(Helper::CrtRT(-1, Record())));
  EXPECT_EQ(calls, (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(HelperRoutinesTest, QuarterFramesOverOneSecondReportEachQuarterThenOne) {
  for (bool realTime : {false, true}) {
    calls.clear();
    Step(0.25f);
    auto handle = host->StartRoutine(realTime ? Helper::CrtRT(1, Record()) : Helper::Crt(1, Record()));
    // The frame stepped before the start must not count as progress, so the first report is 0 and
    // not 0.25.
    EXPECT_EQ(calls, std::vector<float>{0.0f});
    Step(0.25f, 4);
    EXPECT_EQ(calls, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FALSE(handle.running());
    Step(0.25f, 2);
    EXPECT_EQ(calls.size(), 5u) << (realTime ? "CrtRT" : "Crt") << " ends after reporting 1";
  }
}

TEST_F(HelperRoutinesTest, ScaledRoutineStandsStillWhilePausedAndRealTimeGoesOn) {
  std::vector<float> scaled;
  engine::Time::SetTimeScale(0);
  Step(0.25f);
  host->StartRoutine(Helper::Crt(1, [&](float t) { scaled.push_back(t); }));
  host->StartRoutine(Helper::CrtRT(1, Record()));
  // Six quarter-second frames cover 1.5 seconds, enough for the one-second real-time routine to
  // end while the scaled one keeps reporting 0.
  Step(0.25f, 6);
  EXPECT_EQ(calls.back(), 1.0f);
  ASSERT_FALSE(scaled.empty());
  EXPECT_EQ(*std::max_element(scaled.begin(), scaled.end()), 0.0f);

  engine::Time::SetTimeScale(1);
  Step(0.25f, 6);
  EXPECT_EQ(scaled.back(), 1.0f);
}

}  // namespace
}  // namespace varnok
