#pragma once
// Owns every started routine and resumes them once per frame, after all Updates. Tasks
// keep their start order; a stopped task's frames are destroyed at once, or as soon as the
// routine suspends when it is the one running.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs `routine` at once up to its first suspension. The returned handle is empty when it
  // already ended.
  RoutineHandle Start(Component& host, Routine routine);
  void Stop(const RoutineHandle& handle);
  void Stop(RoutineTask& task);

  // Resumes every task whose wait is over. `frame`, `scaledTime` and `realTime` are the
  // current frame's values.
  void ResumeAll(uint64_t frame, double scaledTime, double realTime);

  // Stops everything (engine shutdown).
  void Clear();

  size_t Count() const { return tasks_.size() - finishedCount_; }

  // Values as of the current frame, read by the wait awaiters when a routine suspends.
  uint64_t frame = 0;
  double scaledTime = 0;
  double realTime = 0;

 private:
  void Resume(RoutineTask& task, std::coroutine_handle<> from);
  void Finish(RoutineTask& task);
  void Compact();

  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  size_t finishedCount_ = 0;
  int resumeDepth_ = 0;
};

}  // namespace engine
