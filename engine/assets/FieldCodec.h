#pragma once
// How one C++ value type is read from and written to JSON. A described type's fields are
// read through FieldCodec<M> for each member type M, so adding support for a new value
// type is one specialisation here (or beside the type, as MathCodecs.h does):
//   static bool Read(const Json&, M& out, ReadContext&);  // on failure: ctx.Error(...), false
//   static Json Write(const M&, WriteContext&);
//   static std::string Expected();                          // "a number", for messages
// Read leaves `out` unchanged when the value is rejected outright.
//
// Provided: bool, integers (exact, in range), float/double (finite), std::string, Json
// (kept as is), described enums (by name), Vector2/Vector3/Vector2Int ([x, y(, z)] or
// {"x": .., "y": ..}), std::vector<M>, std::optional<M> (null is empty), ordered maps as
// std::vector<std::pair<std::string, V>> from a JSON object in member order, described
// structs by value (the primary template), std::shared_ptr<T> of a described T (inline
// object with "$type", {"$ref": path} to an asset, or null) and std::shared_ptr<RawAsset>.
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Json.h"
#include "engine/assets/RawAsset.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/TypeInfo.h"
#include "engine/math/Vector.h"

namespace engine {

namespace detail {

// The shortest decimal form that reads back as the same float, so files stay readable
// (0.1, not 0.10000000149011612) and round trips are exact. Non-finite values write null.
Json FloatToJson(float value);
Json DoubleToJson(double value);

// Reads an object written for a shared_ptr of the described type `declared`: resolves a
// $ref or creates the $type named inline. On success `owner` keeps the object alive and
// `object` points at its `declared` part.
bool ReadShared(const Json& json, const TypeInfo& declared, ReadContext& ctx,
                std::shared_ptr<void>& owner, void*& object);
bool ReadRawShared(const Json& json, ReadContext& ctx, std::shared_ptr<RawAsset>& out);
Json RefJson(const std::string& path);
std::string DescribedName(const std::type_info& type);

// Reads an array [a, b(, c)] or an object {"x": a, ...} of N components.
template <class S, size_t N>
bool ReadComponents(const Json& json, S (&out)[N], const char* const (&names)[N],
                    const std::string& expected, ReadContext& ctx);

}  // namespace detail

// Described structs held by value. Types without a codec or a description are an error
// reported at read time, since descriptions are registered at run time.
template <class M, class Enable = void>
struct FieldCodec {
  static_assert(std::is_class_v<M>, "no FieldCodec for this type: describe it or specialise FieldCodec");

  static bool Read(const Json& json, M& out, ReadContext& ctx) {
    const TypeInfo* info = FindType<M>();
    if (info == nullptr) {
      ctx.Error("a value of a described type", fmt::format("a field of undescribed type {}", typeid(M).name()));
      return false;
    }
    // A value member cannot change type, so a $type may only repeat the declared one.
    if (json.is_object()) {
      const auto type = json.find("$type");
      if (type != json.end() && !(type->is_string() && type->template get<std::string>() == info->Name())) {
        PointerScope at(ctx, "$type");
        ctx.Error(fmt::format("\"{}\" or no $type (this member is held by value)", info->Name()),
                  DescribeJson(*type));
        return false;
      }
    }
    return info->ReadInto(&out, json, ctx);
  }
  static Json Write(const M& value, WriteContext& ctx) {
    const TypeInfo* info = FindType<M>();
    return info != nullptr ? info->Write(&value, ctx) : Json();
  }
  static std::string Expected() { return "an object of type " + detail::DescribedName(typeid(M)); }
};

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& json, bool& out, ReadContext& ctx) {
    if (!json.is_boolean()) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    out = json.get<bool>();
    return true;
  }
  static Json Write(bool value, WriteContext&) { return value; }
  static std::string Expected() { return "true or false"; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
  static bool Read(const Json& json, M& out, ReadContext& ctx) {
    if (!json.is_number()) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    bool inRange = false;
    if (json.is_number_unsigned()) {
      inRange = std::in_range<M>(json.get<std::uint64_t>());
      if (inRange) out = static_cast<M>(json.get<std::uint64_t>());
    } else if (json.is_number_integer()) {
      inRange = std::in_range<M>(json.get<std::int64_t>());
      if (inRange) out = static_cast<M>(json.get<std::int64_t>());
    } else {
      // 3.0 is an integer that a tool happened to write with a decimal point; 2.5 is not.
      const double d = json.get<double>();
      if (!std::isfinite(d) || d != std::trunc(d)) {
        ctx.Error(Expected(), DescribeJson(json));
        return false;
      }
      const double limit = std::ldexp(1.0, std::numeric_limits<M>::digits);
      inRange = d >= (std::is_signed_v<M> ? -limit : 0.0) && d < limit;
      if (inRange) out = static_cast<M>(d);
    }
    if (!inRange) {
      ctx.Error(fmt::format("an integer between {} and {}", std::numeric_limits<M>::min(),
                            std::numeric_limits<M>::max()),
                DescribeJson(json));
    }
    return inRange;
  }
  static Json Write(M value, WriteContext&) {
    if constexpr (std::is_signed_v<M>) return static_cast<std::int64_t>(value);
    else return static_cast<std::uint64_t>(value);
  }
  static std::string Expected() { return "an integer"; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
  static bool Read(const Json& json, M& out, ReadContext& ctx) {
    if (!json.is_number()) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    const double d = json.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<M>::max())) {
      ctx.Error(fmt::format("a finite number within {} range", std::is_same_v<M, float> ? "float" : "double"),
                DescribeJson(json));
      return false;
    }
    out = static_cast<M>(d);
    return true;
  }
  static Json Write(M value, WriteContext&) {
    if constexpr (std::is_same_v<M, float>) return detail::FloatToJson(value);
    else return detail::DoubleToJson(static_cast<double>(value));
  }
  static std::string Expected() { return "a number"; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& json, std::string& out, ReadContext& ctx) {
    if (!json.is_string()) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    out = json.get<std::string>();
    return true;
  }
  static Json Write(const std::string& value, WriteContext&) { return value; }
  static std::string Expected() { return "a string"; }
};

