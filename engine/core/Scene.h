#pragma once
// The one live scene: owns every object, keeps components in creation order for the
// frame dispatch, runs Start for new components, and destroys at the end of the frame.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // The same with a transform of a derived kind (the UI's rect transform).
  GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

  // While construction is suspended (the template system builds a hierarchy), new
  // objects get no Awake/OnEnable until `ActivateTree`.
  void SuspendActivation() { ++suspended_; }
  void ResumeActivation() { --suspended_; }
  bool activationSuspended() const { return suspended_ > 0; }
  void ActivateTree(GameObject& root);

  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Destroys now; for tests and shutdown.
  void DestroyImmediate(GameObject* object);
  void DestroyAll();

  // Lookups. Find matches active objects only, as game code expects.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && Alive(c, includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && Alive(c, includeInactive)) out.push_back(t);
    return out;
  }
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // Frame phases, called by the engine in order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunFixedUpdates();
  void RunDestroys();
  void BroadcastFocus(bool focused);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // The per-frame passes that keep their own list of components, in creation order.
  enum Pass { kUpdatePass, kLateUpdatePass, kFixedUpdatePass, kPassCount };
  // `c` has nothing to do in `pass` (its hook is the base one): it is not called there again.
  void LeavePass(Component* c, Pass pass);
  // `c` has work in `pass` again after leaving it: it joins the end of the pass's list.
  void JoinPass(Component* c, Pass pass);
  // `c`, parked before its start, is active and enabled now: it starts at the next pass.
  void UnparkStart(Component* c);

 private:
  friend class GameObject;
  friend class Transform;
  static bool Alive(const Component* c, bool includeInactive);
  void Register(Component* c);
  void Unregister(Component* c);
  void Remove(GameObject* object);
  void DestroyTree(GameObject* object);
  // Calls `call` on every started, enabled and active component of `list`.
  template <class F>
  void DispatchOver(std::vector<Component*>& list, F&& call);
  template <class F>
  void Dispatch(F&& call);
  template <class F>
  void DispatchPass(Pass pass, F&& call);
  // Drops the null slots of the lists once they are a good share of them.
  void CompactLists();

  std::vector<std::unique_ptr<GameObject>> objects_;  // index kept in GameObject::sceneIndex
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // creation order; null slots compacted after a frame
  size_t nullComponents_ = 0;
  // Components that may have something to do in each pass, creation order, null slots too.
  struct PassList {
    std::vector<Component*> components;
    size_t nulls = 0;
  };
  PassList passes_[kPassCount];
  // Components to start at the next pass. One found inactive or disabled there is parked
  // off the list until it becomes active and enabled, so hidden parts of a crowd (labels
  // waiting for their delay, effects kept for later) cost the pass nothing.
  std::vector<Component*> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_;
  int suspended_ = 0;
  int dispatchDepth_ = 0;
};

// Deferred to the end of the frame; children go with their parent.
inline void Destroy(GameObject* object) {
  if (object) object->scene().Destroy(object);
}
inline void Destroy(Component* component) {
  if (component && component->gameObject()) component->gameObject()->scene().Destroy(component);
}
template <class T>
void Destroy(const Ref<T>& ref) {
  Destroy(ref.get());
}
// Now, with every callback; for tests and shutdown only.
inline void DestroyImmediate(GameObject* object) {
  if (object) object->scene().DestroyImmediate(object);
}

}  // namespace engine
