/*
 * Runs tweens, which move a value towards an end over time, by stepping the engine and comparing
 * values at known moments. Most tests drive the fixture's float through FloatTo; others animate
 * the box's transform or floats of their own. A tween belongs to a target object, which is how
 * Kill finds it and how it ends when the target is destroyed. The returned handles are kept to
 * pause, kill or query a tween, also after it has ended. Steps are mostly 0.25, which a float
 * holds exactly, so many results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TweenTest : public varnok::test::EngineFixture {
 protected:
  TweenTest() : box(GameObject::Create("Box")) {}

  // A float on the box that a tween drives from 0 towards its end.
  Tween FloatTo(float to, float duration, Ref<Object> target = {}) {
    // Without a target the tween belongs to the box. The getter and setter capture this fixture,
    // so they may be called only while it lives.
    return Tweens::Float(target ? target : Ref<Object>(box), [this] { return value; },
                         [this](float v) { value = v; }, to, duration);
  }

  GameObject* box;
  float value = 0;
};

// One movement with its length, the size of a frame and the ease to use.
struct EndCase {
  Vector3 from, to;
  float duration, dt;
  Ease ease;
};

TEST_F(TweenTest, MoveScaleAndLocalMoveEndExactlyOnTheEndValue) {
  // Values where from + (to - from) * 1 rounds away from `to`.
  const EndCase cases[] = {
      {{0.1f, 0.7f, -3.3f}, {0.3f, 1.9f, 7.77f}, 0.3f, 1.0f / 60.0f, Ease::Linear},
      {{1e6f, 0.0f, 0.1f}, {0.7f, 1e-7f, 0.3f}, 1.0f, 0.1f, Ease::OutBack},
      {{-2.2f, 5.5f, 0.0f}, {9.1f, -0.3f, 1.1f}, 0.7f, 0.333f, Ease::InOutElastic},
  };
  for (const EndCase& c : cases) {
    Transform* t = box->transform();
    t->SetLocalPosition(c.from);
    t->SetLocalScale(c.from);
    Tweens::Move(t, c.to, c.duration).SetEase(c.ease);
    Tweens::Scale(t, c.to, c.duration).SetEase(c.ease);
    // The division is cut down to whole steps, and two more carry the time past the end: 0.7 /
    // 0.333 gives 2, and four steps make 1.332.
    Step(c.dt, static_cast<int>(c.duration / c.dt) + 2);
    // Compared exactly, not within a tolerance, so the last step has to land on the end value
    // itself and not on a rounded sum.
    EXPECT_EQ(t->position(), c.to);
    EXPECT_EQ(t->localScale(), c.to);

    // The parent is by now moved and scaled, so a tween that mixed up local and world positions
    // would miss the end value.
    Transform* child = GameObject::Create("Child", t)->transform();
    Tweens::LocalMove(child, c.to, c.duration).SetEase(c.ease);
    Step(c.dt, static_cast<int>(c.duration / c.dt) + 2);
    EXPECT_EQ(child->localPosition(), c.to);
  }
}

TEST_F(TweenTest, EaseShapesTheValueBetweenTheEnds) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutSine, Ease::OutBounce}) {
    // Each ease starts from 0 again; the previous round left the value at 10.
    value = 0;
    FloatTo(10, 1).SetEase(ease);
    Step(0.25f);
    EXPECT_NEAR(value, 10 * Evaluate(ease, 0.25f), 1e-5f) << EaseName(ease);
    Step(0.25f);
    EXPECT_NEAR(value, 10 * Evaluate(ease, 0.5f), 1e-5f) << EaseName(ease);
    // Runs to 1.25, past the duration of 1, and the value must not go beyond 10.
    Step(0.25f, 3);
    EXPECT_EQ(value, 10);
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndACurveEaseCanReturnToTheStart) {
  FloatTo(10, 1);
  Step(0.25f, 2);
  EXPECT_NEAR(value, 10 * Evaluate(kDefaultTweenEase, 0.5f), 1e-5f);

  // A bounce: out to the end value and back.
  Transform* t = box->transform();
  // Ends the float tween, which is only halfway, before the curve is tried.
  Tweens::Kill(box);
  // The keys pair a time with a share of the way: all of it at 0.5, none at 1. The scale therefore
  // reaches 2 halfway and finishes back at 1.
  Tweens::Scale(t, {2, 2, 2}, 1).SetEase(AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
  Step(0.25f, 2);
  EXPECT_NEAR(t->localScale().x, 2.0f, 1e-5f);
  Step(0.25f, 3);
  EXPECT_EQ(t->localScale(), Vector3::one());
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  FloatTo(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_EQ(value, 0);
  value = 4;  // changed by someone else while the tween waits
  Step(0.25f);
  EXPECT_EQ(value, 4);
  // The start was read as 4 when the delay ended, and half of the linear run has passed: 4 + (10 -
  // 4) * 0.5 = 7.
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, YoyoLoopsRunBackAndEndOnTheStartValue) {
  int completed = 0;
  FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(value, 7.5f);
  // At 1.25 the second loop is a quarter of the way back from 10, which gives 7.5 again.
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(value, 7.5f) << "on the way back";
  Step(0.25f, 4);
  EXPECT_EQ(value, 0);
  // Two loops, but one completion, at the end of the last.
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessRestartLoopKeepsGoingUntilKilled) {
  int completed = 0;
  Tween loop = FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completed; });
  // Nine steps make 2.25 seconds: two full runs and a quarter of the third, hence 2.5.
  Step(0.25f, 9);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_TRUE(loop.IsActive());
  // An endless tween does not complete by itself; killing it with true puts it on its end value
  // and runs OnComplete.
  loop.Kill(true);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(loop.IsActive());
}

TEST_F(TweenTest, RealTimeTweenRunsWhileTheBattleIsPausedAndAScaledOneFreezes) {
  float scaled = 0;
  // SetUpdate(true) puts the tween on real time, so the time scale does not touch it.
  Tween real = FloatTo(10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Tweens::Float(box, [&] { return scaled; }, [&](float v) { scaled = v; }, 10, 1).SetEase(Ease::Linear);
  Time::SetTimeScale(0);
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(scaled, 0);
  Time::SetTimeScale(2);
  // At a scale of 2 the step gives the scaled tween 0.5 seconds, so it reaches 5, while the real
  // one advances by 0.25 from 5 to 7.5.
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_FLOAT_EQ(scaled, 5);
}

TEST_F(TweenTest, KillingAnObjectKillsTheTweensOfItAndOfItsComponents) {
  GameObject* other = GameObject::Create("Other");
  float otherValue = 0;
  Tween onTransform = Tweens::Scale(box->transform(), {2, 2, 2}, 1);
  Tween onObject = FloatTo(10, 1);
  Tween elsewhere = Tweens::Float(other, [&] { return otherValue; }, [&](float v) { otherValue = v; }, 10, 1);
  Step(0.25f);

  // Two tweens: the one whose target is the box and the one whose target is its transform
  // component. The tween on the other object is not counted.
  EXPECT_EQ(Tweens::Kill(box), 2);
  EXPECT_FALSE(onTransform.IsActive());
  EXPECT_FALSE(onObject.IsActive());
  const float frozen = value;
  Step(0.25f);
  EXPECT_EQ(value, frozen);
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_EQ(Tweens::Kill(box), 0);

  // Completing instead sets the end value and runs OnComplete.
  bool done = false;
  elsewhere.OnComplete([&] { done = true; });
  EXPECT_EQ(Tweens::Kill(other, true), 1);
  EXPECT_EQ(otherValue, 10);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, TargetDestroyedMidTweenEndsItQuietly) {
  struct Widget : Component {
    float alpha = 1;
  };
  auto* widget = GameObject::Create("Widget")->AddComponent<Widget>();
  int sets = 0;
  bool completed = false;
  // The callbacks hold a bare pointer to the widget, so the tween has to stop by watching its
  // target; calling the setter after the widget is gone would write to freed memory.
  Tween fade = Tweens::Float(widget, [widget] { return widget->alpha; },
                             [widget, &sets](float a) {
                               widget->alpha = a;
                               ++sets;
                             },
                             0, 1)
                   .OnComplete([&] { completed = true; });
  Step(0.25f);
  Destroy(widget->gameObject());
  Step(0.25f);  // still stepped: the object goes at the end of this frame
  const int setsBefore = sets;
  Step(0.25f, 4);
  EXPECT_EQ(sets, setsBefore) << "the setter must not touch a destroyed widget";
  // Ending because the target is gone is not a completion, so the callback stays silent.
  EXPECT_FALSE(completed);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, OnCompleteRunsOnceAndMayStartTheNextTweenOnTheSameTarget) {
  int completed = 0;
  Tween second;
  Tween first = FloatTo(10, 0.5f);
  first.OnComplete([&] {
    ++completed;
    // The finished tween is already inactive when its callback runs, so the Kill below cannot
    // complete it or run the callback again.
    EXPECT_FALSE(first.IsActive());
    Tweens::Kill(box);  // cancel-then-start, as the UI's bounce helpers do
    second = FloatTo(0, 0.5f).SetEase(Ease::Linear);
  });
  Step(0.25f, 2);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(second.IsActive());
  Step(0.25f);
  // The new tween runs from 10 to 0 and has had a single step of 0.25 out of 0.5. The pass that
  // created it did not advance it.
  EXPECT_FLOAT_EQ(value, 5);
  Step(0.25f, 4);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensMidPass) {
  float a = 0, b = 0, c = 0;
  // Declared before the first tween because its callback refers to both; they are empty handles
  // until they are assigned.
  Tween tb;
  Tween tc;
  Tween ta = Tweens::Float(box, [&] { return a; }, [&](float v) { a = v; }, 1, 1).OnUpdate([&] {
    tb.Kill();
    // The callback runs on every update, so without this test each one would start another tween.
    if (!tc.IsActive()) tc = Tweens::Float(box, [&] { return c; }, [&](float v) { c = v; }, 1, 1);
  });
  tb = Tweens::Float(box, [&] { return b; }, [&](float v) { b = v; }, 1, 1);
  Step(0.25f);
  EXPECT_GT(a, 0);
  EXPECT_EQ(b, 0) << "killed before its turn in the same pass";
  EXPECT_EQ(c, 0) << "made during the pass, stepped from the next one";
  Step(0.25f);
  EXPECT_GT(c, 0);
  // The first tween and the one made in its callback are left; the killed one is no longer
  // counted.
  EXPECT_EQ(eng->Service<TweenManager>().activeCount(), 2u);
}

TEST_F(TweenTest, ThrowingSetterIsLoggedAndEndsOnlyThatTween) {
  LogCapture log;
  Tween bad = Tweens::Float(box, [] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1);
  // Created after the throwing tween, so it depends on the pass going on once the exception has
  // been caught.
  Tween good = FloatTo(10, 1);
  Step(0.25f, 2);
  EXPECT_TRUE(log.Contains("bad setter", LogLevel::Error));
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(good.IsActive());
  EXPECT_GT(value, 0);
}

TEST_F(TweenTest, PausedTweenHoldsAndHandlesStaySafeAfterTheEnd) {
  Tween t = FloatTo(10, 0.5f).SetEase(Ease::Linear);
  Step(0.25f);
  t.Pause();
  // A whole second goes by while paused and the value stays at the halfway point; after Play the
  // remaining 0.25 finishes the tween.
  Step(0.25f, 4);
  EXPECT_FLOAT_EQ(value, 5);
  t.Play();
  Step(0.25f);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());
  Step(0.25f);  // dropped by the manager now
  // Calls on a handle whose tween is gone do nothing, and each still returns something the next
  // call can be chained to.
  t.SetEase(Ease::InQuad).SetLoops(3).Kill(true);
  EXPECT_EQ(value, 10);

  Tween outlives = FloatTo(0, 1);
  // Destroys the engine while a tween is running. The handle must then report inactive and accept
  // Kill without an engine behind it.
  eng.reset();
  EXPECT_FALSE(outlives.IsActive());
  outlives.Kill(true);
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderAndLoopsAsOne) {
  Transform* t = box->transform();
  std::vector<std::string> calls;
  Sequence seq = Tweens::NewSequence(box);
  // Append places a part at the current end, and Join starts with the part before it. Move and
  // scale fill 0 to 0.5, the callback sits at 0.5, the interval lasts to 0.75 and the move back
  // ends at 1.25. InsertCallback names its time directly, so it may come last and still run first.
  seq.Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::Scale(t, {2, 2, 2}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { calls.push_back("middle"); })
      .AppendInterval(0.25f)
      .Append(Tweens::LocalMove(t, {0, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0, [&] { calls.push_back("start"); });
  seq.SetLoops(2).OnComplete([&] { calls.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
  EXPECT_EQ(eng->Service<TweenManager>().activeCount(), 1u) << "the parts belong to the sequence";

  Step(0.25f);
  EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
  Step(0.25f, 2);  // 0.75: in the interval
  EXPECT_EQ(t->localPosition().x, 1);
  Step(0.25f, 2);  // 1.25: the first loop ends where the second begins
  EXPECT_EQ(t->localPosition().x, 0);
  // The scale had reached 2; starting the second loop puts it back to 1.
  EXPECT_EQ(t->localScale().x, 1);
  // The second "start" shows that time 0 of the next loop is handled in the same step that ends
  // the first.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle", "start"}));
  Step(0.25f);
  EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
  // Brings the total to 2.5, two full loops, passing the second "middle" at 1.75 on the way.
  Step(0.25f, 4);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle", "start", "middle", "done"}));
  EXPECT_EQ(t->localPosition().x, 0);
  // No loop follows the last one, so nothing is rewound and the scale keeps its end value.
  EXPECT_EQ(t->localScale().x, 2);
}

}  // namespace
