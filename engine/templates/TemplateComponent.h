#pragma once
// A component's values as an object template holds them, read without building the
// template: code that only needs numbers off a template would otherwise build scene
// objects and wake their behaviours (a launcher starting its clock) in whatever scene runs.
#include <memory>
#include <string>

#include "engine/assets/RawAsset.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/templates/Template.h"

namespace engine::TemplateComponent {

// The JSON of the first component on `tmpl`'s root whose type is `type` or derives from
// it; null when there is none. A root that nests another template ({"$ref"}) without a
// component list of its own has that template's, looked up in the template database.
const engine::Json* Find(const engine::RawAsset& tmpl, const engine::TypeInfo& type);

template <class T>
const engine::Json* Find(const engine::RawAsset& tmpl) {
  const engine::TypeInfo* type = engine::FindType<T>();
  return type != nullptr ? Find(tmpl, *type) : nullptr;
}

// A detached T (or the derived type the template names) with the template's values read
// in over its defaults; null when the template has no such component. References to
// other assets resolve through the template database; what cannot be read is logged and
// keeps its default. Main thread only: components are scene objects.
template <class T>
std::unique_ptr<T> Read(const engine::RawAsset& tmpl) {
  const engine::Json* json = Find<T>(tmpl);
  if (json == nullptr) return nullptr;
  const engine::TypeInfo* type = engine::FindType((*json)["$type"].template get<std::string>());
  std::unique_ptr<T> component = type != nullptr ? type->template New<T>() : nullptr;
  if (component == nullptr) return nullptr;
  engine::ReadContext ctx(tmpl.path, engine::TemplateDatabase());
  engine::ReadIntoDynamic(*component, *json, ctx);
  ctx.RunDeferred();
  for (const engine::AssetError& error : ctx.Errors())
    engine::LogError("Reading {} of template {}: {}", type->Name(), tmpl.path, error.ToString());
  return component;
}

}  // namespace engine::TemplateComponent
