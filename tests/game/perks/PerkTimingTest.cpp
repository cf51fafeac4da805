// The two shared perk clocks on plain data: the cooldown-and-volley timer and the burst.
#include "game/perks/PerkTiming.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {
namespace {

// Steps of a quarter second add up exactly, so the expected times are exact.
constexpr float kStep = 0.25f;

TEST(VolleyTimerTest, FirstVolleyAfterTheStartThenEveryCooldown) {
  const VolleyTuning tuning{1.0f, 2.0f, 3, 0.5f};
  VolleyTimer timer;
  timer.Start(tuning);
  std::vector<float> fired;
  for (int i = 1; i <= 28; ++i)
    if (timer.Step(kStep, tuning)) fired.push_back(static_cast<float>(i) * kStep);
  EXPECT_EQ(fired, (std::vector<float>{1, 3, 5, 7}));

  // With no battle controller an expired timer waits and fires as soon as it can.
  timer.Start(tuning);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(timer.Step(kStep, tuning, false));
  EXPECT_TRUE(timer.Step(kStep, tuning, true));
}

class VolleyRoutineTest : public EngineFixture {
 protected:
  // The frames in which a volley's items leave (0: inside StartRoutine), over `frames`
  // frames of `dt`.
  std::vector<uint64_t> LaunchFrames(int count, float launchDelay, float dt, int frames = 40) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Component>();
    const uint64_t start = engine::Time::frameCount();
    std::vector<uint64_t> launched;
    host->StartRoutine(VolleyRoutine(count, launchDelay, [&] {
      launched.push_back(engine::Time::frameCount() - start);
      return true;
    }));
    Step(dt, frames);
    return launched;
  }
};

