/*
 * Checks how coroutine routines run on a component inside a stepped engine. A test starts a lambda
 * coroutine on the shared host, advances frames with Step, and reads back logs, flags and the
 * returned handle. The body runs inside StartRoutine up to its first wait, and later parts run
 * during Step. The tests that end a routine early also look at whether its coroutine frame is
 * destroyed, since locals in it are released at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {};

// Sets a flag when destroyed, to see that a stopped routine's frame really goes away.
struct Sentinel {
  // Points at a flag in the test body, which must outlive the coroutine frame that holds this
  // object.
  bool* destroyed;
  ~Sentinel() { *destroyed = true; }
};

class RoutineTest : public varnok::test::EngineFixture {
 protected:
  // Initialised after the base fixture has been constructed, and afresh for each test, since
  // GoogleTest builds a new fixture every time.
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, StartRunsBodyAtOnceUpToFirstSuspension) {
  std::vector<std::string> log;
  // The captures live in the closure, and the coroutine frame merely refers to it. The lambda is
  // therefore kept in a named local that is still alive when the routine resumes; a temporary
  // closure would be gone by then.
  auto body = [&]() -> Routine {
    log.push_back("a");
    co_await WaitForFrame();
    log.push_back("b");
  };
  RoutineHandle h = host->StartRoutine(body());
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  EXPECT_TRUE(h.running());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, RoutineThatNeverSuspendsReturnsEmptyHandle) {
  int runs = 0;
  auto body = [&]() -> Routine {
    ++runs;
    co_return;
  };
  // The body finishes inside StartRoutine, so no suspended routine is left to refer to and the
  // handle tests false.
  EXPECT_FALSE(host->StartRoutine(body()));
  EXPECT_EQ(runs, 1);
}

TEST_F(RoutineTest, WaitOfZeroSecondsStillYieldsOneFrame) {
  int after = 0;
  auto body = [&]() -> Routine {
    co_await WaitForSeconds(0);
    ++after;
  };
  host->StartRoutine(body());
  EXPECT_EQ(after, 0);
  Step();
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, WaitsResumeAfterEveryUpdateOfTheFrame) {
  struct Order : Component {
    std::vector<std::string>* log;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
  };
  std::vector<std::string> log;
  auto* o = GameObject::Create("O")->AddComponent<Order>();
  // Set after AddComponent but before the first Step, because Update and LateUpdate dereference it
  // without a null check.
  o->log = &log;
  // Gets the component's first frame out of the way; the clear below then leaves a log that covers
  // a single frame.
  Step();
  log.clear();
  auto body = [&]() -> Routine {
    co_await WaitForFrame();
    log.push_back("routine");
  };
  host->StartRoutine(body());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "routine", "late"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
  bool scaledDone = false, realDone = false;
  auto scaled = [&]() -> Routine {
    co_await WaitForSeconds(0.5f);
    scaledDone = true;
  };
  auto real = [&]() -> Routine {
    co_await WaitForSecondsRealtime(0.5f);
    realDone = true;
  };
  host->StartRoutine(scaled());
  host->StartRoutine(real());
  Time::SetTimeScale(0);
  // Ten steps of 0.1 add up to 1 second of real time, past the 0.5 wait, while scaled time gains
  // nothing.
  Step(0.1f, 10);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  Time::SetTimeScale(1);
  // Four steps bring scaled time to 0.4, still short of 0.5; the fifth completes the wait. The
  // frozen second counted for nothing.
  Step(0.1f, 4);
  EXPECT_FALSE(scaledDone);
  Step(0.1f, 1);
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckTheirPredicateEachFrame) {
  int value = 0;
  bool untilDone = false, whileDone = false;
  auto until = [&]() -> Routine {
    co_await WaitUntil([&] { return value >= 3; });
    untilDone = true;
  };
  auto whiles = [&]() -> Routine {
    co_await WaitWhile([&] { return value < 2; });
    whileDone = true;
  };
  host->StartRoutine(until());
  host->StartRoutine(whiles());
  // After two rounds value is 2, so "value < 2" has turned false and ends the WaitWhile, but
  // "value >= 3" still holds back the WaitUntil.
  for (int i = 0; i < 2; ++i) {
    ++value;
    Step();
  }
  EXPECT_TRUE(whileDone);
  EXPECT_FALSE(untilDone);
  ++value;
  Step();
  EXPECT_TRUE(untilDone);
}

TEST_F(RoutineTest, DeactivatingTheHostEndsTheRoutineAndDestroysItsFrame) {
  bool destroyed = false, resumed = false;
  auto body = [&]() -> Routine {
    Sentinel s{&destroyed};
    co_await WaitForFrame();
    resumed = true;
  };
  RoutineHandle h = host->StartRoutine(body());
  // The frame is destroyed inside SetActive itself: the checks below pass without a Step in
  // between.
  host->gameObject()->SetActive(false);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(h.running());
  // Switching the host on again must not revive the ended routine, even over three frames.
  host->gameObject()->SetActive(true);
  Step(0.1f, 3);
  EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostLogsAndDoesNothing) {
  LogCapture capture;
  host->gameObject()->SetActive(false);
  int runs = 0;
  auto body = [&]() -> Routine {
    ++runs;
    co_await WaitForFrame();
  };
  // Calling body() creates the coroutine without running it, which is why runs can stay 0 when
  // StartRoutine turns it down.
  EXPECT_FALSE(host->StartRoutine(body()));
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(capture.Contains("inactive"));
}

TEST_F(RoutineTest, DestroyingTheHostEndsTheRoutine) {
  bool destroyed = false;
  auto body = [&]() -> Routine {
    Sentinel s{&destroyed};
    // Far longer than the test runs, so the flag can be set by the host's destruction but not by
    // the wait ending.
    co_await WaitForSeconds(10);
  };
  host->StartRoutine(body());
  Destroy(host->gameObject());
  EXPECT_FALSE(destroyed);  // destroy waits for the end of the frame
  Step();
  EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndStoppingTheParentStopsTheChild) {
  std::vector<std::string> log;
  bool childFrameGone = false;
  auto child = [&]() -> Routine {
    Sentinel s{&childFrameGone};
    log.push_back("child start");
    co_await WaitForFrame();
    log.push_back("child end");
  };
  auto parent = [&]() -> Routine {
    log.push_back("parent start");
    co_await child();
    log.push_back("parent end");
  };
  RoutineHandle h = host->StartRoutine(parent());
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  host->StopRoutine(h);
  EXPECT_TRUE(childFrameGone);
  Step(0.1f, 3);
  // Still the two start entries: neither "child end" nor "parent end" was added in the three
  // frames after the stop.
  EXPECT_EQ(log.size(), 2u);

  // Unstopped, the parent goes on in the frame the child ends.
  log.clear();
  host->StartRoutine(parent());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextSuspension) {
  int steps = 0;
  RoutineHandle self;
  auto body = [&]() -> Routine {
    for (;;) {
      ++steps;
      // The first pass runs inside StartRoutine and the second in the first Step. The stop is
      // called from the running body, which still goes on to its co_await and ends there, so the
      // other four steps leave steps at 2.
      if (steps == 2) host->StopAllRoutines();
      co_await WaitForFrame();
    }
  };
  self = host->StartRoutine(body());
  Step(0.1f, 5);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(self.running());
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedWithTheHostPathAndTheFrameGoesOn) {
  LogCapture capture;
  auto body = []() -> Routine {
    co_await WaitForFrame();
    throw std::runtime_error("boom");
  };
  bool other = false;
  auto fine = [&]() -> Routine {
    co_await WaitForFrame();
    other = true;
  };
  host->StartRoutine(body());
  // Started after the throwing routine and due in the same frame, so it shows that the exception
  // does not cut off the routines behind it.
  host->StartRoutine(fine());
  Step();
  EXPECT_TRUE(other);
  EXPECT_TRUE(capture.Contains("Host"));
  EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
}

TEST_F(RoutineTest, InvokeCallsAfterScaledSeconds) {
  int calls = 0;
  // With steps of 0.1, the delay of 0.25 is not reached at 0.2 and is passed at 0.3, so the third
  // step makes the call.
  host->Invoke([&] { ++calls; }, 0.25f);
  Step(0.1f, 2);
  EXPECT_EQ(calls, 0);
  Step(0.1f, 1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
