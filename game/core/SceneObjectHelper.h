#pragma once
// Searches and re-parenting over the scene tree, for objects that find their place or
// their parts by name.
#include <string_view>

#include "engine/core/GameObject.h"

namespace varnok::SceneObjectHelper {

// A direct child named `name` first; otherwise depth first through the children in
// order, the first match at any depth. Null when nothing matches.
engine::Transform* FindDeepChild(engine::Transform* parent, std::string_view name);

// Moves `object` under the scene object named `parentName`, made as an empty root object
// when there is none; the world position is not kept. An empty name means no parent was
// asked for: nothing happens.
void SetParent(engine::GameObject* object, std::string_view parentName);

// The T of the nearest ancestor that has one, the object itself not examined.
template <class T>
T* FindUpToHierarchy(const engine::GameObject* object) {
  for (const engine::GameObject* o = object ? object->parent() : nullptr; o != nullptr; o = o->parent())
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace varnok::SceneObjectHelper