TEST_F(VolleyRoutineTest, TheFirstItemLeavesAtOnceAndEachNextWaitsItsDelayAtLeastAFrame) {
  struct Case {
    int count;
    float launchDelay;
    float dt;
    std::vector<uint64_t> frames;
  };
  const Case cases[] = {
      {3, 0.5f, kStep, {0, 2, 4}},
      {3, 0.3f, kStep, {0, 2, 4}},         // each wait rounds up to whole frames, none catches up
      {3, 0.1f, kStep, {0, 1, 2}},         // a frame longer than two delays still brings one item
      {4, 0, 1.0f / 60, {0, 1, 2, 3}},     // no delay: one item a frame, not the whole volley at once
      {3, 0.004f, 1.0f / 60, {0, 1, 2}},   // shorter than a frame
      {3, 1.0f / 60, 1.0f / 60, {0, 1, 2}},
      {3, -1, 1.0f / 60, {0, 1, 2}},
      {0, 0.5f, kStep, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LaunchFrames(c.count, c.launchDelay, c.dt), c.frames)
        << c.count << " items, " << c.launchDelay << " s apart, frames of " << c.dt << " s";
}

TEST_F(VolleyRoutineTest, TheVolleyStopsWhenTheBattleIsGone) {
  auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Component>();
  std::vector<double> times;
  bool battle = true;
  host->StartRoutine(VolleyRoutine(6, 0.5f, [&] {
    if (!battle) return false;
    times.push_back(engine::Time::time());
    return true;
  }));
  ASSERT_EQ(times.size(), 1u);  // the first within StartRoutine
  Step(kStep, 5);               // 1.25 s: items at 0.5 and 1.0
  EXPECT_EQ(times.size(), 3u);
  battle = false;
  Step(kStep, 20);
  EXPECT_EQ(times.size(), 3u);
}

BurstTuning Tuning() {
  BurstTuning t;
  t.shotsCount = 6;
  t.startCooldown = 1;
  t.cooldown = 2;
  t.duration = 3;
  t.minRandomShotDelay = 0.2f;
  t.maxRandomShotDelay = 0.6f;
  return t;
}

struct Shot {
  int frame;
  float nextDelay;
};

std::vector<Shot> RunBurst(const BurstTuning& tuning, uint32_t seed, int frames, float dt = 1.0f / 60.0f) {
  engine::RandomGenerator random(seed);
  Burst burst;
  burst.Start(tuning);
  std::vector<Shot> shots;
  for (int f = 0; f < frames; ++f)
    if (burst.Step(dt, tuning, random)) shots.push_back({f, burst.currentShotDelay});
  return shots;
}

TEST(BurstTest, ShotsStartWithTheBurstAndKeepTheirRandomDelaysInBounds) {
  const BurstTuning tuning = Tuning();
  const float dt = 1.0f / 60.0f;
  {
    // The first shot comes in the very frame the cooldown runs out.
    engine::RandomGenerator random(77);
    Burst clock;
    clock.Start(tuning);
    int frame = 0;
    bool fired = false;
    while (!clock.InBurst() && frame < 600) {
      fired = clock.Step(dt, tuning, random);
      ++frame;
    }
    EXPECT_TRUE(clock.InBurst());
    EXPECT_TRUE(fired);
    EXPECT_NEAR(static_cast<float>(frame) * dt, tuning.startCooldown, 2 * dt);  // float steps may need one more
  }

  const std::vector<Shot> burst = RunBurst(tuning, 77, 60 + 180);
  ASSERT_GE(burst.size(), 2u);
  EXPECT_LE(burst.size(), static_cast<size_t>(tuning.shotsCount));
  for (size_t i = 0; i < burst.size(); ++i) {
    EXPECT_GE(burst[i].nextDelay, tuning.minRandomShotDelay);
    EXPECT_LE(burst[i].nextDelay, tuning.maxRandomShotDelay);
    if (i == 0) continue;
    // The gap is the drawn delay, rounded up to whole frames.
    const float gap = static_cast<float>(burst[i].frame - burst[i - 1].frame) * dt;
    EXPECT_GE(gap, burst[i - 1].nextDelay - 1e-4f);
    EXPECT_LT(gap, burst[i - 1].nextDelay + dt + 1e-4f);
  }
  // A seed replays the same burst, as the simulator needs.
  const std::vector<Shot> again = RunBurst(tuning, 77, 60 + 180);
  ASSERT_EQ(again.size(), burst.size());
  for (size_t i = 0; i < burst.size(); ++i) EXPECT_EQ(again[i].frame, burst[i].frame);
}

TEST(BurstTest, ShotsLeftAtTheEndAreDroppedAndTheCooldownBringsTheNextBurst) {
  BurstTuning tuning = Tuning();
  tuning.shotsCount = 100;  // more than the duration allows
  engine::RandomGenerator random(5);
  Burst burst;
  burst.Start(tuning);
  int inFirst = 0;
  int inSecond = 0;
  float t = 0;
  while (t < 1 + 3 + 2 + 3 + 0.5f) {
    t += kStep;
    const bool fired = burst.Step(kStep, tuning, random);
    if (!fired) continue;
    (t <= 4 ? inFirst : inSecond) += 1;
  }
  EXPECT_GT(inFirst, 0);
  EXPECT_LT(inFirst, tuning.shotsCount);
  EXPECT_GT(inSecond, 0);  // the next burst began at 1 + 3 + 2 s
}

TEST(BurstTest, ACountdownAtZeroOrBelowNeverRuns) {
  struct Case {
    float startCooldown;
    float cooldown;
    int bursts;
  };
  for (const Case c : {Case{0, 2, 0}, Case{-1, 2, 0}, Case{1, 0, 1}, Case{1, 2, 3}}) {
    BurstTuning tuning = Tuning();
    tuning.startCooldown = c.startCooldown;
    tuning.cooldown = c.cooldown;
    engine::RandomGenerator random(9);
    Burst burst;
    burst.Start(tuning);
    int bursts = 0;
    bool was = false;
    for (int i = 0; i < 48; ++i) {  // 12 s: bursts start at 1, 5.75 and 10.5
      burst.Step(kStep, tuning, random);
      if (burst.InBurst() && !was) ++bursts;
      was = burst.InBurst();
    }
    EXPECT_EQ(bursts, c.bursts) << c.startCooldown << " " << c.cooldown;
  }
}

}  // namespace
}  // namespace varnok::test
