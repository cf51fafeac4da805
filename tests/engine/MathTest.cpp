/*
 * Pins down the conventions of the math layer with small worked cases: rounding and angle
 * wrapping, vector and quaternion helpers, colour parsing, and the projection of an orthographic
 * camera. Much of it covers degenerate input such as zero vectors, zero quaternions, NaN and empty
 * ranges, where the result must be a defined, finite value. Results that carry rounding error go
 * through the tolerance helpers, while exact comparisons mark values that must come back
 * unchanged. The camera tests share a fixture that sets up one top-down view afresh for each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/CameraView.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol) << "x";
  EXPECT_NEAR(actual.y, expected.y, tol) << "y";
  EXPECT_NEAR(actual.z, expected.z, tol) << "z";
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// ---- Mathf ----

TEST(MathfTest, RoundingIsHalfToEvenAndSaturates) {
  struct Case { float in; int out; };
  // Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2. 0.49999997f is the float
  // just below a half; adding 0.5 and flooring would round the sum up to 1 and give the wrong
  // answer.
  for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {0.49999997f, 0}, {2.5000002f, 3}, {-2.6f, -3}, {7.0f, 7}}) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    // For -0.5 this holds whether Round gives 0 or -0, since the two compare equal.
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
  // Converting NaN or an out-of-range float to int is undefined in C++, so these inputs need fixed
  // answers: 0 for NaN, the nearest int limit for the rest.
  EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
  EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
}

TEST(MathfTest, AnglesWrapAtThreeSixty) {
  // The plain difference is -340; a full turn added gives the short way, 20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  // A half turn could carry either sign; from 0 to 180 it is positive.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 720 + 90), 90);
  // Goes halfway along the 20 degree short way and does not wrap the result, so the answer is 360
  // and not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  // The step of 30 exceeds the 20 left, so the target comes back as it was given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
  // A negative input wraps up into the range, -1 + 3 = 2, where fmod would keep the sign and give
  // -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
  // Climbs to 3 and comes back down by the 1 that is left, giving 2.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
  EXPECT_EQ(Mathf::Repeat(5, 0), 0);  // not NaN
}

TEST(MathfTest, InterpolationClampsAndNeverOvershoots) {
  // Zero of either sign counts as positive, so a product with Sign never vanishes.
  EXPECT_EQ(Mathf::Sign(0.0f), 1);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // The range is empty, so there is nothing to divide by and the answer is 0.
  EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 1.5f, 2), 1.5f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, -3, 2), -1);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  // 0.25 eases to 3*0.0625 - 2*0.015625 = 0.15625, then scales by 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-1), 0);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  // The sum rounds to the next float above 1, about 1.2e-7 away.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

// ---- Vectors ----

TEST(MathVectorTest, AngleTable) {
  struct Case { Vector3 a, b; float degrees; };
  // In the last row the angle is 1e-4 radians, or 0.0057295 degrees. Its cosine differs from 1 by
  // about 5e-9, less than a float can show next to 1. A zero vector has no direction and gives 0.
  for (Case c : {Case{Vector3::right(), Vector3::up(), 90}, {Vector3::right(), Vector3::right(), 0},
                 {Vector3::right(), Vector3::left(), 180}, {{1, 1, 0}, {1, 0, 0}, 45},
                 {Vector3::zero(), Vector3::right(), 0}, {Vector3::zero(), Vector3::zero(), 0},
                 // Nearly parallel: acos of the dot product would say 0.
                 {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057295f}}) {
    EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-4f) << c.a.x << "," << c.a.y;
  }
  EXPECT_NEAR(Vector2::Angle({1, 0}, {0, -1}), 90, 1e-4f);
  EXPECT_EQ(Vector2::Angle({0, 0}, {0, 1}), 0);
  // Counterclockwise is positive in 2D, and this turn is clockwise.
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90, 1e-4f);
  // Right to forward turns clockwise seen from above, so negative about up.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
}

TEST(MathVectorTest, DegenerateAndProjectionHelpers) {
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
  // The normal has length 5 on purpose: the helper must divide by its squared length. The part
  // removed is 10 / 25 * (0, 5, 0) = (0, 2, 0).
  ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
  ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::zero()), {1, 2, 3});
  ExpectNear(Vector3::Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0});
  // The length is 5, so a limit of 2.5 halves each component.
  ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0});
  ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 10), {3, 4, 0});
  ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0});
}

TEST(MathVectorTest, RotateTowardsTurnsByTheStepWithoutOvershoot) {
  const Vector3 current{2, 0, 0}, target{0, 0, 3};
  // The third argument is in radians and the fourth is a change of length: the vector turns by
  // about 5.73 degrees while its length goes from 2 to 2.5 on the way to 3.
  const Vector3 step = Vector3::RotateTowards(current, target, 0.1f, 0.5f);
  EXPECT_NEAR(Vector3::Angle(current, step), 0.1f * Mathf::Rad2Deg, 1e-3f);
  EXPECT_NEAR(Vector3::Angle(step, target), 90 - 0.1f * Mathf::Rad2Deg, 1e-3f);
  EXPECT_NEAR(step.magnitude(), 2.5f, 1e-5f);
  EXPECT_NEAR(step.y, 0, 1e-6f);

  // A step larger than what is left lands exactly on the target, length and all.
  ExpectNear(Vector3::RotateTowards(current, target, 10, 10), target, 1e-5f);
  // Opposite directions on the ground turn about up, staying on the ground.
  const Vector3 away = Vector3::RotateTowards({1, 0, 0}, {-1, 0, 0}, 0.5f, 0);
  EXPECT_NEAR(away.y, 0, 1e-6f);
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, away), 0.5f * Mathf::Rad2Deg, 1e-3f);
  // From nothing there is no direction: only the length moves.
  ExpectNear(Vector3::RotateTowards(Vector3::zero(), target, 1, 1), {0, 0, 1});
}

// ---- Quaternions ----

void ExpectSameRotation(Quaternion a, Quaternion b, float degrees = 1e-2f) {
  // Compares by angle because q and -q are the same rotation, which a comparison of components
  // would call different.
  EXPECT_LT(Quaternion::Angle(a, b), degrees) << a.x << " " << a.y << " " << a.z << " " << a.w;
}

TEST(MathQuaternionTest, EulerOrderIsZThenXThenY) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  // Roll first (up -> left), then yaw (left -> forward); the other order would give left.
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up(), Vector3::forward());
  // Roll takes up to left, and pitch about x leaves left alone. Pitch first would take up to
  // forward, which roll would then leave there.
  ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::up(), Vector3::left());
  ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(MathQuaternionTest, EulerRoundTrip) {
  struct Case { Vector3 in, out; };
  // Angles come back in the 0 to 360 range, so -30 returns as 330 and -90 as 270.
  for (Case c : {Case{{30, 45, 60}, {30, 45, 60}}, {{10, 200, 350}, {10, 200, 350}},
                 {{-30, 0, 0}, {330, 0, 0}}, {{89, 10, 20}, {89, 10, 20}},
                 {{0, -90, 0}, {0, 270, 0}}, {{0, 0, 0}, {0, 0, 0}},
                 // Gimbal lock: the yaw carries the turn.
                 {{90, 30, 0}, {90, 30, 0}}, {{270, 40, 0}, {270, 40, 0}}}) {
    const Vector3 back = Quaternion::Euler(c.in).eulerAngles();
    ExpectNear(back, c.out, 2e-3f);
    // Also checks the rotation itself, which holds even where several angle triples describe it.
    ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(c.in));
  }
  // At gimbal lock a roll folds into the yaw, but the rotation survives.
  const Quaternion locked = Quaternion::Euler(90, 30, 20);
  ExpectSameRotation(Quaternion::Euler(locked.eulerAngles()), locked);
  // With pitch at 90, yaw and roll turn about the same line, so yaw 30 with roll 20 comes back as
  // yaw 10 with roll 0.
  EXPECT_EQ(Quaternion::Euler(locked.eulerAngles()).eulerAngles().z, 0);
}

TEST(MathQuaternionTest, LookRotationPointsForwardWithoutRoll) {
  for (Vector3 dir : {Vector3{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-1, 0, -1}, {0.001f, 1, 0}}) {
    const Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::forward(), dir.normalized());
    EXPECT_NEAR((q * Vector3::right()).y, 0, 1e-5f);  // right stays level
    // A level right axis alone would also allow the upside-down answer; this rules it out.
    EXPECT_GT((q * Vector3::up()).y, 0);
  }
  // Straight down: a top-down camera, with +z at the top of its view.
  const Quaternion down = Quaternion::LookRotation(Vector3::down());
  ExpectSameRotation(down, Quaternion::Euler(90, 0, 0));
  ExpectNear(down * Vector3::up(), Vector3::forward());
  const Quaternion up = Quaternion::LookRotation(Vector3::up(), Vector3::up());
  // Forward and up are parallel here, so their cross product is zero and cannot supply a right
  // axis; another one has to be chosen.
  ASSERT_TRUE(Finite(up));
  ExpectNear(up * Vector3::forward(), Vector3::up());
  ExpectNear(Quaternion::LookRotation(Vector3::right(), Vector3::right()) * Vector3::forward(),
             Vector3::right());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(MathQuaternionTest, SlerpEndsMidpointAndShortestArc) {
  const Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0), a, 1e-3f);
  ExpectSameRotation(Quaternion::Slerp(a, b, 1), b, 1e-3f);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
  // Slerp clamps a factor of 2 to 1 and stops at b; SlerpUnclamped goes on to twice the 90 degree
  // turn.
  ExpectSameRotation(Quaternion::Slerp(a, b, 2), b, 1e-3f);
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0), 1e-3f);
  // 270 one way is 90 the other.
  ExpectSameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f),
                     Quaternion::Euler(0, -45, 0), 1e-3f);
  // Halfway along, the straight blend and the arc agree by symmetry; elsewhere they may differ.
  ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
  // A rotation and its negation are the same rotation.
  const Quaternion neg{-b.x, -b.y, -b.z, -b.w};
  // The two inputs cancel out when averaged as they stand, so one sign must be flipped before
  // blending.
  ExpectSameRotation(Quaternion::Slerp(b, neg, 0.5f), b, 1e-3f);
}

TEST(MathQuaternionTest, AngleAndRotateTowards) {
  const Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(from, to), 90, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(to, Quaternion{-to.x, -to.y, -to.z, -to.w}), 0, 1e-3f);
  // The half angle is 0.005 degrees, whose cosine rounds to 1 in a float, so an acos of the dot
  // product would give 0.
  EXPECT_NEAR(Quaternion::Angle(from, Quaternion::AngleAxis(0.01f, Vector3::up())), 0.01f, 1e-4f);

  const Quaternion step = Quaternion::RotateTowards(from, to, 30);
  EXPECT_NEAR(Quaternion::Angle(from, step), 30, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(step, to), 60, 1e-3f);
  // An exact comparison: a step past the end must return the target itself, not a value rebuilt
  // near it.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
}

TEST(MathQuaternionTest, FromToRotation) {
  // The target has length 2, so only the directions of the inputs may count.
  ExpectNear(Quaternion::FromToRotation(Vector3::right(), {0, 0, 2}) * Vector3::right(),
             Vector3::forward());
  // Opposite vectors leave the turning axis open and have a zero cross product, so an axis must be
  // picked.
  const Quaternion flip = Quaternion::FromToRotation(Vector3::right(), Vector3::left());
  ASSERT_TRUE(Finite(flip));
  ExpectNear(flip * Vector3::right(), Vector3::left());
  EXPECT_NEAR((flip * Vector3::forward()).y, 0, 1e-5f);  // a half turn about up
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(MathQuaternionTest, ZeroQuaternionActsAsIdentity) {
  // Normalising this would divide by a zero length, so it has to be treated as identity by each
  // operation below.
  const Quaternion zero{0, 0, 0, 0};
  EXPECT_EQ(zero.normalized(), Quaternion::identity());
  ExpectNear(zero.eulerAngles(), Vector3::zero());
  EXPECT_EQ(Quaternion::Angle(zero, Quaternion::identity()), 0);
  EXPECT_TRUE(Finite(Quaternion::Slerp(zero, zero, 0.5f)));
  EXPECT_TRUE(Finite(Quaternion::Lerp(zero, zero, 0.5f)));
  ExpectSameRotation(Quaternion::RotateTowards(zero, Quaternion::Euler(0, 90, 0), 45),
                     Quaternion::Euler(0, 45, 0));
}

// ---- Colour ----

TEST(ColorTest, ParsesBothJsonForms) {
  struct Case { nlohmann::json json; Color expected; };
  // Three numbers leave alpha at 1. In hex, 80 is 128 of 255 and 40 is 64 of 255, and the digits
  // may be in either case.
  for (const Case& c : {Case{{1, 0.5, 0}, {1, 0.5f, 0, 1}},
                        Case{{0.1, 0.2, 0.3, 0.4}, {0.1f, 0.2f, 0.3f, 0.4f}},
                        Case{"#FF8000", {1, 128 / 255.0f, 0, 1}},
                        Case{"#ff800040", {1, 128 / 255.0f, 0, 64 / 255.0f}}}) {
    Color out;
    std::string error;
    ASSERT_TRUE(ColorFromJson(c.json, out, &error)) << c.json.dump() << ": " << error;
    EXPECT_EQ(out, c.expected) << c.json.dump();
  }
  // These values are not whole multiples of 1/255, so an exact round trip shows that ColorToJson
  // does not squeeze them into hex bytes.
  const Color odd{0.123f, 0.456f, 0.789f, 0.25f};
  Color back;
  ASSERT_TRUE(ColorFromJson(ColorToJson(odd), back, nullptr));
  EXPECT_EQ(back, odd);
}

TEST(ColorTest, RejectsMalformedInputAndSaysWhatWasExpected) {
  // The first row has the right number of components, but 2 and 3 lie above 1. The short form #FFF
  // and a missing # are refused too.
  for (const nlohmann::json& bad :
       {nlohmann::json{1, 2, 3}, nlohmann::json{1, 1}, nlohmann::json{1, 0, 0, 1, 1},
        nlohmann::json{1, "a", 0}, nlohmann::json("#GGGGGG"), nlohmann::json("#FFF"),
        nlohmann::json("FF0000"), nlohmann::json(5), nlohmann::json::object({{"r", 1}})}) {
    // A start value that parsing would not produce here, so a write before the failure would show.
    Color out = Color::green();
    std::string error;
    EXPECT_FALSE(ColorFromJson(bad, out, &error)) << bad.dump();
    EXPECT_EQ(out, Color::green()) << bad.dump();
    EXPECT_NE(error.find("#RRGGBB"), std::string::npos) << error;
  }
}

TEST(ColorTest, HtmlStringAndArithmetic) {
  EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHtmlRGBA(), "FF8000FF");  // 127.5 rounds to even 128
  // Components are clamped first: 2 becomes FF, -1 becomes 00, and 0.2 * 255 = 51 is hex 33.
  EXPECT_EQ(Color(2, -1, 0.2f, 0).ToHtmlRGBA(), "FF003300");
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
  // Alpha is multiplied like the other components.
  EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.25f, 0.5f));
}

// ---- Camera ----

// Top-down battlefield camera: 10 above the origin looking straight down, a portrait view
// 5 wide and 10 tall, so +x is screen right and +z is screen up.
class CameraViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera.position = {0, 10, 0};
    camera.rotation = Quaternion::LookRotation(Vector3::down());
    // This is half the height, so the view is 10 tall, and the aspect of 0.5 makes it 5 wide.
    camera.orthographicSize = 5;
    camera.aspect = 0.5f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 100;
    // Must come after the fields are set, because InView tests the volume built by the last
    // Update.
    camera.Update();
  }
  CameraView camera;
  const Vector2 screen{540, 1080};
};

TEST_F(CameraViewTest, WorldToViewportTable) {
  struct Case { Vector3 world, viewport; };
  // The viewport z is the distance in front of the camera. In the last row it is 10 - 4 = 6, with
  // x = 1.25 / 5 + 0.5 = 0.75 and y = -2.5 / 10 + 0.5 = 0.25.
  for (Case c : {Case{{0, 0, 0}, {0.5f, 0.5f, 10}}, {{2.5f, 0, 0}, {1, 0.5f, 10}},
                 {{-2.5f, 0, 0}, {0, 0.5f, 10}}, {{0, 0, 5}, {0.5f, 1, 10}},
                 {{0, 0, -5}, {0.5f, 0, 10}}, {{1.25f, 4, -2.5f}, {0.75f, 0.25f, 6}}}) {
    ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world);
  }
  ExpectNear(camera.WorldToScreenPoint({2.5f, 0, 5}, screen), {540, 1080, 10});
  // Both coordinates are a quarter of the screen, so x = (0.25 - 0.5) * 5 = -1.25 and z = (0.25 -
  // 0.5) * 10 = -2.5; depth 10 reaches the ground.
  ExpectNear(camera.ScreenToWorldPoint({135, 270, 10}, screen), {-1.25f, 0, -2.5f});
  // Canvas points are measured from the centre, so the lower right corner of a 1080 by 1920 canvas
  // is (540, -960).
  const Vector2 canvas = camera.WorldToCanvasPoint({2.5f, 0, -5}, {1080, 1920});
  EXPECT_NEAR(canvas.x, 540, 1e-3f);
  EXPECT_NEAR(canvas.y, -960, 1e-3f);
}

TEST_F(CameraViewTest, InViewUsesTheVolumeOfTheLastUpdate) {
  struct Case { Vector3 point; bool inside; };
  // A point exactly on a side plane counts as inside. (The top and bottom edges sit a
  // rounding error off, the rotated up axis being a hair from +z.)
  for (Case c : {Case{{0, 0, 0}, true}, {{2.5f, 0, 0}, true}, {{-2.5f, 0, 3}, true},
                 {{2.6f, 0, 0}, false}, {{0, 0, -5.1f}, false},
                 {{0, 11, 0}, false},    // behind the camera
                 {{0, -95, 0}, false}}) {  // beyond the far plane
    EXPECT_EQ(camera.InView(c.point), c.inside) << c.point.x << "," << c.point.y << "," << c.point.z;
  }
  // The second argument moves the sides outward: 2.5 + 0.2 covers 2.6. A negative one moves them
  // in, and 2.5 - 0.2 leaves 2.4 outside.
  EXPECT_TRUE(camera.InView({2.6f, 0, 0}, 0.2f));
  EXPECT_FALSE(camera.InView({2.4f, 0, 0}, -0.2f));

  camera.position = {10, 10, 0};
  // The move has no effect until Update, which then shifts the view to x from 7.5 to 12.5.
  EXPECT_TRUE(camera.InView({0, 0, 0}));
  camera.Update();
  EXPECT_FALSE(camera.InView({0, 0, 0}));
  EXPECT_TRUE(camera.InView({10, 0, 0}));
}

TEST_F(CameraViewTest, ScreenRayStartsAboveThePointUnderTheCursor) {
  const Vector3 ground{1.5f, 0, -2};
  const Vector3 cursor = camera.WorldToScreenPoint(ground, screen);
  const Ray ray = camera.ScreenPointToRay({cursor.x, cursor.y}, screen);
  // The ray starts on the near plane, 0.3 below the camera at 10, not at the camera itself.
  ExpectNear(ray.origin, {1.5f, 9.7f, -2});
  ExpectNear(ray.direction, Vector3::down());
  float enter = 0;
  ASSERT_TRUE(Plane(Vector3::up(), Vector3::zero()).Raycast(ray, enter));
  ExpectNear(ray.GetPoint(enter), ground);
}

TEST(CameraViewDegenerateTest, ZeroSizeCameraAndScreenStayFinite) {
  CameraView camera;
  camera.orthographicSize = 0;
  camera.aspect = 0;
  camera.rotation = {0, 0, 0, 0};
  camera.Update();
  // The volume has shrunk to the view axis. The zero rotation acts as identity, so the camera
  // looks along +z and only points with no sideways offset are inside.
  EXPECT_TRUE(camera.InView({0, 0, 1}));
  EXPECT_FALSE(camera.InView({1, 0, 1}));
  // Zero width and height, and below a zero screen, would be divisors; the results need only be
  // finite, not meaningful.
  EXPECT_TRUE(Finite(camera.WorldToViewportPoint({1, 2, 3})));
  EXPECT_TRUE(Finite(camera.ScreenToWorldPoint({10, 10, 1}, {0, 0})));
  const Ray ray = camera.ScreenPointToRay({5, 5}, {0, 0});
  EXPECT_TRUE(Finite(ray.origin));
  EXPECT_TRUE(Finite(ray.direction));
}

}  // namespace
}  // namespace engine
