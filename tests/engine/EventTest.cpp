/*
 * Checks how an event calls its handlers when the list changes during a dispatch, when a handler
 * throws, and when a subscription outlives its event or loses its owner. Handlers write to
 * counters or lists, which the tests read after Invoke.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(Event, DispatchUsesTheSnapshotTakenAtItsStart) {
  Event<int> event;
  std::vector<int> calls;
  Subscription second;
  event.Subscribe([&](int v) {
    calls.push_back(1 * 100 + v);
    second.Unsubscribe();                                        // removed mid-dispatch: skipped
    event.Subscribe([&](int w) { calls.push_back(300 + w); });  // added mid-dispatch: not called now
  });
  second = event.Subscribe([&](int v) { calls.push_back(200 + v); });
  event.Invoke(7);
  EXPECT_EQ(calls, std::vector<int>{107});
  calls.clear();
  // The handler added during the first dispatch now runs and gives 301; the one added during this
  // dispatch has to wait for the next.
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{101, 301}));
}

TEST(Event, UnsubscribeIsSafeTwiceAndAfterTheEventIsGone) {
  Subscription s;
  {
    Event<> event;
    int n = 0;
    s = event.Subscribe([&] { ++n; });
    s.Unsubscribe();
    s.Unsubscribe();
    event.Invoke();
    EXPECT_EQ(n, 0);
    // Leaves the token active when the event goes out of scope, so the last Unsubscribe has no
    // event to reach.
    s = event.Subscribe([&] { ++n; });
  }
  s.Unsubscribe();
  EXPECT_FALSE(s.active());
}

TEST(Event, SameHandlerSubscribedTwiceRunsTwiceAndAThrowingHandlerDoesNotStopOthers) {
  Event<> event;
  int n = 0;
  auto handler = [&] { ++n; };
  event.Subscribe(handler);
  // Placed between the two counting handlers, so n reaches 2 only if dispatch goes on past the
  // exception.
  event.Subscribe([] { throw std::runtime_error("handler"); });
  event.Subscribe(handler);
  event.Invoke();
  EXPECT_EQ(n, 2);
}

class EventOwnerTest : public varnok::test::EngineFixture {};

TEST_F(EventOwnerTest, TokenHeldByAComponentUnsubscribesWhenItIsDestroyed) {
  struct Listener : Component {
    int heard = 0;
  };
  Event<> event;
  auto* l = GameObject::Create("L")->AddComponent<Listener>();
  int* heard = &l->heard;
  int after = 0;
  l->Track(event.Subscribe([heard] { ++*heard; }));
  event.Invoke();
  EXPECT_EQ(*heard, 1);
  event.Subscribe([&] { ++after; });
  Destroy(l->gameObject());
  Step();
  // Only the second handler is left; the tracked one points into the destroyed component and must
  // not run again.
  EXPECT_EQ(event.Count(), 1u);
  event.Invoke();
  EXPECT_EQ(after, 1);
}

}  // namespace
