/*
 * Keeps a component's hooks and routines in step with its enabled flag and its object.
 * enabledCalled_, shared with GameObject's activation code, pairs each OnEnable with one OnDisable
 * whichever side causes the change. Routines hosted here are listed in routines_, but stopping
 * goes through each task's owner, which edits that list.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SafeCall.h"
#include "engine/log/Log.h"

namespace engine {

Component::~Component() {
  // Normally the scene stopped them already; this covers components dropped without it.
  while (!routines_.empty()) {
    RoutineTask* t = routines_.back();
    // The loop ends only once Stop takes the task off the list, and a task marked running would
    // stay listed until it suspends.
    t->running = false;
    t->owner->Stop(*t);
  }
}

// The base hooks run only for components that do not override them: such a component
// has nothing to do in that pass and leaves it.
void Component::Update() {
  if (gameObject_) gameObject_->scene().LeavePass(this, Scene::kUpdatePass);
}
void Component::LateUpdate() {
  if (gameObject_) gameObject_->scene().LeavePass(this, Scene::kLateUpdatePass);
}
void Component::FixedUpdate() {
  if (gameObject_) gameObject_->scene().LeavePass(this, Scene::kFixedUpdatePass);
}

const std::string& Component::name() const {
  static const std::string kEmpty;
  return gameObject_ ? gameObject_->name() : kEmpty;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The flag is kept even when no hook may run yet: activating the object reads it later and calls
  // OnEnable then.
  if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || !awoken_ || destroyed_) return;
  if (value && !enabledCalled_) {
    // Set before the hook, so a nested SetEnabled or activation does not call OnEnable twice.
    enabledCalled_ = true;
    SafeCall([&] { return DebugPath(); }, [&] { OnEnable(); });
    // OnEnable may have disabled the component or its object, so both are read again.
    if (enabled_ && gameObject_->activeInHierarchy()) gameObject_->scene().UnparkStart(this);
  } else if (!value && enabledCalled_) {
    enabledCalled_ = false;
    SafeCall([&] { return DebugPath(); }, [&] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine* e = Engine::Current();
  if (e == nullptr) {
    LogError("Routine not started on {}: no engine is running", DebugPath());
    return {};
  }
  return e->scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto t = handle.lock();
  // A handle to a routine hosted by another component is ignored.
  if (t && t->host == this) t->owner->Stop(*t);
}

void Component::StopAllRoutines() {
  // Copy: stopping edits the list, and a running routine stays listed until it suspends.
  std::vector<RoutineTask*> tasks = routines_;
  for (RoutineTask* t : tasks) t->owner->Stop(*t);
}

RoutineHandle Component::Invoke(std::function<void()> fn, float seconds) {
  // The callable and delay are parameters, not captures: a coroutine keeps its parameters in its
  // own frame, while captures would die with this lambda when Invoke returns.
  auto body = [](std::function<void()> f, float s) -> Routine {
    co_await WaitForSeconds(s);
    f();
  };
  return StartRoutine(body(std::move(fn), seconds));
}

std::string Component::DebugPath() const {
  // On a polymorphic object typeid gives the derived type; if demangling fails, the mangled name
  // is used.
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string type = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return (gameObject_ ? gameObject_->Path() : std::string("<detached>")) + " (" + type + ")";
}

}  // namespace engine