// Free-form JSON, kept as written (for data another system interprets later).
template <>
struct FieldCodec<Json> {
  static bool Read(const Json& json, Json& out, ReadContext&) {
    out = json;
    return true;
  }
  static Json Write(const Json& value, WriteContext&) { return value; }
  static std::string Expected() { return "any JSON value"; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Json& json, E& out, ReadContext& ctx) {
    const auto& names = EnumDescription<E>::Get();
    if (!names.Described()) {
      ctx.Error("a value of a described enum", fmt::format("a field of undescribed enum {}", typeid(E).name()));
      return false;
    }
    const E* value = json.is_string() ? names.Find(json.get<std::string>()) : nullptr;
    if (value == nullptr) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    out = *value;
    return true;
  }
  static Json Write(E value, WriteContext&) {
    if (const std::string* name = EnumDescription<E>::Get().NameOf(value)) return *name;
    return static_cast<std::int64_t>(value);  // unnamed value: keep it, reading will flag it
  }
  static std::string Expected() { return "one of: " + EnumDescription<E>::Get().Names(); }
};

template <>
struct FieldCodec<Vector2> {
  static bool Read(const Json& json, Vector2& out, ReadContext& ctx) {
    static const char* const kNames[2] = {"x", "y"};
    float c[2] = {out.x, out.y};
    if (!detail::ReadComponents(json, c, kNames, Expected(), ctx)) return false;
    out = {c[0], c[1]};
    return true;
  }
  static Json Write(const Vector2& v, WriteContext&) {
    return Json::array({detail::FloatToJson(v.x), detail::FloatToJson(v.y)});
  }
  static std::string Expected() { return "[x, y] or {\"x\": .., \"y\": ..}"; }
};

template <>
struct FieldCodec<Vector3> {
  static bool Read(const Json& json, Vector3& out, ReadContext& ctx) {
    static const char* const kNames[3] = {"x", "y", "z"};
    float c[3] = {out.x, out.y, out.z};
    if (!detail::ReadComponents(json, c, kNames, Expected(), ctx)) return false;
    out = {c[0], c[1], c[2]};
    return true;
  }
  static Json Write(const Vector3& v, WriteContext&) {
    return Json::array({detail::FloatToJson(v.x), detail::FloatToJson(v.y), detail::FloatToJson(v.z)});
  }
  static std::string Expected() { return "[x, y, z] or {\"x\": .., \"y\": .., \"z\": ..}"; }
};

template <>
struct FieldCodec<Vector2Int> {
  static bool Read(const Json& json, Vector2Int& out, ReadContext& ctx) {
    static const char* const kNames[2] = {"x", "y"};
    int c[2] = {out.x, out.y};
    if (!detail::ReadComponents(json, c, kNames, Expected(), ctx)) return false;
    out = {c[0], c[1]};
    return true;
  }
  static Json Write(const Vector2Int& v, WriteContext&) { return Json::array({v.x, v.y}); }
  static std::string Expected() { return "[x, y] or {\"x\": .., \"y\": ..} with integers"; }
};

template <class M>
struct FieldCodec<std::vector<M>> {
  // Elements that fail keep their default so later indices still line up in messages.
  static bool Read(const Json& json, std::vector<M>& out, ReadContext& ctx) {
    if (!json.is_array()) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    // Read in place: an element may queue a fix-up that writes into it later (a template's
    // {"$node"} handle), so elements must not move after they are read.
    out.clear();
    out.resize(json.size());
    bool ok = true;
    for (size_t i = 0; i < json.size(); ++i) {
      PointerScope at(ctx, i);
      ok = FieldCodec<M>::Read(json[i], out[i], ctx) && ok;
    }
    return ok;
  }
  static Json Write(const std::vector<M>& value, WriteContext& ctx) {
    Json out = Json::array();
    for (const auto& element : value) out.push_back(FieldCodec<M>::Write(element, ctx));
    return out;
  }
  static std::string Expected() { return "an array"; }
};

