// Where the window puts the world and the UI: both in the letterbox of the reference
// screen and nowhere else, the world through the main camera as the game's own camera sees
// it, so a point of the battle and the canvas point the game projects it to land on the
// same pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using engine::sdl::ScreenMapping;

namespace {

// The main scene's camera: 30 above the tower, looking straight down, 24 world units tall.
constexpr float kHalfHeight = 12;
constexpr float kHalfWidth = kHalfHeight * 1080.0f / 1920.0f;

class ScreenMappingTest : public varnok::test::EngineFixture {
 protected:
  ScreenMappingTest() {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition({0, 30, 0});
    o->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    o->AddComponent<Camera>()->orthographicSize = kHalfHeight;
  }
  ~ScreenMappingTest() override { Camera::SetScreenSize(kCanvasReferenceSize); }
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
}

TEST_F(ScreenMappingTest, TheWorldFillsTheCanvasLetterboxAtEveryWindowShape) {
  struct Case {
    Vector2 window;
    DrawRect letterbox;  // window pixels, top-left corner first
  };
  for (const Case c : {Case{{540, 960}, {0, 0, 540, 960}}, Case{{400, 1000}, {0, 144.4444f, 400, 711.1111f}},
                       Case{{800, 600}, {231.25f, 0, 337.5f, 600}}}) {
    SCOPED_TRACE(std::to_string(c.window.x) + " x " + std::to_string(c.window.y));
    Camera::SetScreenSize(c.window);
    Step();
    ScreenMapping world;
    ASSERT_TRUE(ScreenMapping::World(c.window, world));
    const ScreenMapping canvas = ScreenMapping::Canvas(c.window);
    const DrawRect& box = c.letterbox;

    // The camera's whole view, and nothing more, spans the letterbox: x to the right, the
    // far side of the field (+z) at its top.
    ExpectNear(world.Map({-kHalfWidth, kHalfHeight}), {box.x, box.y}, "top left");
    ExpectNear(world.Map({kHalfWidth, -kHalfHeight}), {box.x + box.width, box.y + box.height}, "bottom right");
    ExpectNear(canvas.Map({0, kCanvasReferenceSize.y}), {box.x, box.y}, "the canvas's top left");
    EXPECT_NEAR(world.Scale(), box.width / (2 * kHalfWidth), 0.01f);
    // Nothing of either shows on the bars.
    for (const ScreenMapping* m : {static_cast<const ScreenMapping*>(&world), &canvas}) {
      ASSERT_TRUE(m->bounded);
      EXPECT_NEAR(m->bounds.x, box.x, 0.01f);
      EXPECT_NEAR(m->bounds.y, box.y, 0.01f);
      EXPECT_NEAR(m->bounds.width, box.width, 0.01f);
      EXPECT_NEAR(m->bounds.height, box.height, 0.01f);
    }

    // A point of the battle and the canvas point the game projects it to (a fly text, a
    // label over a unit) share a pixel.
    for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{3, 0, -5}, Vector3{-6, 0, 10}}) {
      const Vector3 v = Camera::main()->WorldToViewportPoint(p);
      ExpectNear(canvas.Map({v.x * kCanvasReferenceSize.x, v.y * kCanvasReferenceSize.y}), world.Map({p.x, p.z}),
                 "world point " + std::to_string(p.x) + ", " + std::to_string(p.z));
    }
  }
}

TEST_F(ScreenMappingTest, TheCameraSeesTheSameFieldAndPointsAtItThroughTheLetterbox) {
  for (const Vector2 window : {Vector2{540, 960}, Vector2{400, 1000}, Vector2{800, 600}}) {
    SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
    Camera::SetScreenSize(window);
    Step();
    Camera& camera = *Camera::main();
    // On-screen tests (targeting) do not change with the window's shape.
    EXPECT_TRUE(camera.InScreen({kHalfWidth - 0.1f, 0, 0}));
    EXPECT_FALSE(camera.InScreen({kHalfWidth + 0.1f, 0, 0}));
    EXPECT_TRUE(camera.InScreen({0, 0, kHalfHeight - 0.1f}));
    EXPECT_FALSE(camera.InScreen({0, 0, kHalfHeight + 0.1f}));

    // A pointer over a canvas point lands on the world point under it, bars aside.
    const Vector2 canvasPoint{810, 480};  // three quarters across, a quarter up
    const Vector2 pixels = CanvasScaler::CanvasToScreen(canvasPoint, window);
    const Ray ray = camera.ScreenPointToRay({pixels.x, window.y - pixels.y});
    EXPECT_NEAR(ray.origin.x, kHalfWidth / 2, 0.01f);
    EXPECT_NEAR(ray.origin.z, -kHalfHeight / 2, 0.01f);
    const Vector3 screen = camera.WorldToScreenPoint({kHalfWidth / 2, 0, -kHalfHeight / 2});
    EXPECT_NEAR(screen.x, pixels.x, 0.01f);
    EXPECT_NEAR(screen.y, window.y - pixels.y, 0.01f);
  }
}

}  // namespace
