/*
 * Converts between local and world space by recursing through the parents, and edits the hierarchy
 * kept in GameObject child lists and the scene's root list. World setters store local values by
 * undoing the parent's transform, so nothing is cached. Reparenting reads world values, relinks
 * both parent links, then rebuilds the local values against the new parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// A zero scale axis maps to 0 instead of dividing by zero, so points on a flattened axis come back
// as 0.
float SafeInverse(float s) { return s == 0 ? 0 : 1 / s; }
}  // namespace

// Scale, then rotate, then translate: with position x 10, scale 2 and no rotation, local x 3
// becomes 16 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* up = parent();
  return up ? up->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost parent first: x 16 minus 10 is 6, divided by scale 2
// gives 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* up = parent();
  const Vector3 p = up ? up->InverseTransformPoint(world) : world;
  const Vector3 d = localRotation_.Inverse() * (p - localPosition_);
  return {d.x * SafeInverse(localScale_.x), d.y * SafeInverse(localScale_.y), d.z * SafeInverse(localScale_.z)};
}

Vector3 Transform::position() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  const Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
  const Transform* up = parent();
  return up ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  const Transform* up = parent();
  localRotation_ = up ? up->rotation().Inverse() * q : q;
}

Vector3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  GameObject* target = newParent ? newParent->gameObject() : nullptr;
  // Returning early also keeps the sibling index, since relinking appends at the end.
  if (self->parent_ == target) return;
  // A cycle would make the recursive world reads endless, so the walk up from the target must not
  // meet this object.
  for (GameObject* o = target; o; o = o->parent_) {
    if (o == self) {
      LogError("Cannot parent {} under its own descendant", self->Path());
      return;
    }
  }
  // Must be read before relinking, while the old parents still define them.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  Scene& scene = self->scene();
  auto& oldList = self->parent_ ? self->parent_->children_ : scene.roots_;
  std::erase(oldList, self);
  self->parent_ = target;
  parent_ = target ? target->transform() : nullptr;
  (target ? target->children_ : scene.roots_).push_back(self);

  // The setters already see the new parent here. World scale 2 under a parent scaled 4 gives local
  // 0.5. When false, local values stay and the object moves with its new parent.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 up = newParent ? newParent->lossyScale() : Vector3::one();
    localScale_ = {worldScale.x * SafeInverse(up.x), worldScale.y * SafeInverse(up.y),
                   worldScale.z * SafeInverse(up.z)};
  }
  OnParentChanged();
  if (!scene.activationSuspended()) self->RefreshActive(target ? target->activeInHierarchy() : true);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
  const auto& c = gameObject()->children_;
  return index >= 0 && index < static_cast<int>(c.size()) ? c[index]->transform() : nullptr;
}

// Empty segments are skipped, so "a//b" equals "a/b" and an empty path returns this transform.
// Among children sharing a name, the first in sibling order wins, without backtracking.
Transform* Transform::Find(std::string_view path) const {
  const GameObject* at = gameObject();
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (const GameObject* c : at->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return at->transform();
}

int Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  const auto& list = self->parent_ ? self->parent_->children_ : self->scene().roots_;
  return static_cast<int>(std::find(list.begin(), list.end(), self) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  auto& list = self->parent_ ? self->parent_->children_ : self->scene().roots_;
  std::erase(list, self);
  // Clamped after the removal, so with four siblings the largest index is 3, which inserts at the
  // end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
  OnSiblingOrderChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace engine
