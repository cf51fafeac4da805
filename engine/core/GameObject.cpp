/*
 * Carries activation through the hierarchy and attaches components. An object is active when its
 * own flag and its parent's state both are; RefreshActive applies a change to its components
 * first, then to its children. Attach runs the same Awake and OnEnable steps for a component added
 * to an active object, and the awoken_ and enabledCalled_ flags keep the two paths from repeating
 * a hook.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go in reverse attach order, the transform last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine* e = Engine::Current();
  if (e == nullptr) {
    LogError("GameObject::Create(\"{}\") with no engine running", name);
    return nullptr;
  }
  return e->scene().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (destroyPending_ && active) return;
  // While activation is suspended only the object's own flag changes; no hooks run from here.
  if (scene_->activationSuspended()) return;
  // A root counts as having an active parent.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Ends the walk early: a child switched off by its own flag stays inactive when its parent turns
  // on, so nothing below it changes either.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Copied to every component before any hook runs, so the passes never see a half-updated object.
  for (const auto& c : components_) c->objectActive_ = now;
  // Index loops: a callback may add components or children.
  if (now) {
    // A hook may deactivate this object; the nested call has then already sent OnDisable, so the
    // remaining components are left alone.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        SafeCall([&] { return c->DebugPath(); }, [&] { c->Awake(); });
      }
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
        c->enabledCalled_ = true;
        SafeCall([&] { return c->DebugPath(); }, [&] { c->OnEnable(); });
      }
      if (c->enabled_ && activeInHierarchy_) scene_->UnparkStart(c);
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        SafeCall([&] { return c->DebugPath(); }, [&] { c->OnDisable(); });
      }
      // Also reached by components that are disabled, since their routines keep running until the
      // object goes inactive.
      c->StopAllRoutines();
    }
  }
  // Passes the current state, not the one computed above, because a hook may have changed it
  // meanwhile.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  ++componentsEpoch_;
  // The first transform attached becomes the object's, and is set before the copy below so that it
  // also refers to itself. Components attached before it would keep a null transform.
  if (auto* t = dynamic_cast<Transform*>(c); t && transform_ == nullptr) transform_ = t;
  c->transform_ = transform_;
  c->objectActive_ = activeInHierarchy_;
  scene_->Register(c);
  // On an inactive object Awake waits for the first activation; otherwise it has run by the time
  // AddComponent returns.
  if (activeInHierarchy_) {
    c->awoken_ = true;
    SafeCall([&] { return c->DebugPath(); }, [&] { c->Awake(); });
    if (c->enabled_ && activeInHierarchy_ && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      SafeCall([&] { return c->DebugPath(); }, [&] { c->OnEnable(); });
    }
  }
  return c;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

}  // namespace engine
