#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Timed waits compare accumulated float frame times against a deadline; without a little
// slack, five frames of 0.02 s would fall a rounding error short of 0.1 s.
constexpr double kTimeSlack = 1e-5;
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    if (p.task) p.task->leaf = p.parent;
    return p.parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  auto& cp = child.promise();
  cp.task = parent.promise().task;
  cp.parent = parent;
  if (cp.task) cp.task->leaf = child;
  return child;
}

namespace detail {
RoutineTask* TaskOf(std::coroutine_handle<Routine::promise_type> h) { return h.promise().task; }

void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds,
             const std::function<bool()>* predicate) {
  RoutineTask* task = h.promise().task;
  if (task == nullptr || task->owner == nullptr) return;
  const Scheduler& s = *task->owner;
  task->leaf = h;
  task->wait = kind;
  task->waitFrame = s.frame;
  task->waitUntil = (kind == WaitKind::RealSeconds ? s.realTime : s.scaledTime) + seconds;
  task->predicate = predicate;
}
}  // namespace detail

Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
  if (!routine.valid()) return {};
  GameObject* go = host.gameObject();
  if (go == nullptr || !go->activeInHierarchy() || host.destroyed_) {
    LogWarning("Routine not started: {} is inactive", host.DebugPath());
    return {};
  }
  auto task = std::make_shared<RoutineTask>();
  task->owner = this;
  task->host = &host;
  task->root = routine.release();
  task->root.promise().task = task.get();
  task->leaf = task->root;
  tasks_.push_back(task);
  host.routines_.push_back(task.get());
  Resume(*task, task->root);
  if (task->finished) return {};
  return RoutineHandle(task);
}

void Scheduler::Resume(RoutineTask& task, std::coroutine_handle<> from) {
  task.running = true;
  task.wait = WaitKind::None;
  from.resume();
  task.running = false;
  if (task.root.done()) {
    if (auto& error = task.root.promise().error) ReportException(task.host->DebugPath(), error);
    Finish(task);
  } else if (task.stopRequested || task.wait == WaitKind::None) {
    // A routine that suspended on something the scheduler cannot wake would hang forever.
    if (!task.stopRequested) LogError("Routine on {} suspended on an unknown awaitable", task.host->DebugPath());
    Finish(task);
  }
}

void Scheduler::Stop(const RoutineHandle& handle) {
  if (auto t = handle.lock()) Stop(*t);
}

void Scheduler::Stop(RoutineTask& task) {
  if (task.finished) return;
  if (task.running) {
    task.stopRequested = true;
    return;
  }
  Finish(task);
}

void Scheduler::Finish(RoutineTask& task) {
  if (task.finished) return;
  task.finished = true;
  task.stopRequested = true;
  if (task.host) std::erase(task.host->routines_, &task);
  // Destroying the root destroys nested children with it: each lives in its parent's frame.
  if (task.root) task.root.destroy();
  task.root = {};
  task.leaf = {};
  ++finishedCount_;
  // Outside a resume pass the finished wait until they are a good share of the list: a
  // crowd dying stops its routines one by one, and sweeping every routine of the scene at
  // each one would grow with the square of the crowd. ResumeAll skips them meanwhile.
  if (resumeDepth_ == 0 && finishedCount_ * 8 >= tasks_.size()) Compact();
}

void Scheduler::ResumeAll(uint64_t frameNow, double scaledNow, double realNow) {
  frame = frameNow;
  scaledTime = scaledNow;
  realTime = realNow;
  ++resumeDepth_;
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.finished || t.running || t.waitFrame >= frameNow) continue;
    bool ready = false;
    switch (t.wait) {
      case WaitKind::Frame: ready = true; break;
      case WaitKind::ScaledSeconds: ready = scaledNow + kTimeSlack >= t.waitUntil; break;
      case WaitKind::RealSeconds: ready = realNow + kTimeSlack >= t.waitUntil; break;
      case WaitKind::Until:
      case WaitKind::While: {
        bool value = false;
        const bool ok = SafeCall([&] { return t.host->DebugPath() + " (wait predicate)"; },
                                 [&] { value = (*t.predicate)(); });
        if (!ok) {
          Finish(t);
          continue;
        }
        ready = t.wait == WaitKind::Until ? value : !value;
        break;
      }
      case WaitKind::None: break;
    }
    if (ready) Resume(t, t.leaf);
  }
  --resumeDepth_;
  if (resumeDepth_ == 0) Compact();
}

void Scheduler::Compact() {
  if (finishedCount_ == 0) return;
  std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) { return t->finished; });
  finishedCount_ = 0;
}

void Scheduler::Clear() {
  // Stop in reverse start order so later routines, which may await earlier ones' results,
  // go first; running ones cannot be destroyed from inside, but Clear runs only at shutdown.
  // Held as in a resume pass, so no Finish compacts the list under the loop.
  ++resumeDepth_;
  for (size_t i = tasks_.size(); i-- > 0;) {
    RoutineTask& t = *tasks_[i];
    t.running = false;
    Finish(t);
  }
  --resumeDepth_;
  tasks_.clear();
  finishedCount_ = 0;
}

}  // namespace engine
