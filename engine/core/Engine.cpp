/*
 * Runs the frame and owns what takes part in it. Frame turns clock readings into clamped, scaled
 * time, hands that to the scheduler, then drives scene passes, services and routines in a fixed
 * order. Engines nest through previous_, which expects them to be destroyed in reverse order of
 * creation.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      clock_(options_.clock ? options_.clock : std::make_shared<SystemClock>()),
      calendar_(options_.calendar ? options_.calendar : std::make_shared<SystemCalendar>()),
      previous_(gCurrent) {
  gCurrent = this;
  lastClock_ = clock_->Now();
  startClock_ = lastClock_;
}

Engine::~Engine() {
  // Routine frames may hold handles into the scene: end them before the objects go.
  scheduler_.Clear();
  scene_.DestroyAll();
  // Cleared again because hooks run during destruction can start new routines.
  scheduler_.Clear();
  // Services go after the scene: components may still call them while being destroyed.
  while (!services_.empty()) services_.pop_back();
  if (gCurrent == this) gCurrent = previous_;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::SetPause(bool paused) {
  if (paused) {
    // The count is raised before the broadcast, so paused() is already true inside
    // OnApplicationPause.
    if (pauseHolds_++ == 0) scene_.BroadcastPause(true);
    return;
  }
  // A release without a hold (a front end's first "restored" event) changes nothing.
  if (pauseHolds_ == 0) return;
  if (--pauseHolds_ == 0) scene_.BroadcastPause(false);
}

void Engine::Frame() {
  const double now = clock_->Now();
  const double raw = std::max(0.0, now - lastClock_);
  // Takes the full reading even when the step is clamped, so the rest of a stall is dropped: after
  // 2 seconds with the default limit, the game advances by a third of a second while
  // realtimeSinceStartup advances by 2.
  lastClock_ = now;
  const float unscaled = static_cast<float>(std::min<double>(raw, options_.maximumDeltaTime));

  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = unscaled;
  t.deltaTime = paused() ? 0.0f : unscaled * t.timeScale;
  t.unscaledTime += unscaled;
  t.time += t.deltaTime;
  t.realtimeSinceStartup = now - startClock_;
  scheduler_.frame = t.frameCount;
  scheduler_.scaledTime = t.time;
  scheduler_.realTime = t.unscaledTime;

  if (onInput) onInput();
  // Indexed because a hook may create a service, which can reallocate the vector; the new one is
  // still called in this pass.
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnInput();

  fixedAccumulator_ += t.deltaTime;
  int steps = 0;
  // With a 0.02 step and 0.05 accumulated, two steps run and 0.01 carries over. The small
  // tolerance lets a sum that rounding left just short of a step still count.
  while (fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime && steps < options_.maxFixedStepsPerFrame) {
    t.inFixedStep = true;
    scene_.RunFixedUpdates();
    for (size_t i = 0; i < services_.size(); ++i) services_[i].second->AfterFixedStep();
    t.inFixedStep = false;
    fixedAccumulator_ -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    ++steps;
  }
  // At the cap, at most one step of backlog is kept, so slow fixed steps cannot pile up work frame
  // after frame. With a 0.02 step and a limit of 8, 0.30 accumulated leaves 0.14, cut to 0.02.
  if (steps == options_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, t.fixedDeltaTime);

  scene_.RunStarts();
  scene_.RunUpdates();
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->AfterUpdate();
  scheduler_.ResumeAll(t.frameCount, t.time, t.unscaledTime);
  scene_.RunLateUpdates();
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->AfterLateUpdate();
  scene_.RunDestroys();
  if (onDraw) onDraw();
}

void Engine::Step(float dt) {
  // A dt above maximumDeltaTime is still clamped by Frame.
  if (auto* fake = dynamic_cast<FakeClock*>(clock_.get())) {
    fake->Advance(dt);
  } else {
    LogWarning("Engine::Step({}) on a real clock: the step size is ignored", dt);
  }
  Frame();
}

void Engine::Quit() {
  if (!quitBroadcast_) {
    // Set first, so a quit hook that calls Quit again does not restart the broadcast.
    quitBroadcast_ = true;
    scene_.BroadcastQuit();
  }
  quitRequested_ = true;
}

}  // namespace engine
