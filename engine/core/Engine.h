#pragma once
// The running engine: the scene, the routine scheduler, time, the clock and calendar
// sources, and the frame loop. Exactly one is current; game code reaches it through the
// static accessors (Time, GameObject::Create, Object destroy helpers).
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

// Engine-wide facilities (physics, tweens, the asset database) that live as long as the
// engine and step at fixed points of the frame.
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void OnInput() {}         // in the input phase, after the front end's onInput
  virtual void AfterFixedStep() {}  // after every FixedUpdate pass
  virtual void AfterUpdate() {}     // after Update, before routines resume
  virtual void AfterLateUpdate() {} // after LateUpdate, before destroys
};

struct EngineOptions {
  // Null means the wall clock / the system calendar.
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Calendar> calendar;
  // The longest frame the game steps at once, so a stall does not fire a burst of waits.
  float maximumDeltaTime = 1.0f / 3.0f;
  int maxFixedStepsPerFrame = 8;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the static accessors use; null when none exists.
  static Engine* Current();

  Scene& scene() { return scene_; }
  Scheduler& scheduler() { return scheduler_; }
  TimeState& time() { return time_; }
  Clock& clock() { return *clock_; }
  Calendar& calendar() { return *calendar_; }

  // One frame, timed by the clock: input → fixed steps → Start → Update → routines →
  // LateUpdate → destroys → draw.
  void Frame();
  // For a fake clock: advances it by `dt` seconds, then runs a frame.
  void Step(float dt);

  // Front-end hooks around the game's phases.
  std::function<void()> onInput;
  std::function<void()> onDraw;

  // The service of type T, created on first use with `T(Engine&)`.
  template <class T>
  T& Service() {
    const std::type_index key(typeid(T));
    for (auto& [type, service] : services_)
      if (type == key) return static_cast<T&>(*service);
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    services_.emplace_back(key, std::move(created));
    return ref;
  }
  template <class T>
  T* FindService() {
    const std::type_index key(typeid(T));
    for (auto& [type, service] : services_)
      if (type == key) return static_cast<T*>(service.get());
    return nullptr;
  }

  // The frame rate front ends pace to (Application::targetFrameRate).
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  void SetFocus(bool focused) { scene_.BroadcastFocus(focused); }
  // The application goes to the background and comes back (a minimised window, a full-screen
  // advert over the game). Each source that pauses releases its own hold; OnApplicationPause
  // goes out when the first hold is taken and when the last is released. While held, scaled
  // time stands still, as a phone's game stops under another app's screen; real time (and
  // with it whatever is drawn over the game) goes on.
  void SetPause(bool paused);
  bool paused() const { return pauseHolds_ > 0; }
  // Calls OnApplicationQuit everywhere and asks the loop to end.
  void Quit();
  bool quitRequested() const { return quitRequested_; }

 private:
  EngineOptions options_;
  std::shared_ptr<Clock> clock_;
  std::shared_ptr<Calendar> calendar_;
  Scene scene_;
  Scheduler scheduler_;
  TimeState time_;
  double lastClock_ = 0;
  double startClock_ = 0;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  bool quitBroadcast_ = false;
  int pauseHolds_ = 0;
  int targetFrameRate_ = 60;
  Engine* previous_ = nullptr;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
};

}  // namespace engine
