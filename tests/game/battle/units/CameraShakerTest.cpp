// The camera shake: it moves the main camera and always leaves it at its rest position,
// and nothing moves while a popup is open.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/battle/units/CameraShaker.h"
#include "tests/game/battle/units/UnitTestSupport.h"

namespace varnok::test {
namespace {

class CameraShakerTest : public BattleFixture {
 protected:
  CameraShakerTest() {
    camera = engine::Camera::main()->transform();
    shaker = engine::GameObject::Create("Shaker")->AddComponent<CameraShaker>();
    shaker->camPos = camera->position();
  }
  ~CameraShakerTest() override { CameraShaker::isAnyPopups = nullptr; }

  float LargestOffset() {
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
      Step(0.02f);
      largest = std::max(largest, engine::Vector3::Distance(camera->position(), shaker->camPos));
    }
    return largest;
  }
  engine::Transform* camera = nullptr;
  CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, ShakesAndComesToRestAtItsPosition) {
  EXPECT_EQ(CameraShaker::Instance(), shaker);
  shaker->Shake();
  shaker->Shake();  // overlapping shakes
  EXPECT_GT(LargestOffset(), 0.01f);
  EXPECT_EQ(camera->position(), shaker->camPos);
}

TEST_F(CameraShakerTest, StaysStillWhileAPopupIsOpen) {
  CameraShaker::isAnyPopups = [] { return true; };
  shaker->Shake();
  EXPECT_EQ(LargestOffset(), 0);
}

}  // namespace
}  // namespace varnok::test
