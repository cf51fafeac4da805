#include "game/sim/SimDriver.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/log/Log.h"
#include "game/sim/RandomFast.h"
#include "game/sim/SimReport.h"

namespace varnok {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);

SimResult PlayBattle(const SimLevel& level, const SimSetup& setup, int id, int seed) {
  SimBattle battle(level, setup, id, seed);
  return battle.Start();
}

// What a battle that threw leaves behind: neither a win nor a loss.
SimResult FailedResult(int id) {
  SimResult result;
  result.id = id;
  result.failed = true;
  return result;
}

}  // namespace

int SimDriver::GroupKey(int id, int threads) {
  if (threads == 0) return id;
  if (threads == -1) return 0;
  return id % threads;  // keeps the sign of id, so a negative count acts like its magnitude
}

int SimDriver::Completed() const {
  std::lock_guard lock(resultsMutex_);
  return static_cast<int>(results_.size());
}

void SimDriver::Append(SimResult result) {
  bool last = false;
  {
    std::lock_guard lock(resultsMutex_);
    results_.push_back(std::move(result));
    last = static_cast<int>(results_.size()) >= runsCount_;
  }
  // The waiter polls on its own clock; only the last result is worth waking it for.
  if (last) resultsChanged_.notify_all();
}

SimDriver::~SimDriver() {
  for (std::thread& worker : workers_)
    if (worker.joinable()) worker.join();
}

bool SimDriver::AllIn() const {
  std::lock_guard lock(resultsMutex_);
  return static_cast<int>(results_.size()) >= runsCount_;
}

void SimDriver::WaitForNews(std::chrono::milliseconds timeout) {
  std::unique_lock lock(resultsMutex_);
  if (static_cast<int>(results_.size()) >= runsCount_) return;
  resultsChanged_.wait_for(lock, timeout);
}

void SimDriver::RunGroup(size_t group) {
  // Every battle yields exactly one result, even one that throws, so the wait ends.
  for (const int id : groups_[group]) {
    try {
      Append(play_(*level_, setup_, id, seeds_[size_t(id)]));
    } catch (const std::exception& error) {
      engine::LogError("Simulated battle {} failed: {}", id, error.what());
      Append(FailedResult(id));
    } catch (...) {
      engine::LogError("Simulated battle {} failed with an unknown error", id);
      Append(FailedResult(id));
    }
  }
}

void SimDriver::Start(const SimRunConfig& config) {
  if (config.level == nullptr) throw std::invalid_argument("SimDriver: no level to replay");
  if (config.runsCount < 0) throw std::invalid_argument("SimDriver: a negative battle count");
  if (Busy()) throw std::logic_error("SimDriver: a simulation is already running");

  {
    std::lock_guard lock(resultsMutex_);
    results_.clear();
  }
  started_ = true;
  startTime_ = std::chrono::steady_clock::now();
  level_ = config.level;
  play_ = config.runBattle ? config.runBattle : PlayBattle;
  runsCount_ = config.runsCount;

  setup_ = config.setupTemplate;
  seeds_.resize(static_cast<size_t>(config.runsCount));
  for (int id = 0; id < config.runsCount; ++id) seeds_[size_t(id)] = config.seedFor ? config.seedFor(id) : RandomSeed::Crypto();

  // Groups in the order of their first battle, battles in id order inside a group.
  groups_.clear();
  std::unordered_map<int, size_t> groupOfKey;
  for (int id = 0; id < config.runsCount; ++id) {
    const auto [it, added] = groupOfKey.try_emplace(GroupKey(id, config.threads), groups_.size());
    if (added) groups_.emplace_back();
    groups_[it->second].push_back(id);
  }

  workers_.reserve(groups_.size());
  for (size_t group = 0; group < groups_.size(); ++group) {
    try {
      workers_.emplace_back(&SimDriver::RunGroup, this, group);
    } catch (const std::system_error& error) {
      // Out of threads: this group still has to produce its results for the wait to end.
      engine::LogWarning("SimDriver: could not start a thread ({}); running a group here", error.what());
      RunGroup(group);
    }
  }
}

SimRunOutput SimDriver::Finish() {
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  started_ = false;

  const float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - startTime_).count();
  SimRunOutput output;
  {
    std::lock_guard lock(resultsMutex_);
    output.results = results_;
  }
  std::stable_sort(output.results.begin(), output.results.end(),
                   [](const SimResult& a, const SimResult& b) { return a.id < b.id; });
  output.report = BuildSimReport(output.results, elapsed);
  engine::LogInfo("{}", output.report);
  return output;
}

SimRunOutput SimDriver::Run(const SimRunConfig& config) {
  Start(config);
  while (true) {
    const int done = Completed();
    if (config.onProgress) config.onProgress(done, runsCount_);
    if (done >= runsCount_) break;
    WaitForNews(kPollInterval);
  }
  return Finish();
}

}  // namespace varnok
