/*
 * Looks up a component's JSON in a template without building any object. It follows nested
 * templates through the template database to a root with its own component list, then scans that
 * list in order.
 */
#include "engine/templates/TemplateComponent.h"

namespace engine::TemplateComponent {

namespace {

// Templates nest no deeper than this (the template system refuses more).
constexpr int kMaxNesting = 16;

}  // namespace

const engine::Json* Find(const engine::RawAsset& tmpl, const engine::TypeInfo& type) {
  const engine::Json* root = &tmpl.json;
  // A "components" key ends the walk even when its list is empty, so a nested template's
  // components are then ignored. If the hop limit stops the walk on a root without a list, the
  // lookup below returns null.
  for (int hops = 0; hops < kMaxNesting && root->is_object() && !root->contains("components"); ++hops) {
    const auto ref = root->find("$ref");
    const engine::AssetDatabase* database = engine::TemplateDatabase();
    if (ref == root->end() || !ref->is_string() || database == nullptr) return nullptr;
    root = database->Raw(ref->get<std::string>());
    if (root == nullptr) return nullptr;
  }
  if (!root->is_object()) return nullptr;
  const auto components = root->find("components");
  if (components == root->end() || !components->is_array()) return nullptr;
  for (const engine::Json& component : *components) {
    if (!component.is_object()) continue;
    const auto name = component.find("$type");
    if (name == component.end() || !name->is_string()) continue;
    // A type name that resolves to nothing is skipped, so a later component can still match.
    const engine::TypeInfo* found = engine::FindType(name->get<std::string>());
    if (found != nullptr && found->DerivesFrom(type)) return &component;
  }
  return nullptr;
}

}  // namespace engine::TemplateComponent
