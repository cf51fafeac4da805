#pragma once
// Small searches and edits over the scene tree, and the on-screen tests of the camera.
// Main thread only: they read the current engine's scene.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TypeInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace varnok::Helper {

// True when the object's world position is inside the camera's view volume (a point on
// its edge counts as inside). Without `c` the main camera is used; false without either.
bool InScreen(const engine::GameObject* go, engine::Camera* c = nullptr);

// The position of a world point relative to the centre of a canvas of `canvasSize`,
// through the camera's viewport (the main camera without `camera`; zero without either).
engine::Vector2 WorldToCanvas(engine::Vector2 canvasSize, engine::Vector3 worldPosition,
                              engine::Camera* camera = nullptr);

// A point on the ground plane: (q.x, 0, q.y).
constexpr engine::Vector3 ToVector3(engine::Vector2 q) { return {q.x, 0, q.y}; }

// Grid neighbours, not diagonals.
constexpr bool IsNear(engine::Vector2Int p1, engine::Vector2Int p2) {
  const int dx = p1.x > p2.x ? p1.x - p2.x : p2.x - p1.x;
  const int dy = p1.y > p2.y ? p1.y - p2.y : p2.y - p1.y;
  return dx + dy == 1;
}

// True when `possibleParent` is `go` itself or one of its ancestors.
bool IsParent(const engine::GameObject* possibleParent, const engine::GameObject* go);

// Breadth first from `root` (included): the first node named `name` / tagged `tag`.
engine::Transform* FindRecursive(engine::Transform* root, std::string_view name);
engine::Transform* FindRecursiveByTag(engine::Transform* root, std::string_view tag);

// From `go` upward: the first T on the object or an ancestor; null when none has one.
template <class T>
T* GetComponentInParentRecursive(const engine::GameObject* go) {
  for (const engine::GameObject* o = go; o != nullptr; o = o->parent())
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}
// The same for an interface: components are matched by dynamic_cast either way.
template <class T>
T* GetInterfaceInParentRecursive(const engine::GameObject* go) {
  return GetComponentInParentRecursive<T>(go);
}

// The object's components that implement T; with children, those of the whole subtree
// (inactive objects too when `bHidden`).
template <class T>
std::vector<T*> GetInterfaces(const engine::GameObject* inObj) {
  return inObj ? inObj->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> GetInterfacesInChildren(const engine::GameObject* inObj, bool bHidden = false) {
  return inObj ? inObj->GetComponentsInChildren<T>(bHidden) : std::vector<T*>{};
}

// Every live component of the current scene that is a T, inactive ones included.
template <class T>
std::vector<T*> FindOfType() {
  engine::Engine* current = engine::Engine::Current();
  return current ? current->scene().FindObjectsOfType<T>(true) : std::vector<T*>{};
}

// Every concrete described type that derives from T (T itself excluded), by name.
template <class T>
std::vector<const engine::TypeInfo*> FindInheritorTypes() {
  std::vector<const engine::TypeInfo*> found;
  const engine::TypeInfo* base = engine::FindType<T>();
  if (base == nullptr) return found;
  for (const std::string& name : engine::TypeRegistry::Global().Names()) {
    const engine::TypeInfo* type = engine::FindType(name);
    if (type != nullptr && type != base && !type->IsAbstract() && type->DerivesFrom(*base)) found.push_back(type);
  }
  return found;
}

// "/Root/Panel/Button": a slash and the name of each object from the root down.
std::string GetPathInScene(const engine::GameObject* obj);
// Among the active objects tagged `tag` (every object, inactive ones included, when `tag`
// is empty) the first whose path is `s`. std::runtime_error when none is.
engine::GameObject* GetObjectByPathInScene(std::string_view s, std::string_view tag);

// Detaches and destroys the last children until `remainItem` are left (template children
// kept at the front of a list view). Returns `transform`.
engine::Transform* Clear(engine::Transform* transform, int remainItem);
// Reverses the order of the node's children.
void Reverse(engine::Transform* transform);

void ResetAllTriggers(engine::Animator* animator);
// Nothing for an absent object; otherwise changes the active flag only when it differs,
// so no activation callbacks run for a no-op.
void SafeSetActive(engine::GameObject* view, bool isActive);

}  // namespace varnok::Helper
