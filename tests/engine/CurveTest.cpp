/*
 * Checks keyframe curves and named easing shapes against values worked by hand. The curve tests
 * evaluate at, between and outside the keys, then pass a curve through JSON and back and feed in
 * malformed JSON. The ease tests walk the enum by number for the rules that hold for every shape,
 * then compare chosen points with known results. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"

namespace engine {
namespace {

// ---- Keyframe curve ----

// Leaves (0, 0) rising at slope 2, arrives at (2, 1) falling at slope -1. The values are
// worked by hand from the Hermite basis with tangents scaled by the span of 2.
TEST(CurveTest, HermiteUsesOutTangentOfLeftKeyAndInTangentOfRightKey) {
  // The outer tangents, 99, must have no effect. At t=0.5 the position in the segment is 0.25 and
  // the scaled tangents are 4 and -2, so the value is 0.140625*4 + 0.15625*1 + 0.046875*2 =
  // 0.8125.
  const AnimationCurve curve({{0, 0, 99, 2}, {2, 1, -1, 99}});
  struct Case { float t, value; };
  for (Case c : {Case{-1, 0}, {0, 0}, {0.5f, 0.8125f}, {1, 1.25f}, {2, 1}, {5, 1}}) {
    EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << "t=" << c.t;
  }
}

TEST(CurveTest, SegmentsEndsAndConstructors) {
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_EQ(AnimationCurve({{1, 7}}).Evaluate(-5), 7);
  EXPECT_EQ(AnimationCurve({{1, 7}}).Evaluate(5), 7);

  // Keys out of order are sorted; flat tangents give the midpoint halfway.
  const AnimationCurve three({{3, -2}, {0, 0}, {1, 10}});
  EXPECT_FLOAT_EQ(three.Evaluate(1), 10);
  // Once sorted, this segment runs from (1, 10) to (3, -2), so its middle is (10 - 2) / 2 = 4.
  EXPECT_FLOAT_EQ(three.Evaluate(2), 4);
  EXPECT_FLOAT_EQ(three.Evaluate(0.5f), 5);
  EXPECT_FALSE(std::isnan(three.Evaluate(NAN)));

  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(1.5f), 3);
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.5f), 3);
  // Both keys share time 1, so a slope taken as rise over run would divide by zero.
  EXPECT_FALSE(std::isnan(AnimationCurve::Linear(1, 0, 1, 5).Evaluate(1)));

  AnimationCurve added;
  // AddKey returns the index where the key lands in time order: time 0 goes in front of 2, then 1
  // goes between them.
  EXPECT_EQ(added.AddKey(2, 1), 0);
  EXPECT_EQ(added.AddKey(0, 0), 0);
  EXPECT_EQ(added.AddKey(1, 5), 1);
  EXPECT_FLOAT_EQ(added.Evaluate(1), 5);
}

TEST(CurveTest, JsonFormWithOptionalTangents) {
  const auto json = nlohmann::json::parse(R"({"keys": [[0, 0, 99, 2], [2, 1, -1], [3, 4]]})");
  AnimationCurve curve;
  std::string error;
  ASSERT_TRUE(CurveFromJson(json, curve, &error)) << error;
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[1], (Keyframe{2, 1, -1, 0}));
  EXPECT_EQ(curve.keys()[2], (Keyframe{3, 4, 0, 0}));
  EXPECT_NEAR(curve.Evaluate(1), 1.25f, 1e-5f);

  AnimationCurve back;
  ASSERT_TRUE(CurveFromJson(CurveToJson(curve), back, nullptr));
  EXPECT_EQ(back, curve);
}

TEST(CurveTest, JsonErrorsLeaveTheCurveAlone) {
  // Beyond wrong shapes and types, a row needs two to four numbers, and an unknown member such as
  // wrap is an error.
  for (const char* bad : {R"([[0, 1]])", R"({})", R"({"keys": 3})", R"({"keys": [[1]]})",
                          R"({"keys": [[1, "a"]]})", R"({"keys": [[1, 2, 3, 4, 5]]})",
                          R"({"keys": [[0, 1]], "wrap": 1})"}) {
    AnimationCurve curve = AnimationCurve::Constant(0, 1, 9);
    std::string error;
    EXPECT_FALSE(CurveFromJson(nlohmann::json::parse(bad), curve, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(curve, AnimationCurve::Constant(0, 1, 9)) << bad;
  }
}

// ---- Ease ----

constexpr Ease kLastEase = Ease::InOutBounce;

TEST(EaseTest, EveryShapeEndsExactlyAndRoundTripsItsName) {
  // Relies on the enum running from 0 without gaps and on kLastEase being its last shape; one
  // added after it would go untested.
  for (int i = 0; i <= static_cast<int>(kLastEase); ++i) {
    const Ease ease = static_cast<Ease>(i);
    const std::string_view name = EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 0), 0) << name;
    EXPECT_EQ(Evaluate(ease, 1), 1) << name;
    EXPECT_EQ(Evaluate(ease, -2), 0) << name;
    EXPECT_EQ(Evaluate(ease, 3), 1) << name;
    EXPECT_EQ(Evaluate(ease, NAN), 0) << name;
    // Only finiteness is asked between the ends, since back and elastic shapes leave the 0 to 1
    // range.
    for (float t = 0.05f; t < 1; t += 0.05f) EXPECT_TRUE(std::isfinite(Evaluate(ease, t))) << name;
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(EaseFromName(name, parsed)) << name;
    EXPECT_EQ(parsed, ease);
  }
  Ease untouched = Ease::OutBack;
  EXPECT_FALSE(EaseFromName("inquad", untouched));
  EXPECT_FALSE(EaseFromName("", untouched));
  EXPECT_EQ(untouched, Ease::OutBack);
}

TEST(EaseTest, CheckValues) {
  struct Case { Ease ease; float t, value; };
  // The In and Out forms mirror each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375, and
  // InOutBounce at 0.25 is half of that.
  for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, {Ease::InQuad, 0.5f, 0.25f},
                 {Ease::OutQuad, 0.5f, 0.75f}, {Ease::InOutQuad, 0.25f, 0.125f},
                 {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
                 {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutCubic, 0.25f, 0.0625f},
                 {Ease::InQuart, 0.5f, 0.0625f}, {Ease::OutQuart, 0.5f, 0.9375f},
                 {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710678f},
                 {Ease::InOutSine, 0.5f, 0.5f}, {Ease::InExpo, 0.5f, 0.03125f},
                 {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::InOutExpo, 0.25f, 0.015625f},
                 {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
                 {Ease::InOutBack, 0.5f, 0.5f}, {Ease::InElastic, 0.5f, -0.015625f},
                 {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.5f, 0.5f},
                 {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
                 {Ease::InOutBounce, 0.25f, 0.1171875f}}) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << EaseName(c.ease) << " t=" << c.t;
  }
}

}  // namespace
}  // namespace engine
