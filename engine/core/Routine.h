#pragma once
// Routines: time-based behaviour written as C++20 coroutines and hosted on a component, so
// a routine dies with its host. `StartRoutine` runs the body at once up to its first
// suspension; the scheduler resumes suspended routines after every Update of a frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;

// The return type of every routine body: `Routine Fire() { co_await WaitForSeconds(1); }`.
// A Routine is lazy until started (by StartRoutine) or awaited (as a nested routine).
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;  // the routine awaiting this one, if nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool valid() const { return bool(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child of the awaiting one: it starts at once and the
  // parent resumes when it ends. Stopping the parent destroys the child with it.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  NestedAwaiter operator co_await() const& noexcept { return {handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

enum class WaitKind : uint8_t { None, Frame, ScaledSeconds, RealSeconds, Until, While };

// The bookkeeping of one started routine: its host, where it is suspended and on what.
class Scheduler;

struct RoutineTask {
  Scheduler* owner = nullptr;
  Component* host = nullptr;  // valid while the task is alive: hosts stop their tasks when they go
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // innermost suspended frame (root, or a nested child)
  WaitKind wait = WaitKind::None;
  uint64_t waitFrame = 0;   // frame in which the wait started: a wait always lasts a frame
  double waitUntil = 0;     // scaled or real time at which a timed wait ends
  const std::function<bool()>* predicate = nullptr;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

// A handle to a started routine for StopRoutine. Empty when the routine ended during its
// first synchronous run, and reads as not running once the routine is over.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task_(std::move(t)) {}
  bool running() const {
    auto t = task_.lock();
    return t && !t->finished && !t->stopRequested;
  }
  explicit operator bool() const { return running(); }
  std::shared_ptr<RoutineTask> lock() const { return task_.lock(); }

 private:
  std::weak_ptr<RoutineTask> task_;
};

namespace detail {
RoutineTask* TaskOf(std::coroutine_handle<Routine::promise_type> h);
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds,
             const std::function<bool()>* predicate);
}  // namespace detail

// Suspends until the next frame's routine phase.
struct WaitForFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Frame, 0, nullptr); }
  void await_resume() const noexcept {}
};

// Seconds of scaled time: frozen while the time scale is 0. A wait of 0 still yields a frame.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::ScaledSeconds, seconds, nullptr); }
  void await_resume() const noexcept {}
};

// Seconds of real time: runs on while the game is paused (popups, banners, autosave).
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::RealSeconds, seconds, nullptr); }
  void await_resume() const noexcept {}
};

// Checked once per frame in the routine phase, starting the frame after the suspension.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Until, 0, &predicate); }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::While, 0, &predicate); }
  void await_resume() const noexcept {}
};

}  // namespace engine
