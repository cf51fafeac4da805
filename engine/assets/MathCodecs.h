#pragma once
// Field codecs for the maths value types that have their own JSON form, so colours and
// keyframe curves in assets are read exactly as their own parsers define.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"

namespace engine {

namespace detail {

// The maths parsers report "expected X, got Y"; split that into the two halves of an
// AssetError, or keep the whole message as what was found.
inline void ReportMathError(ReadContext& ctx, const std::string& message, const std::string& expected,
                            const Json& json) {
  constexpr std::string_view kExpected = "expected ";
  constexpr std::string_view kGot = ", got ";
  const size_t got = message.rfind(kGot);
  if (message.rfind(kExpected, 0) == 0 && got != std::string::npos)
    ctx.Error(message.substr(kExpected.size(), got - kExpected.size()), DescribeJson(json));
  else if (!message.empty())
    ctx.Error(expected, message);
  else
    ctx.Error(expected, DescribeJson(json));
}

}  // namespace detail

template <>
struct FieldCodec<Color> {
  static bool Read(const Json& json, Color& out, ReadContext& ctx) {
    std::string error;
    if (ColorFromJson(nlohmann::json(json), out, &error)) return true;
    detail::ReportMathError(ctx, error, Expected(), json);
    return false;
  }
  static Json Write(const Color& value, WriteContext&) {
    return Json::array({detail::FloatToJson(value.r), detail::FloatToJson(value.g), detail::FloatToJson(value.b),
                        detail::FloatToJson(value.a)});
  }
  static std::string Expected() { return "a colour [r, g, b(, a)] or \"#RRGGBB(AA)\""; }
};

template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const Json& json, AnimationCurve& out, ReadContext& ctx) {
    std::string error;
    if (CurveFromJson(nlohmann::json(json), out, &error)) return true;
    detail::ReportMathError(ctx, error, Expected(), json);
    return false;
  }
  static Json Write(const AnimationCurve& value, WriteContext&) { return Json(CurveToJson(value)); }
  static std::string Expected() { return "a curve {\"keys\": [[time, value(, inTangent, outTangent)], ...]}"; }
};

}  // namespace engine
