/*
 * Pins down when CallbackQueue runs what is posted to it: on a later frame, by real time and in
 * order of due time. Callbacks append to one string, so its text shows both which of them ran and
 * in what order. Step moves the frames on, and the answers arrive during it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/services/CallbackQueue.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {
namespace {

class CallbackQueueTest : public EngineFixture {
 protected:
  CallbackQueue& queue() { return CallbackQueue::Get(); }
  std::string order;
};

TEST_F(CallbackQueueTest, NeverAnswersInsideTheCallOrInTheSamePass) {
  queue().Post([&] {
    order += "a";
    queue().Post([&] { order += "c"; });  // posted while delivering: a later frame
  });
  EXPECT_EQ(order, "");
  Step();
  EXPECT_EQ(order, "a");
  Step();
  EXPECT_EQ(order, "ac");
}

// Asks once, from its Update, the way game code asks a platform during a frame.
class AsksInUpdate final : public engine::Component {
 public:
  void Update() override {
    if (askedOn != 0) return;
    askedOn = engine::Time::frameCount();
    // The callback holds a bare this, so the component must outlive the wait.
    CallbackQueue::Get().Post([this] { answeredOn = engine::Time::frameCount(); });
  }
  uint64_t askedOn = 0;
  uint64_t answeredOn = 0;
};

TEST_F(CallbackQueueTest, AnAnswerToAQuestionAskedInAFrameComesOnTheNext) {
  auto* asker = engine::GameObject::Create("Asker")->AddComponent<AsksInUpdate>();
  Step(0.25f, 3);
  ASSERT_NE(asker->askedOn, 0u);
  EXPECT_EQ(asker->answeredOn, asker->askedOn + 1);
}

TEST_F(CallbackQueueTest, DelaysCountRealTimeAndRunInDueOrder) {
  engine::Time::SetTimeScale(0);
  // The latest is posted first, so the order must come from the due time; the two at 0.5 s run in
  // posting order.
  queue().Post([&] { order += "late"; }, 1.0);
  queue().Post([&] { order += "early,"; }, 0.5);
  queue().Post([&] { order += "tie,"; }, 0.5);
  Step(0.25f);
  EXPECT_EQ(order, "");
  Step(0.25f, 3);  // one frame reaches past all three
  EXPECT_EQ(order, "early,tie,late");
  EXPECT_EQ(queue().Pending(), 0u);
}

}  // namespace
}  // namespace varnok::test
