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
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/RawAsset.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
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
// types, field errors, {"$node"} paths that name no node or a node without the component
// the field needs, each with file and pointer, and whatever the template checks below find.
std::vector<AssetError> ValidateTemplates(AssetDatabase& database);

// A check that looks across the nodes of a template, run on every component of `type` (or
// a type deriving from it) when templates are validated: a component whose {"$node"}
// field names another node can require something of the component it finds there (a grid
// with a fixed column count), which a check of its own fields cannot see. `root` is the
// JSON of the template the component is written in; errors are reported relative to the
// component. A check runs only on a component whose fields read without error. Setting a
// check for a type again replaces the earlier one.
using TemplateCheck = std::function<void(const Json& component, const Json& root, CheckContext& ctx)>;
void SetTemplateCheck(const TypeInfo& type, TemplateCheck check);
template <class T>
void SetTemplateCheck(TemplateCheck check) {
  if (const TypeInfo* type = FindType<T>()) SetTemplateCheck(*type, std::move(check));
}

// The JSON of the first component of `type` (or a type deriving from it) on the node that
// `nodeRef` ({"$node": path}) names under `root`, nested templates followed; null when the
// node or the component is not there.
const Json* FindTemplateComponent(const Json& root, const Json& nodeRef, const TypeInfo& type);
template <class T>
const Json* FindTemplateComponent(const Json& root, const Json& nodeRef) {
  const TypeInfo* type = FindType<T>();
  return type != nullptr ? FindTemplateComponent(root, nodeRef, *type) : nullptr;
}

// Where the node `nodeRef` ({"$node": path}) names sits in the space of the template's root
// (the positions, rotations and scales of the nodes on the way composed, nested templates
// followed), read without building; nullopt when the node is not there or a value of the
// way cannot be read.
std::optional<Vector3> FindTemplateNodePosition(const Json& root, const Json& nodeRef);

}  // namespace engine
