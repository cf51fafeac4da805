/*
 * Searches, measures and edits the scene tree through parent and child links. Name and tag lookups
 * share one breadth-first walk, while path lookup gathers candidates and compares each one's
 * rebuilt path. Null objects give null, false, an empty path or no action, whereas a path that
 * matches nothing throws.
 */
#include "game/core/HelperScene.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"

namespace varnok::Helper {

namespace {

template <class Match>
engine::Transform* FindBreadthFirst(engine::Transform* root, Match&& match) {
  if (root == nullptr) return nullptr;
  std::deque<engine::Transform*> queue{root};
  while (!queue.empty()) {
    engine::Transform* node = queue.front();
    queue.pop_front();
    if (match(*node->gameObject())) return node;
    // Children join the back of the queue, so a match near the root wins over a deeper one, and
    // among equals in depth the earlier sibling wins.
    for (int i = 0; i < node->childCount(); ++i) queue.push_back(node->GetChild(i));
  }
  return nullptr;
}

// Parent before children, depth first, which sets the order in which an untagged path lookup meets
// its candidates.
void CollectAll(engine::GameObject* object, std::vector<engine::GameObject*>& out) {
  out.push_back(object);
  for (engine::GameObject* child : object->children()) CollectAll(child, out);
}

}  // namespace

bool InScreen(const engine::GameObject* go, engine::Camera* c) {
  if (go == nullptr) return false;
  if (c == nullptr) c = engine::Camera::main();
  if (c == nullptr) return false;
  return c->InScreen(go->transform()->position());
}

engine::Vector2 WorldToCanvas(engine::Vector2 canvasSize, engine::Vector3 worldPosition, engine::Camera* camera) {
  if (camera == nullptr) camera = engine::Camera::main();
  if (camera == nullptr) return {};
  const engine::Vector3 v = camera->WorldToViewportPoint(worldPosition);
  // Viewport coordinates start at a corner, so half the canvas is subtracted: on a width of 800, x
  // = 0.75 gives 600 - 400 = 200 right of the centre.
  return {v.x * canvasSize.x - canvasSize.x / 2, v.y * canvasSize.y - canvasSize.y / 2};
}

bool IsParent(const engine::GameObject* possibleParent, const engine::GameObject* go) {
  if (possibleParent == nullptr) return false;
  for (const engine::GameObject* o = go; o != nullptr; o = o->parent())
    if (o == possibleParent) return true;
  return false;
}

engine::Transform* FindRecursive(engine::Transform* root, std::string_view name) {
  return FindBreadthFirst(root, [name](const engine::GameObject& o) { return o.name() == name; });
}

engine::Transform* FindRecursiveByTag(engine::Transform* root, std::string_view tag) {
  return FindBreadthFirst(root, [tag](const engine::GameObject& o) { return o.tag() == tag; });
}

std::string GetPathInScene(const engine::GameObject* obj) {
  std::string path;
  // Prepends while climbing: "/Button", then "/Panel/Button", then "/Root/Panel/Button".
  for (const engine::GameObject* o = obj; o != nullptr; o = o->parent()) path = "/" + o->name() + path;
  return path;
}

engine::GameObject* GetObjectByPathInScene(std::string_view s, std::string_view tag) {
  engine::Engine* current = engine::Engine::Current();
  std::vector<engine::GameObject*> candidates;
  if (current != nullptr) {
    if (tag.empty()) {
      for (engine::GameObject* root : current->scene().roots()) CollectAll(root, candidates);
    } else {
      candidates = current->scene().FindGameObjectsWithTag(tag);
    }
  }
  // Siblings may share a name and thus a path, so the first candidate wins; objects already due
  // for destruction are passed over.
  for (engine::GameObject* o : candidates)
    if (!o->destroyPending() && GetPathInScene(o) == s) return o;
  throw std::runtime_error(fmt::format("no scene object at path \"{}\" (tag \"{}\")", s, tag));
}

engine::Transform* Clear(engine::Transform* transform, int remainItem) {
  if (transform == nullptr) return nullptr;
  // With 5 children and `remainItem` 2, indices 4, 3 and 2 go and the first two stay. The second
  // test ends the loop at an empty node if `remainItem` is negative.
  while (transform->childCount() > remainItem && transform->childCount() > 0) {
    engine::Transform* last = transform->GetChild(transform->childCount() - 1);
    // Detached first, so the list counts the child as gone in this frame already.
    last->SetParent(nullptr);
    engine::Destroy(last->gameObject());
  }
  return transform;
}

void Reverse(engine::Transform* transform) {
  if (transform == nullptr) return;
  // A B C becomes C A B, then C B A: count - 1 moves are enough.
  const int count = transform->childCount();
  // Moving the old last child to position i, for every i, reverses the list in place.
  for (int i = 0; i < count - 1; ++i) transform->GetChild(count - 1)->SetSiblingIndex(i);
}

void ResetAllTriggers(engine::Animator* animator) {
  if (animator != nullptr) animator->ResetAllTriggers();
}

// Compares the object's own flag, so an object hidden merely by an inactive parent still counts as
// active here.
void SafeSetActive(engine::GameObject* view, bool isActive) {
  if (view != nullptr && view->activeSelf() != isActive) view->SetActive(isActive);
}

}  // namespace varnok::Helper
