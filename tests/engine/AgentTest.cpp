/*
 * Walks a WalkingAgent in exact quarter-second steps and checks its position, velocity, heading
 * and path state. Each test makes its agent through the fixture, sets a destination and then calls
 * Step, which is what moves it. Because default steps cover whole units, most positions are
 * compared exactly; the tests with huge speeds or gradual turns use tolerances.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/WalkingAgent.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Steps of a quarter second at 4 units/s move exactly 1 unit, so positions stay exact.
constexpr float kDt = 0.25f;

class AgentTest : public varnok::test::EngineFixture {
 protected:
  WalkingAgent* MakeAgent(Vector3 at, float speed = 4) {
    GameObject* o = GameObject::Create("Walker");
    o->transform()->SetPosition(at);
    agent = o->AddComponent<WalkingAgent>();
    agent->speed = speed;
    // At this rate a quarter-second step allows a turn of 250000 degrees, so turning finishes
    // within one step unless a test lowers the value.
    agent->angularSpeed = 1e6f;
    return agent;
  }
  Vector3 position() const { return agent->transform()->position(); }

  // MakeAgent overwrites this, so position() follows the agent made last, as the loop over cases
  // relies on.
  WalkingAgent* agent = nullptr;
};

TEST_F(AgentTest, WalksTheGroundAtSpeedAndStopsOnTheDestination) {
  MakeAgent({0, 2, 0});
  agent->SetDestination({5, 9, 0});  // the height of the destination is not walked to
  Step(kDt, 4);
  EXPECT_EQ(position(), (Vector3{4, 2, 0}));
  EXPECT_EQ(agent->velocity(), (Vector3{4, 0, 0}));
  // The height gap of 7 units does not count: 5 - 4 leaves 1 along the ground.
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 1);
  Step(kDt);
  EXPECT_EQ(position(), (Vector3{5, 2, 0}));
  Step(kDt, 3);
  EXPECT_EQ(position(), (Vector3{5, 2, 0}));
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  EXPECT_TRUE(agent->hasPath()) << "the destination is kept after arrival";
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
}

TEST_F(AgentTest, BigStepsNeverOvershoot) {
  struct Case {
    float speed;
    float stoppingDistance;
    Vector3 expected;
  };
  // At speed 1000 a step could cover 250 units, but the destination is only 5 away. A stopping
  // distance of 2 leaves 3 of those 5 to walk, giving 3/5 of (3, 4), or (1.8, 2.4). A stopping
  // distance of 10 already covers the start.
  const Case cases[] = {{1000, 0, {3, 0, 4}}, {1000, 2, {1.8f, 0, 2.4f}}, {4, 10, {0, 0, 0}}};
  for (const Case& c : cases) {
    MakeAgent({0, 0, 0}, c.speed)->stoppingDistance = c.stoppingDistance;
    agent->SetDestination({3, 0, 4});
    Step(kDt, 3);
    EXPECT_NEAR(position().x, c.expected.x, 1e-5f) << c.speed << " " << c.stoppingDistance;
    EXPECT_NEAR(position().z, c.expected.z, 1e-5f) << c.speed << " " << c.stoppingDistance;
  }
}

TEST_F(AgentTest, TurnsToFaceTheWayItWalksAtItsAngularSpeed) {
  MakeAgent({0, 0, 0});
  agent->angularSpeed = 90;  // 22.5 degrees a step
  agent->SetDestination({-100, 0, 0});
  const Quaternion facing = Quaternion::LookRotation({-1, 0, 0});
  Step(kDt);
  EXPECT_NEAR(Quaternion::Angle(agent->transform()->rotation(), facing), 67.5f, 0.01f);
  Step(kDt, 3);
  EXPECT_NEAR(Quaternion::Angle(agent->transform()->rotation(), facing), 0, 0.01f);

  // Without rotation updates the heading stays put.
  agent->updateRotation = false;
  agent->SetDestination({0, 0, 100});
  Step(kDt);
  EXPECT_NEAR(Quaternion::Angle(agent->transform()->rotation(), facing), 0, 0.01f);
}

TEST_F(AgentTest, StoppedOrDisabledHoldsStillAndKeepsTheDestination) {
  MakeAgent({0, 0, 0});
  agent->SetDestination({10, 0, 0});
  Step(kDt);
  agent->isStopped = true;
  Step(kDt, 3);
  EXPECT_EQ(position(), (Vector3{1, 0, 0}));
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  EXPECT_EQ(agent->destination(), (Vector3{10, 0, 0}));
  agent->isStopped = false;
  Step(kDt);
  EXPECT_EQ(position(), (Vector3{2, 0, 0}));

  // Velocity is read before the next Step, so disabling has to clear it at once.
  agent->SetEnabled(false);
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  Step(kDt, 2);
  EXPECT_EQ(position(), (Vector3{2, 0, 0}));
  agent->SetEnabled(true);
  Step(kDt);
  EXPECT_EQ(position(), (Vector3{3, 0, 0}));
}

TEST_F(AgentTest, WarpMovesAtOnceAndDropsThePath) {
  MakeAgent({0, 0, 0});
  agent->SetDestination({10, 0, 0});
  Step(kDt);
  agent->Warp({-3, 1, 7});
  EXPECT_EQ(position(), (Vector3{-3, 1, 7}));
  EXPECT_FALSE(agent->hasPath());
  Step(kDt, 2);
  EXPECT_EQ(position(), (Vector3{-3, 1, 7}));
  agent->SetDestination({-3, 1, 9});
  Step(kDt);
  EXPECT_EQ(position(), (Vector3{-3, 1, 8}));
}

}  // namespace
