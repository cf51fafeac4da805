/*
 * Keeps the scene's objects and takes their components through start, per-frame calls and
 * destruction. A registered component remembers its slot in components_, in each pass list and in
 * pendingStart_, so taking it out means nulling one slot instead of searching. Slots also stay in
 * place while a dispatch loops over them; CompactLists closes the gaps later, outside any
 * dispatch. Destroy only queues, and RunDestroys works the queue off, running the callbacks before
 * it frees anything. Callbacks may add or destroy things in mid-loop, so RunStarts and
 * DispatchOver go by index and RunDestroys swaps its queue out first.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SafeCall.h"
#include "engine/log/Log.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  return CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

// The object is in objects_ and in its parent's children_ (or roots_) before Attach and
// RefreshActive run. A root counts as having an active parent. While activation is suspended the
// refresh is skipped, and ActivateTree has to make up for it.
GameObject* Scene::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* o = owned.get();
  o->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  GameObject* up = parent ? parent->gameObject() : nullptr;
  o->parent_ = up;
  (up ? up->children_ : roots_).push_back(o);
  o->Attach(std::move(transform));
  o->transform()->parent_ = up ? up->transform() : nullptr;
  if (!activationSuspended()) o->RefreshActive(up ? up->activeInHierarchy_ : true);
  return o;
}

void Scene::ActivateTree(GameObject& root) {
  // Objects built while activation was suspended all read inactive; walk them down now.
  root.activeInHierarchy_ = false;
  for (const auto& c : root.components_) c->objectActive_ = false;
  root.RefreshActive(root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

// A new component joins every pass at first; LeavePass takes it out of those where it has nothing
// to do.
void Scene::Register(Component* c) {
  c->sceneIndex_ = components_.size();
  components_.push_back(c);
  for (int pass = 0; pass < kPassCount; ++pass) {
    c->passIndex_[pass] = passes_[pass].components.size();
    passes_[pass].components.push_back(c);
  }
  c->startIndex_ = pendingStart_.size();
  c->startParked_ = false;
  pendingStart_.push_back(c);
}

// passIndex_ goes stale once the component has left and the list was compacted, so the slot must
// still hold `c`. That makes a second call harmless and counts each null once.
void Scene::LeavePass(Component* c, Pass pass) {
  PassList& list = passes_[pass];
  const size_t index = c->passIndex_[pass];
  if (index < list.components.size() && list.components[index] == c) {
    list.components[index] = nullptr;
    ++list.nulls;
  }
}

// Does nothing for a component that still has its slot. A rejoining one goes to the end, not back
// to its old place, and if the same pass is being dispatched it is first called in the next one,
// since the loop's count is already fixed.
void Scene::JoinPass(Component* c, Pass pass) {
  PassList& list = passes_[pass];
  const size_t index = c->passIndex_[pass];
  if (c->destroyed_ || (index < list.components.size() && list.components[index] == c)) return;
  c->passIndex_[pass] = list.components.size();
  list.components.push_back(c);
}

void Scene::Unregister(Component* c) {
  if (c->sceneIndex_ < components_.size() && components_[c->sceneIndex_] == c) {
    components_[c->sceneIndex_] = nullptr;
    ++nullComponents_;
  }
  for (int pass = 0; pass < kPassCount; ++pass) LeavePass(c, Pass(pass));
  // By its slot: a crowd keeps many components waiting for a start that never comes
  // (parts that stay hidden), and searching them at every destruction would grow with the square.
  if (!c->started_ && !c->startParked_ && c->startIndex_ < pendingStart_.size() &&
      pendingStart_[c->startIndex_] == c)
    pendingStart_[c->startIndex_] = nullptr;
}

bool Scene::Alive(const Component* c, bool includeInactive) {
  return c != nullptr && !c->destroyed_ && (includeInactive || c->gameObject_->activeInHierarchy_);
}

void Scene::Destroy(GameObject* object) {
  if (object == nullptr || object->destroyPending_) return;
  object->destroyPending_ = true;
  destroyQueue_.emplace_back(object);
}

// Sets no pending mark, so a component can be queued twice; RunDestroys skips targets that are
// null or already destroyed_.
void Scene::Destroy(Component* component) {
  if (component == nullptr || component->destroyed_) return;
  if (component == component->gameObject_->transform_) {
    LogError("Cannot destroy the transform of {}; destroy the object instead", component->gameObject_->Path());
    return;
  }
  destroyQueue_.emplace_back(component);
}

// Runs the callbacks, parent before children, but frees nothing; Remove does that afterwards.
// destroyed_ is set before OnDestroy, so from then on JoinPass, UnparkStart and Destroy refuse the
// component. One that was never awoken gets no OnDestroy.
void Scene::DestroyTree(GameObject* o) {
  for (auto& c : o->components_) {
    if (c->destroyed_) continue;
    Component* raw = c.get();
    raw->destroyed_ = true;
    raw->StopAllRoutines();
    if (raw->awoken_) SafeCall([&] { return raw->DebugPath(); }, [&] { raw->OnDestroy(); });
    raw->subscriptions_.clear();
    Unregister(raw);
  }
  // Index loop: an OnDestroy may have created children.
  for (size_t i = 0; i < o->children_.size(); ++i) DestroyTree(o->children_[i]);
}

void Scene::Remove(GameObject* o) {
  for (GameObject* child : o->children_) Remove(child);
  o->children_.clear();
  // Read only after the children are gone, because removing them may have moved this object to
  // another slot. The last object then fills the gap: with 5 objects, removing index 1 moves the
  // one at 4 to 1 and updates its sceneIndex_.
  const size_t index = o->sceneIndex_;
  std::unique_ptr<GameObject> owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->sceneIndex_ = index;
  }
  objects_.pop_back();
  owned.reset();
}

void Scene::DestroyImmediate(GameObject* o) {
  if (o == nullptr) return;
  o->destroyPending_ = true;
  o->RefreshActive(false);  // OnDisable through the subtree, routines stopped
  DestroyTree(o);
  auto& list = o->parent_ ? o->parent_->children_ : roots_;
  // The parent's list has to drop the pointer before Remove frees the object.
  std::erase(list, o);
  Remove(o);
}

void Scene::DestroyAll() {
  destroyQueue_.clear();
  while (!roots_.empty()) DestroyImmediate(roots_.back());
  // Unregister only nulled slots, so the lists still have their old length here; they are emptied
  // together with their null counts.
  components_.clear();
  for (PassList& list : passes_) list = {};
  pendingStart_.clear();
  nullComponents_ = 0;
}

void Scene::RunDestroys() {
  // An OnDestroy may destroy more; those go in the same frame.
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    std::vector<Ref<Object>> queue;
    // Swapped out so that callbacks can append to destroyQueue_ without disturbing this loop.
    // Whatever is still queued after 16 rounds waits for the next call.
    queue.swap(destroyQueue_);
    for (auto& ref : queue) {
      Object* target = ref.get();
      if (target == nullptr) continue;
      if (auto* o = dynamic_cast<GameObject*>(target)) {
        DestroyImmediate(o);
      } else if (auto* c = dynamic_cast<Component*>(target); c && !c->destroyed_) {
        GameObject* owner = c->gameObject_;
        // OnDisable comes before destroyed_ is set, OnDestroy after it.
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          SafeCall([&] { return c->DebugPath(); }, [&] { c->OnDisable(); });
        }
        c->destroyed_ = true;
        c->StopAllRoutines();
        if (c->awoken_) SafeCall([&] { return c->DebugPath(); }, [&] { c->OnDestroy(); });
        Unregister(c);
        // This frees `c`, so it must follow Unregister, which still reads the component's indexes.
        std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        ++owner->componentsEpoch_;
      }
    }
  }
  CompactLists();
}

void Scene::CompactLists() {
  // Dead slots are skipped by every pass, so compacting can wait until they are a good share
  // of the list: projectiles die nearly every frame, and rewriting the whole list each time
  // would cost a battle a full pass per frame.
  if (dispatchDepth_ != 0) return;
  // The share is one eighth: 64 slots with 8 nulls are compacted (64 >= 64), with 7 they are not
  // (56 < 64).
  if (nullComponents_ > 0 && nullComponents_ * 8 >= components_.size()) {
    std::erase(components_, nullptr);
    // Erasing shifts later components down; with old indexes Unregister would no longer find their
    // slots.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneIndex_ = i;
    nullComponents_ = 0;
  }
  for (int pass = 0; pass < kPassCount; ++pass) {
    PassList& list = passes_[pass];
    if (list.nulls == 0 || list.nulls * 8 < list.components.size()) continue;
    std::erase(list.components, nullptr);
    for (size_t i = 0; i < list.components.size(); ++i) list.components[i]->passIndex_[pass] = i;
    list.nulls = 0;
  }
}

void Scene::RunStarts() {
  // Components added during a Start (or made active by one) are started in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c == nullptr) continue;
    pendingStart_[i] = nullptr;
    if (!c->isActiveAndEnabled()) {
      // Off the list now, so startIndex_ means nothing until UnparkStart gives it a new slot.
      c->startParked_ = true;
      continue;
    }
    // Set before the call, so a Start that throws is not tried again and the component still takes
    // part in dispatches.
    c->started_ = true;
    SafeCall([&] { return c->DebugPath(); }, [&] { c->Start(); });
  }
  pendingStart_.clear();
}

// When called during RunStarts, the new slot is reached by the running loop and the component
// starts in that same pass.
void Scene::UnparkStart(Component* c) {
  if (!c->startParked_ || c->started_ || c->destroyed_) return;
  c->startParked_ = false;
  c->startIndex_ = pendingStart_.size();
  pendingStart_.push_back(c);
}

// While dispatchDepth_ is above zero CompactLists returns at once, so slots do not shift under the
// loop. It is a counter, not a flag, so dispatches can nest. The catch sits inside the loop: one
// failing component does not keep the rest from being called.
template <class F>
void Scene::DispatchOver(std::vector<Component*>& list, F&& call) {
  ++dispatchDepth_;
  // By index, re-reading the list: a call may add components (they wait for the next
  // pass) or take one out (its slot turns null).
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    // Asked for a few turns ahead: in a crowd the components are rarely in the cache.
    if (i + 8 < count && list[i + 8] != nullptr) __builtin_prefetch(list[i + 8]);
    Component* c = list[i];
    if (c == nullptr || !c->started_ || !c->enabled_ || !c->objectActive_) continue;
    try {
      call(c);
    } catch (...) {
      ReportException(c->DebugPath(), std::current_exception());
    }
  }
  --dispatchDepth_;
}

// Focus, pause and quit have no pass list, so they go over all registered components.
template <class F>
void Scene::Dispatch(F&& call) {
  DispatchOver(components_, call);
}

template <class F>
void Scene::DispatchPass(Pass pass, F&& call) {
  DispatchOver(passes_[pass].components, call);
}

void Scene::RunUpdates() { DispatchPass(kUpdatePass, [](Component* c) { c->Update(); }); }
void Scene::RunLateUpdates() { DispatchPass(kLateUpdatePass, [](Component* c) { c->LateUpdate(); }); }
void Scene::RunFixedUpdates() { DispatchPass(kFixedUpdatePass, [](Component* c) { c->FixedUpdate(); }); }

void Scene::BroadcastFocus(bool focused) {
  Dispatch([focused](Component* c) { c->OnApplicationFocus(focused); });
}
void Scene::BroadcastPause(bool paused) {
  Dispatch([paused](Component* c) { c->OnApplicationPause(paused); });
}
void Scene::BroadcastQuit() {
  Dispatch([](Component* c) { c->OnApplicationQuit(); });
}

// Any slash makes it a path from a root: "/Main/Canvas" looks for root "Main", then "Canvas" below
// it, and "/Main" gives the root itself. If one root of that name lacks the rest, the next is
// tried. Without a slash the name is searched at every depth, skipping whole subtrees under
// inactive objects.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* r : roots_) {
      if (r->name() != rootName || !r->activeInHierarchy_) continue;
      if (slash == std::string_view::npos) return r;
      if (Transform* t = r->transform()->Find(path.substr(slash + 1)); t && t->gameObject()->activeInHierarchy_)
        return t->gameObject();
    }
    return nullptr;
  }
  // Depth first in hierarchy order.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy_) continue;
    if (o->name() == nameOrPath) return o;
    // Pushed in reverse so that the first child is popped first.
    stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
  return nullptr;
}

// Goes by objects_, whose order changes when Remove fills a gap, so among several matches the
// result need not be the oldest.
GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && o->tag() == tag) out.push_back(o.get());
  return out;
}

}  // namespace engine
