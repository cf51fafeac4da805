/*
 * Holds the non-template half of the field codecs: writing numbers, and reading shared objects
 * whose target type is known only through a TypeInfo. ReadShared hands an object with "$ref" to
 * ReadRef, which takes an existing asset from the context; otherwise it creates the type that
 * "$type" names and reads the fields into it. Mismatches are recorded in the ReadContext under the
 * pointer in force at that moment, so the PointerScope objects decide where a message points.
 */
#include "engine/assets/FieldCodec.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine::detail {

Json FloatToJson(float value) {
  if (!std::isfinite(value)) {
    // The floating-point codec rejects null on reading, so this log line tells at write time that
    // the value will not survive a round trip.
    LogError("asset write: a non-finite float is written as null");
    return Json();
  }
  // fmt prints the shortest text that reads back as this float; widening that text to a
  // double keeps the file free of float-to-double noise digits.
  return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

Json DoubleToJson(double value) {
  if (!std::isfinite(value)) {
    LogError("asset write: a non-finite number is written as null");
    return Json();
  }
  return value;
}

Json RefJson(const std::string& path) {
  Json out = Json::object();
  out["$ref"] = path;
  return out;
}

std::string DescribedName(const std::type_info& type) {
  const TypeInfo* info = FindType(std::type_index(type));
  // An undescribed type falls back to the implementation's own type name, so a message can be
  // built before any description is registered.
  return info != nullptr ? info->Name() : type.name();
}

namespace {

bool ReadRef(const Json& json, const Json& ref, const TypeInfo& declared, ReadContext& ctx,
             std::shared_ptr<void>& owner, void*& object) {
  bool ok = true;
  for (auto it = json.begin(); it != json.end(); ++it) {
    // Other "$" members are skipped: "$type" beside "$ref" passes, while "damage" beside it is
    // reported at /damage.
    if (!it.key().empty() && it.key()[0] == '$') continue;
    PointerScope at(ctx, it.key());
    ctx.Error("nothing beside \"$ref\"", fmt::format("member \"{}\"", it.key()));
    // Carries on, so further stray members are reported too and the reference is still resolved;
    // the caller then gets the object together with a false result.
    ok = false;
  }
  PointerScope at(ctx, "$ref");
  if (!ref.is_string()) {
    ctx.Error("an asset path", DescribeJson(ref));
    return false;
  }
  const std::string path = ref.get<std::string>();
  const ResolvedAsset asset = ctx.ResolveRef(path);
  if (asset.object == nullptr) return false;
  if (asset.isRaw || asset.type == nullptr || !asset.type->DerivesFrom(declared)) {
    ctx.Error(fmt::format("a reference to an asset of type {}", declared.Name()),
              fmt::format("\"{}\" of type {}", path, asset.isRaw ? asset.rawType : asset.type->Name()));
    return false;
  }
  owner = asset.object;
  // Under multiple inheritance the declared part can lie at another address than the asset itself,
  // so the owner and the adjusted pointer are returned separately.
  object = asset.type->Upcast(asset.object.get(), declared);
  return ok;
}

}  // namespace

bool ReadShared(const Json& json, const TypeInfo& declared, ReadContext& ctx, std::shared_ptr<void>& owner,
                void*& object) {
  if (!json.is_object()) {
    ctx.Error(fmt::format("an object of type {} (or derived), {{\"$ref\": path}} or null", declared.Name()),
              DescribeJson(json));
    return false;
  }
  if (const auto ref = json.find("$ref"); ref != json.end()) return ReadRef(json, *ref, declared, ctx, owner, object);

  const TypeInfo* concrete = &declared;
  const auto typeMember = json.find("$type");
  if (typeMember != json.end()) {
    PointerScope at(ctx, "$type");
    // A "$type" that is not a string ends as null, just like an unknown name, and shares its
    // message.
    concrete = typeMember->is_string() ? FindType(typeMember->get<std::string>()) : nullptr;
    if (concrete == nullptr) {
      ctx.Error("the name of a described type", DescribeJson(*typeMember));
      return false;
    }
    if (!concrete->DerivesFrom(declared)) {
      ctx.Error(fmt::format("a type derived from {}", declared.Name()), DescribeJson(*typeMember));
      return false;
    }
  }
  // Tested before Create. A named abstract type is reported at its "$type", a missing one at the
  // object itself, as there is no member to point to.
  if (concrete->IsAbstract()) {
    if (typeMember != json.end()) {
      PointerScope at(ctx, "$type");
      ctx.Error(fmt::format("a concrete type derived from {}", declared.Name()),
                fmt::format("{} (abstract)", DescribeJson(*typeMember)));
    } else {
      ctx.Error(fmt::format("\"$type\" naming a concrete type derived from {}", declared.Name()), "no $type");
    }
    return false;
  }
  // Both outputs are set before the fields are read, so the shared_ptr codec still stores a partly
  // read object when a field fails. ReadInto needs the concrete address, not the upcast one.
  owner = concrete->Create();
  object = concrete->Upcast(owner.get(), declared);
  return concrete->ReadInto(owner.get(), json, ctx);
}

bool ReadRawShared(const Json& json, ReadContext& ctx, std::shared_ptr<RawAsset>& out) {
  if (json.is_null()) {
    out.reset();
    return true;
  }
  if (!json.is_object()) {
    ctx.Error("an object, {\"$ref\": path} or null", DescribeJson(json));
    return false;
  }
  const auto ref = json.find("$ref");
  if (ref == json.end()) {
    const auto type = json.find("$type");
    // An inline object is copied whole, "$type" included; a missing or non-string "$type" gives an
    // empty type, not an error.
    out = std::make_shared<RawAsset>(
        RawAsset{"", type != json.end() && type->is_string() ? type->get<std::string>() : "", json});
    return true;
  }
  PointerScope at(ctx, "$ref");
  if (!ref->is_string()) {
    ctx.Error("an asset path", DescribeJson(*ref));
    return false;
  }
  const std::string path = ref->get<std::string>();
  const ResolvedAsset asset = ctx.ResolveRef(path);
  if (asset.object == nullptr) return false;
  if (!asset.isRaw) {
    ctx.Error("a reference to a raw asset (a template)",
              fmt::format("\"{}\" of type {}", path, asset.type != nullptr ? asset.type->Name() : "?"));
    return false;
  }
  // The cast relies on the isRaw test above, and the result shares ownership with the resolved
  // asset.
  out = std::static_pointer_cast<RawAsset>(asset.object);
  return true;
}

}  // namespace engine::detail
