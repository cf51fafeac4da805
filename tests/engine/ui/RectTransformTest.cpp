/*
 * Checks the geometry under the UI: how anchors, pivot, size and scale give a rect, how positions
 * and parents can change without losing them, and how window pixels map to the canvas and back.
 * Expected rects are in canvas units, counted from the bottom-left corner of the 1080 x 1920
 * reference, while window pixels count down from the top. Some rects are read straight after a
 * setter; a Step comes first where the layout pass has to take part.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

void ExpectRect(const DrawRect& actual, const DrawRect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public varnok::test::UIFixture {};

// Size is the anchors' span of the parent plus `sizeDelta`. The pivot lies at the same fraction
// between the anchors as within the rect, moved by `anchoredPosition`.
struct RectCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector3 scale;
  DrawRect local;  // rect(), origin at the pivot
  DrawRect world;  // canvas units
};

// The parent spans (100, 400)-(500, 600) on the canvas: 400 x 200.
const RectCase kRectCases[] = {
    {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {1, 1, 1},
     {-50, -25, 100, 50}, {260, 495, 100, 50}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {1, 1, 1},
     {-190, -80, 380, 160}, {110, 420, 380, 160}},
    {"top-right corner, pivot on the corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {1, 1, 1},
     {-50, -50, 50, 50}, {445, 545, 50, 50}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {1, 1, 1},
     {-200, 0, 400, 30}, {100, 410, 400, 30}},
    {"anchors apart, pivot at left", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 40}, {1, 1, 1},
     {0, -20, 200, 40}, {200, 480, 200, 40}},
    {"scaled about its pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {2, 3, 1},
     {0, 0, 100, 50}, {300, 500, 200, 150}},
};

// For the centred case the anchors meet at (300, 500), the offset puts the pivot at (310, 520),
// and half of 100 x 50 back from there is (260, 495).
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRect) {
  GameObject* parent = Placed("Parent", canvas, {300, 500}, {400, 200});
  for (const RectCase& c : kRectCases) {
    SCOPED_TRACE(c.what);
    GameObject* o = Node(c.what, parent);
    RectTransform* rt = Rt(o);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    // Scale shows in the world rect alone: the last case keeps a local 100 x 50 and covers 200 x
    // 150, growing away from its pivot at (300, 500).
    rt->SetLocalScale(c.scale);
    ExpectRect(rt->rect(), c.local);
    ExpectRect(rt->GetWorldRect(), c.world);
  }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsetsKeepTheAnchors) {
  GameObject* parent = Placed("Parent", canvas, {300, 500}, {400, 200});
  RectTransform* rt = Rt(Node("Child", parent));
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  // The anchors already span 400, so a width of 100 needs 100 - 400 = -300.
  EXPECT_EQ(rt->sizeDelta().x, -300);
  EXPECT_EQ(rt->rect().width, 100);
  EXPECT_EQ(rt->anchorMax(), Vector2(1, 1));

  rt->SetSizeDelta({0, 0});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // The offsets run from the anchors to the matching corners: (100 + 10, 400 + 20) and (500 - 30,
  // 600 - 40), which leaves 360 x 140.
  ExpectRect(rt->GetWorldRect(), {110, 420, 360, 140});
}

TEST_F(RectTransformTest, LocalPositionFollowsTheAnchorsAndOutsideMovesShiftThem) {
  GameObject* parent = Placed("Parent", canvas, {300, 500}, {400, 200});
  RectTransform* child = Rt(Placed("Child", parent, {50, 60}, {20, 20}));
  Step();
  // UI world positions are canvas units: the pivot of the child.
  EXPECT_EQ(child->position(), Vector3(150, 460, 0));

  // A tween or SetPosition moves the local position; the anchored position takes it over.
  child->SetPosition({200, 470, 0});
  // The parent's bottom-left corner is (100, 400), so the world position (200, 470) is (100, 70)
  // from the child's anchors. The Step after it must not put the child back.
  EXPECT_EQ(child->anchoredPosition(), Vector2(100, 70));
  Step();
  ExpectRect(child->GetWorldRect(), {190, 460, 20, 20});

  // Resizing the parent moves a child anchored to its right edge at the next layout pass.
  RectTransform* right = Rt(Node("Right", parent));
  right->SetAnchors({1, 0.5f}, {1, 0.5f});
  Rt(parent)->SetSizeDelta({600, 200});
  Step();
  // The parent grows about its centre at x 300, so its right edge goes from 500 to 600 and takes
  // the child along.
  EXPECT_EQ(right->position().x, 600);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
  GameObject* a = Placed("A", canvas, {200, 200}, {100, 100});
  GameObject* b = Placed("B", canvas, {700, 900}, {300, 300});
  RectTransform* child = Rt(Placed("Child", a, {10, 10}, {20, 20}));
  Step();
  const DrawRect before = child->GetWorldRect();
  // The child's centre stays at (160, 160) while the parent's corner moves from (150, 150) to
  // (550, 750), so its anchored position has to be worked out anew.
  child->SetParent(b->transform(), true);
  ExpectRect(child->GetWorldRect(), before);
  // A layout pass places the child again from its anchored values; the same rect afterwards shows
  // that those were updated too, not just the world position.
  Step();
  ExpectRect(child->GetWorldRect(), before);

  // Without keeping the world place the anchored values stay as they are.
  const Vector2 anchored = child->anchoredPosition();
  child->SetParent(a->transform(), false);
  EXPECT_EQ(child->anchoredPosition(), anchored);
  Step();
  EXPECT_EQ(child->anchoredPosition(), anchored);
  // The pivot is in the middle, so the rect's centre and the transform's position must agree after
  // the move.
  EXPECT_NEAR(child->GetWorldRect().center().x, child->position().x, 1e-3f);
}

TEST_F(RectTransformTest, TheRootCanvasIsTheReferenceRectWhateverItsFields) {
  // These values would shrink and shift an ordinary node; the root ignores them, and a child
  // stretched over it still gets the full reference size.
  RectTransform* root = Rt(canvas);
  root->SetSizeDelta({10, 10});
  root->SetAnchoredPosition({-300, 77});
  ExpectRect(root->GetWorldRect(), {0, 0, 1080, 1920});
  RectTransform* full = Rt(Node("Full", canvas));
  full->SetAnchors({0, 0}, {1, 1});
  full->SetSizeDelta({0, 0});
  ExpectRect(full->GetWorldRect(), {0, 0, 1080, 1920});
  EXPECT_EQ(full->rootCanvas(), canvas->GetComponent<Canvas>());
}

struct LetterboxCase {
  const char* what;
  Vector2 screen;
  Vector2 canvasPoint;
  Vector2 pixels;
};

// The scale is the smaller of width / 1080 and height / 1920, and what is left over is split into
// two equal bars. At 2000 x 1000 the canvas is 562.5 pixels wide, so each bar is 718.75. Canvas y
// 0 is the bottom edge, which is the largest pixel y.
const LetterboxCase kLetterbox[] = {
    // 2000 x 1000: the height limits, 0.5208 pixels per unit, bars left and right.
    {"wide, bottom-left corner", {2000, 1000}, {0, 0}, {718.75f, 1000}},
    {"wide, top-right corner", {2000, 1000}, {1080, 1920}, {1281.25f, 0}},
    {"wide, centre", {2000, 1000}, {540, 960}, {1000, 500}},
    // 1000 x 3000: the width limits, 0.9259 pixels per unit, bars above and below.
    {"tall, bottom-left corner", {1000, 3000}, {0, 0}, {0, 2388.8889f}},
    {"tall, top-right corner", {1000, 3000}, {1080, 1920}, {1000, 611.1111f}},
    {"tall, a quarter up", {1000, 3000}, {270, 480}, {250, 1944.4445f}},
};

TEST(CanvasScalerTest, LetterboxMapsBothWays) {
  for (const LetterboxCase& c : kLetterbox) {
    SCOPED_TRACE(c.what);
    const Vector2 px = CanvasScaler::CanvasToScreen(c.canvasPoint, c.screen);
    EXPECT_NEAR(px.x, c.pixels.x, 0.01f);
    EXPECT_NEAR(px.y, c.pixels.y, 0.01f);
    const Vector2 back = CanvasScaler::ScreenToCanvas(c.pixels, c.screen);
    EXPECT_NEAR(back.x, c.canvasPoint.x, 0.01f);
    EXPECT_NEAR(back.y, c.canvasPoint.y, 0.01f);
  }
  // Pixels on a bar are off the canvas.
  EXPECT_FALSE(CanvasScaler::OnCanvas(CanvasScaler::ScreenToCanvas({100, 500}, {2000, 1000})));
  // The canvas begins 611 pixels down in this window, so pixel y 100 maps above 1920.
  EXPECT_FALSE(CanvasScaler::OnCanvas(CanvasScaler::ScreenToCanvas({500, 100}, {1000, 3000})));
  EXPECT_TRUE(CanvasScaler::OnCanvas(CanvasScaler::ScreenToCanvas({1000, 500}, {2000, 1000})));
}

class CanvasTest : public varnok::test::UIFixture {};

TEST_F(CanvasTest, PointerEventsOnALetterboxedWindowReachTheButtonUnderThem) {
  Camera::SetScreenSize({2000, 1000});
  int clicks = 0;
  ButtonAt("Ok", canvas, {540, 960}, {200, 100}, &clicks);
  auto& input = eng->Service<Input>();
  // Pixel (1000, 500) is the window's centre and so canvas (540, 960), the middle of the button.
  input.PushPointerDown({1000, 500});
  input.PushPointerUp({1000, 500});
  Step();
  EXPECT_EQ(clicks, 1);
  // The same press on the bar beside the canvas hits nothing.
  input.PushPointerDown({50, 500});
  // The left bar is 718.75 pixels wide, so x 50 maps to a negative canvas x and the count stays at
  // 1.
  input.PushPointerUp({50, 500});
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events().IsPointerOverUI({50, 500}));
  EXPECT_TRUE(events().IsPointerOverUI({1000, 500}));
}

}  // namespace
