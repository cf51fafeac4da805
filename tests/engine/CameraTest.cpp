#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public varnok::test::EngineFixture {
 protected:
  Camera* MakeTopDown(const char* name, const char* tag) {
    GameObject* o = GameObject::Create(name);
    o->SetTag(tag);
    o->transform()->SetPosition({0, 30, 0});
    o->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 10;
    return cam;
  }
};

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndTheViewIsRebuiltOncePerFrame) {
  MakeTopDown("Other", "Untagged");
  Camera* cam = MakeTopDown("Main", "MainCamera");
  Camera::SetScreenSize({1080, 1920});
  ASSERT_EQ(Camera::main(), cam);
  Step();
  EXPECT_TRUE(cam->InScreen({0, 0, 0}));
  EXPECT_TRUE(cam->InScreen({0, 0, 9.9f}));  // +z is the top of the view
  EXPECT_FALSE(cam->InScreen({0, 0, 10.5f}));
  EXPECT_FALSE(cam->InScreen({6, 0, 0}));  // half width is 10 * 1080 / 1920 = 5.625

  // Moving the camera shows in the next frame's view, not in the middle of this one.
  cam->transform()->SetPosition({50, 30, 0});
  EXPECT_TRUE(cam->InScreen({0, 0, 0}));
  Step();
  EXPECT_FALSE(cam->InScreen({0, 0, 0}));
  EXPECT_TRUE(cam->InScreen({50, 0, 0}));
}

}  // namespace