// An ordered map: a JSON object whose members keep the order they are written in.
template <class V>
struct FieldCodec<std::vector<std::pair<std::string, V>>> {
  static bool Read(const Json& json, std::vector<std::pair<std::string, V>>& out, ReadContext& ctx) {
    if (!json.is_object()) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    out.clear();
    out.reserve(json.size());  // no reallocation: values are read in place, as for arrays
    bool ok = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
      out.emplace_back(it.key(), V{});
      PointerScope at(ctx, it.key());
      ok = FieldCodec<V>::Read(it.value(), out.back().second, ctx) && ok;
    }
    return ok;
  }
  static Json Write(const std::vector<std::pair<std::string, V>>& value, WriteContext& ctx) {
    Json out = Json::object();
    for (const auto& [key, element] : value) out[key] = FieldCodec<V>::Write(element, ctx);
    return out;
  }
  static std::string Expected() { return "an object"; }
};

template <class M>
struct FieldCodec<std::optional<M>> {
  static bool Read(const Json& json, std::optional<M>& out, ReadContext& ctx) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    // In place, for the same reason as arrays; a failed read leaves the default it started from.
    if (!out) out.emplace();
    return FieldCodec<M>::Read(json, *out, ctx);
  }
  static Json Write(const std::optional<M>& value, WriteContext& ctx) {
    return value ? FieldCodec<M>::Write(*value, ctx) : Json();
  }
  static std::string Expected() { return FieldCodec<M>::Expected() + " or null"; }
};

// A shared object of a described type T: an inline object whose "$type" names T or a
// described type derived from it ("$type" may be left out when T itself is concrete), a
// reference {"$ref": "perks/turret_1"} to an asset of such a type, or null. Written back as
// a $ref when the object is an asset of the database in the WriteContext, else inline.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static bool Read(const Json& json, std::shared_ptr<T>& out, ReadContext& ctx) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    const TypeInfo* declared = FindType<T>();
    if (declared == nullptr) {
      ctx.Error("a value of a described type", fmt::format("a field of undescribed type {}", typeid(T).name()));
      return false;
    }
    std::shared_ptr<void> owner;
    void* object = nullptr;
    const bool ok = detail::ReadShared(json, *declared, ctx, owner, object);
    if (owner != nullptr && object != nullptr) out = std::shared_ptr<T>(owner, static_cast<T*>(object));
    return ok;
  }
  static Json Write(const std::shared_ptr<T>& value, WriteContext& ctx) {
    if (value == nullptr) return Json();
    const void* object = MostDerivedAddress(value.get());
    if (auto path = ctx.AssetPathOf(object)) return detail::RefJson(*path);
    const TypeInfo* info = nullptr;
    if constexpr (std::is_polymorphic_v<T>) info = FindType(std::type_index(typeid(*value)));
    else info = FindType<T>();
    return info != nullptr ? info->WriteTyped(object, ctx) : Json();
  }
  static std::string Expected() {
    return fmt::format("an object of type {} (or derived, named by \"$type\"), {{\"$ref\": path}} or null",
                       detail::DescribedName(typeid(T)));
  }
};

template <>
struct FieldCodec<std::shared_ptr<RawAsset>> {
  static bool Read(const Json& json, std::shared_ptr<RawAsset>& out, ReadContext& ctx) {
    return detail::ReadRawShared(json, ctx, out);
  }
  static Json Write(const std::shared_ptr<RawAsset>& value, WriteContext& ctx) {
    if (value == nullptr) return Json();
    if (auto path = ctx.AssetPathOf(value.get())) return detail::RefJson(*path);
    return value->json;
  }
  static std::string Expected() { return "an object, {\"$ref\": path} or null"; }
};

template <class S, size_t N>
bool detail::ReadComponents(const Json& json, S (&out)[N], const char* const (&names)[N],
                            const std::string& expected, ReadContext& ctx) {
  if (json.is_array()) {
    if (json.size() != N) {
      ctx.Error(expected, fmt::format("an array of {} values", json.size()));
      return false;
    }
    bool ok = true;
    for (size_t i = 0; i < N; ++i) {
      PointerScope at(ctx, i);
      ok = FieldCodec<S>::Read(json[i], out[i], ctx) && ok;
    }
    return ok;
  }
  if (json.is_object()) {
    bool ok = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
      PointerScope at(ctx, it.key());
      size_t index = N;
      for (size_t i = 0; i < N; ++i)
        if (it.key() == names[i]) index = i;
      if (index == N) {
        ctx.Error(expected, fmt::format("unknown member \"{}\"", it.key()));
        ok = false;
        continue;
      }
      ok = FieldCodec<S>::Read(it.value(), out[index], ctx) && ok;
    }
    return ok;
  }
  ctx.Error(expected, DescribeJson(json));
  return false;
}

}  // namespace engine
