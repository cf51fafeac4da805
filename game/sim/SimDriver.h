#pragma once
// Replays one level many times with the same hero and start setup, spreading the battles
// over background threads, and reports wins, losses and their spread over battle time.
// The caller's thread draws the seeds, polls the progress every 100 ms and writes the
// report; the workers only run battles and append results.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <thread>
#include <mutex>
#include <string>
#include <vector>

#include "game/sim/SimBattle.h"
#include "game/sim/SimLevel.h"

namespace varnok {

struct SimRunConfig {
  // Shared read-only by every battle; must outlive the run.
  const SimLevel* level = nullptr;
  // Read by every battle, each with its own id and seed (the fields of the same name here
  // are not used). Copied once when the run starts.
  SimSetup setupTemplate;
  int runsCount = 1;
  // Grouping of battles onto threads: 0 gives every battle its own thread, -1 runs them
  // all on one, otherwise battle i runs on thread i mod |threads|.
  int threads = 8;
  // The seed of battle `id`, drawn on the calling thread in id order; empty: the
  // cryptographic source.
  std::function<int(int id)> seedFor;
  // Plays battle `id` with `seed` on a worker thread; empty: a SimBattle run to its end.
  // Tests replace it to inject faults.
  std::function<SimResult(const SimLevel&, const SimSetup&, int id, int seed)> runBattle;
  // Called on the calling thread at every poll with the results so far.
  std::function<void(int done, int total)> onProgress;
};

struct SimRunOutput {
  std::vector<SimResult> results;  // one per battle, sorted by id
  std::string report;
};

class SimDriver {
 public:
  SimDriver() = default;
  // Joins whatever still runs: no worker outlives the driver.
  ~SimDriver();
  SimDriver(const SimDriver&) = delete;
  SimDriver& operator=(const SimDriver&) = delete;

  // Runs the whole simulation and returns when every thread has been joined; the report
  // is also written to the log. Throws std::invalid_argument for a missing level or a
  // negative count, before any thread starts.
  SimRunOutput Run(const SimRunConfig& config);

  // The same in three steps, for a caller that keeps its own loop (the in-game screen):
  // Start clears the last results, draws the seeds and starts the threads; AllIn tells
  // when every battle has its result; Finish joins the threads, sorts the results and
  // writes the report. Start throws as Run does, and while a run is busy.
  void Start(const SimRunConfig& config);
  bool Busy() const { return !workers_.empty() || started_; }
  bool AllIn() const;
  // Sleeps until the last result comes in or `timeout` passes.
  void WaitForNews(std::chrono::milliseconds timeout);
  SimRunOutput Finish();

  // Results so far of the current run; safe from any thread.
  int Completed() const;
  int Total() const { return runsCount_; }

  // The group key of battle `id` for a `threads` setting.
  static int GroupKey(int id, int threads);

 private:
  void Append(SimResult result);
  void RunGroup(size_t group);

  mutable std::mutex resultsMutex_;
  std::condition_variable resultsChanged_;
  std::vector<SimResult> results_;

  // The run in progress: read by the workers, written only between runs.
  const SimLevel* level_ = nullptr;
  std::function<SimResult(const SimLevel&, const SimSetup&, int, int)> play_;
  SimSetup setup_;
  std::vector<int> seeds_;
  std::vector<std::vector<int>> groups_;
  std::vector<std::thread> workers_;
  int runsCount_ = 0;
  bool started_ = false;
  std::chrono::steady_clock::time_point startTime_;
};

}  // namespace varnok
