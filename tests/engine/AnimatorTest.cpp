/*
 * Runs an Animator built from a small controller and checks its states, triggers, clip time and
 * clip events. Triggers and Play choose the state, Step advances the clip, and events whose times
 * are passed go to listener components on the same object and to onClipEvent subscribers. The step
 * lengths are mostly binary fractions, so that clip ends and event times can be hit exactly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Collects the clip events its object receives.
class Listener : public Component {
 public:
  std::vector<std::string> heard;
  bool throws = false;
  void OnAnimationEvent(const std::string& name) override {
    heard.push_back(name);
    // The name is recorded before the throw, so a failing listener still shows what it received.
    if (throws) throw std::runtime_error("listener failed");
  }
};

// A unit's model: a looping idle and run, a one-shot attack with its hit frame that returns
// to idle, and a death reachable from anywhere.
AnimatorController UnitController() {
  AnimatorController c;
  c.clips = {
      {"idle", 1.0f, true, {{0.5f, "step"}}},
      {"attack", 0.5f, false, {{0.25f, "attack"}}},
      {"death", 1.0f, false, {{0.0f, "fall"}}},
  };
  // The animator starts in the state listed first. Attack's last value names Idle, the state it
  // passes to when its clip ends.
  c.states = {
      {"Idle", "idle", 1.0f, ""},
      {"Attack", "attack", 1.0f, "Idle"},
      {"Death", "death", 1.0f, ""},
  };
  // Only Idle answers the animation trigger, while death is taken from whichever state is current.
  c.transitions = {
      {"Idle", "animation", "Attack"},
      {AnimatorController::kAnyState, "death", "Death"},
  };
  return c;
}

class AnimatorTest : public varnok::test::EngineFixture {
 protected:
  AnimatorTest() {
    GameObject* model = GameObject::Create("Model");
    animator = model->AddComponent<Animator>();
    animator->SetController(UnitController());
    listener = model->AddComponent<Listener>();
  }
  Animator* animator;
  Listener* listener;
};

TEST_F(AnimatorTest, TriggerTakesItsTransitionAndIsUsedUp) {
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // Setting the trigger does not change state by itself. The next Step takes the transition and
  // spends its full 0.1 s in Attack.
  animator->SetTrigger("animation");
  Step(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Attack");
  EXPECT_FALSE(animator->IsTriggerSet("animation"));
  EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-6f);

  // No transition from Attack uses it: the trigger waits until it is reset.
  animator->SetTrigger("animation");
  Step(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Attack");
  EXPECT_TRUE(animator->IsTriggerSet("animation"));
  animator->ResetAllTriggers();
  EXPECT_FALSE(animator->IsTriggerSet("animation"));

  animator->SetTrigger("death");
  Step(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Death");
}

TEST_F(AnimatorTest, NonLoopingStateExitsAtClipEndWithTheRestOfTheStep) {
  animator->Play("Attack");
  Step(0.25f);
  // 0.25 + 0.125 puts the clip at 0.375 of 0.5 s, which is 0.75 normalized.
  Step(0.125f);
  EXPECT_EQ(animator->currentStateName(), "Attack");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.75f);
  Step(0.25f);  // 0.125 s to the end, 0.125 s into idle
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.125f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"attack"}));
}

TEST_F(AnimatorTest, StateWithoutExitHoldsAtItsEndAndFiresOnce) {
  animator->SetTrigger("death");
  // Eight steps make two seconds on a one-second clip, so time must stop at the end, and the entry
  // event must not repeat while the state holds.
  Step(0.25f, 8);
  EXPECT_EQ(animator->currentStateName(), "Death");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"fall"})) << "an event at time 0 fires on entry";
}

TEST_F(AnimatorTest, LoopEventFiresOncePerCrossing) {
  // The step event sits at 0.5 in each loop, so it is crossed at 0.5 and at 1.5.
  Step(0.25f, 8);  // two seconds of a one-second loop, in small steps
  EXPECT_EQ(listener->heard.size(), 2u);

  // One step of two clip seconds crosses the event twice, still in order with no loss.
  listener->heard.clear();
  // The step now covers 0.25 * 8 = 2 clip seconds, from 2 to 4, crossing 2.5 and 3.5. Normalized
  // time keeps counting loops, so it reads 4 and does not wrap to 0.
  animator->speed = 8;
  Step(0.25f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"step", "step"}));
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 4.0f);
}

TEST_F(AnimatorTest, EventLandingExactlyOnAStepBoundaryFiresOnce) {
  Step(0.25f, 2);  // reaches 0.5 exactly
  // This step starts at the 0.5 where the last one ended. Counting the event at both ends would
  // deliver it twice.
  Step(0.25f);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(AnimatorTest, DisabledOrStoppedAnimatorNeitherAdvancesNorFires) {
  animator->SetEnabled(false);
  // Four steps would pass the event at 0.5 if time ran, so silence here shows that the clip is
  // held.
  Step(0.25f, 4);
  animator->SetEnabled(true);
  animator->speed = 0;
  Step(0.25f, 4);
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);

  animator->speed = 1;
  Step(0.25f, 3);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(AnimatorTest, EventReachesEveryEnabledComponentAndTheEvent) {
  auto* second = animator->gameObject()->AddComponent<Listener>();
  auto* disabled = animator->gameObject()->AddComponent<Listener>();
  disabled->SetEnabled(false);
  listener->throws = true;  // a failing receiver must not stop the others
  std::vector<std::string> raised;
  auto sub = animator->onClipEvent.Subscribe([&](const std::string& name) { raised.push_back(name); });

  LogCapture log;
  animator->Play("Attack");
  Step(0.25f, 2);
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(second->heard, (std::vector<std::string>{"attack"}));
  EXPECT_TRUE(disabled->heard.empty());
  EXPECT_EQ(raised, (std::vector<std::string>{"attack"}));
  // The listener's exception ends up in the log as an error and does not escape from Step.
  EXPECT_TRUE(log.Contains("listener failed", LogLevel::Error));
}

TEST_F(AnimatorTest, ReceiverThatChangesStateEndsTheOldStatesEvents) {
  AnimatorController c;
  // Both events fall within a single 0.25 s step, so only the state change made during the first
  // one can hold back the second.
  c.clips = {{"burst", 1.0f, false, {{0.1f, "first"}, {0.2f, "second"}}}, {"calm", 1.0f, true, {}}};
  c.states = {{"Burst", "burst", 1.0f, ""}, {"Calm", "calm", 1.0f, ""}};
  animator->SetController(c);
  auto sub = animator->onClipEvent.Subscribe([&](const std::string&) { animator->Play("Calm"); });
  Step(0.25f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"first"}));
  EXPECT_EQ(animator->currentStateName(), "Calm");
}

}  // namespace
