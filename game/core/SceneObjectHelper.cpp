/*
 * Finds scene objects by name and moves an object under a named parent, creating that parent when
 * the scene has none.
 */
#include "game/core/SceneObjectHelper.h"

#include <string>

#include "engine/core/Engine.h"

namespace varnok::SceneObjectHelper {

namespace {

engine::Transform* FindDepthFirst(engine::Transform* parent, std::string_view name) {
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    // The child is tested before its own subtree, and that subtree before the next sibling.
    if (child->gameObject()->name() == name) return child;
    if (engine::Transform* found = FindDepthFirst(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::Transform* FindDeepChild(engine::Transform* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  // Direct children go first: with children A and X, where A also holds an X, this returns the
  // outer X, while depth first alone would return A's.
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->GetChild(i)->gameObject()->name() == name) return parent->GetChild(i);
  return FindDepthFirst(parent, name);
}

void SetParent(engine::GameObject* object, std::string_view parentName) {
  if (object == nullptr || parentName.empty()) return;
  engine::Engine* current = engine::Engine::Current();
  if (current == nullptr) return;
  engine::GameObject* parent = current->scene().Find(parentName);
  if (parent == nullptr) parent = engine::GameObject::Create(std::string(parentName));
  // False keeps the local transform, so the object takes its place relative to the new parent.
  object->transform()->SetParent(parent->transform(), false);
}

}  // namespace varnok::SceneObjectHelper
