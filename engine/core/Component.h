#pragma once
// Base of every behaviour attached to a scene object. The engine calls the virtual
// lifecycle hooks in the frame order; routines and delayed calls are hosted here so they
// end when the component is disabled with its object or destroyed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  // Kept from the object at attachment: an object's transform never changes, and units ask
  // for theirs many times a frame.
  Transform* transform() const { return transform_; }
  const std::string& name() const;

  // A disabled component gets no Update and no Start; its routines keep running.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lifecycle hooks. A component that does not override Update, LateUpdate or
  // FixedUpdate leaves that pass of the frame the first time it is called, so a scene of
  // many components pays each pass only for those that have something to do in it.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Sent to every component of both objects when two colliders, one a trigger, begin to overlap.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // A named event of an animation clip (an attack's hit frame), sent to the animated object.
  virtual void OnAnimationEvent(const std::string& /*name*/) {}

  // Routines. Starting on an inactive host logs and returns an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // Calls `fn` after `seconds` of scaled time, as a routine on this component.
  RoutineHandle Invoke(std::function<void()> fn, float seconds);

  // Keeps a subscription for the life of this component.
  void Track(Subscription subscription) { subscriptions_.emplace_back(std::move(subscription)); }

  template <class T>
  T* GetComponent() const;

  // "Root/Child/Object (Type)" for log messages.
  std::string DebugPath() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Scheduler;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  // The object's activeInHierarchy, copied here whenever it changes, so the frame's passes
  // decide whether to call a component without reading its object.
  bool objectActive_ = false;
  size_t sceneIndex_ = 0;  // slot in the scene's list of every component
  size_t passIndex_[3] = {0, 0, 0};  // slots in the scene's Update, LateUpdate and FixedUpdate lists
  size_t startIndex_ = 0;      // until started: its slot in the scene's list of those to start
  bool startParked_ = false;   // not started, off that list until it is active and enabled
  std::vector<RoutineTask*> routines_;
  std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace engine
