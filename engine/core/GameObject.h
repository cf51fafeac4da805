#pragma once
// A scene object: name, tag, layer, active flag, a place in the hierarchy, a transform and
// the components attached to it. The scene owns every object; destroy is deferred to the
// end of the frame and takes the children with it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // Creates an object in the current engine's scene, active, under `parent` (or a root).
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  Scene& scene() const { return *scene_; }
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Attaches a component created elsewhere (the template system creates them by type name).
  Component* Attach(std::unique_ptr<Component> component);

  // First component of type T or a subclass, in attach order.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Depth first from this object, in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_)
      if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed, so a component can keep what it
  // found on its object until the list changes.
  uint64_t componentsEpoch() const { return componentsEpoch_; }

  // "Root/Child/Object".
  std::string Path() const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  GameObject(Scene& scene, std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_)
      for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (GameObject* child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  // Recomputes activeInHierarchy below a change and runs the activation callbacks.
  void RefreshActive(bool parentActive);

  // What the frame's passes read of every object comes first, within its first line.
  Scene* scene_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  uint64_t componentsEpoch_ = 0;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  size_t sceneIndex_ = 0;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
