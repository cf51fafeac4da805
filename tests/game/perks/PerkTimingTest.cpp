// The two shared perk clocks on plain data: the cooldown-and-volley timer and the burst.
#include "game/perks/PerkTiming.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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

TEST(VolleyTest, ItemsComeTheFirstAtOnceThenOnePerDelayCatchingUp) {
  Volley volley;
  volley.Begin(5);
  EXPECT_EQ(volley.Step(0, 0.5f), 1);
  EXPECT_EQ(volley.Step(kStep, 0.5f), 0);
  EXPECT_EQ(volley.Step(kStep, 0.5f), 1);
  EXPECT_EQ(volley.Step(1.0f, 0.5f), 2);  // one long step spans two delays
  EXPECT_FALSE(volley.Done());
  EXPECT_EQ(volley.Step(10.0f, 0.5f), 1);  // never more than the volley holds
  EXPECT_TRUE(volley.Done());

  volley.Begin(4);
  EXPECT_EQ(volley.Step(0, 0), 4);  // no delay: the whole volley at once
  volley.Begin(0);
  EXPECT_EQ(volley.Step(0, 0.5f), 0);
  EXPECT_TRUE(volley.Done());
}

class VolleyRoutineTest : public EngineFixture {};

TEST_F(VolleyRoutineTest, TheRoutineLaunchesByTheVolleyRuleAndStopsWhenTheBattleIsGone) {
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
