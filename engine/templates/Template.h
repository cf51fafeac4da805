#pragma once
// Object templates: JSON hierarchies of scene objects with their components and field
// values, kept as raw assets of type "Template". Instantiate builds a deep copy named
// "<name>(Clone)"; nothing of an instance ever writes back into its template.
//
//   {"$type": "Template", "name": "Enemy", "layer": "Enemy", "position": [0, 0, 0],
//    "rotation": [0, 90, 0], "scale": [1, 1, 1], "active": true, "tag": "Enemy",
//    "components": [{"$type": "SphereCollider", "radius": 0.5}],
//    "children": [{"name": "Body"}, {"$ref": "fx/smoke", "name": "Smoke"}]}
//
// A child written as {"$ref": template} nests that template, with the child's own members
// overriding its root's. A first component of a Transform-derived type replaces the
// default transform.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/RawAsset.h"
#include "engine/core/GameObject.h"
#include "engine/templates/NodeRef.h"

namespace engine {

using TemplateRef = std::shared_ptr<RawAsset>;

inline constexpr std::string_view kTemplateType = "Template";

// The database templates resolve their {"$ref"}s through; the game sets it at boot.
void SetTemplateDatabase(AssetDatabase* database);
AssetDatabase* TemplateDatabase();

// Builds an instance under `parent` (a root when null), active if the template and the
// parent are. Returns null, with the errors logged, for a template that cannot be built.
GameObject* Instantiate(const RawAsset& tmpl, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
template <class T>
T* Instantiate(const RawAsset& tmpl, Transform* parent = nullptr) {
  GameObject* o = Instantiate(tmpl, parent);
  return o ? o->GetComponent<T>() : nullptr;
}

// A deep copy of a live object: the same components with their current field values.
// Handles to objects inside the copied subtree point into the copy; others stay as they are.
GameObject* Clone(GameObject& original, Transform* parent = nullptr);

// Reads every template of the database without building anything: unknown component
// types, field errors and {"$node"} paths that name no node, each with file and pointer.
std::vector<AssetError> ValidateTemplates(AssetDatabase& database);

}  // namespace engine
