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

SimResult PlayBattle(const SimLevel& level, const SimSetup& setup) {
  SimBattle battle(level, setup);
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
  {
    std::lock_guard lock(resultsMutex_);
    results_.push_back(std::move(result));
  }
  resultsChanged_.notify_all();
}

SimRunOutput SimDriver::Run(const SimRunConfig& config) {
  if (config.level == nullptr) throw std::invalid_argument("SimDriver: no level to replay");
  if (config.runsCount < 0) throw std::invalid_argument("SimDriver: a negative battle count");

  {
    std::lock_guard lock(resultsMutex_);
    results_.clear();
  }
  const auto startTime = std::chrono::steady_clock::now();

  std::vector<SimSetup> setups(static_cast<size_t>(config.runsCount), config.setupTemplate);
  for (int id = 0; id < config.runsCount; ++id) {
    setups[id].id = id;
    setups[id].seed = config.seedFor ? config.seedFor(id) : RandomSeed::Crypto();
  }

  // Groups in the order of their first battle, battles in id order inside a group.
  std::vector<std::vector<int>> groups;
  std::unordered_map<int, size_t> groupOfKey;
  for (int id = 0; id < config.runsCount; ++id) {
    const auto [it, added] = groupOfKey.try_emplace(GroupKey(id, config.threads), groups.size());
    if (added) groups.emplace_back();
    groups[it->second].push_back(id);
  }

  const SimLevel& level = *config.level;
  const auto play = config.runBattle ? config.runBattle : PlayBattle;
  // Every battle yields exactly one result, even one that throws, so the wait below ends.
  auto runGroup = [this, &level, &setups, &play](const std::vector<int>& ids) {
    for (const int id : ids) {
      try {
        Append(play(level, setups[id]));
      } catch (const std::exception& error) {
        engine::LogError("Simulated battle {} failed: {}", id, error.what());
        Append(FailedResult(id));
      } catch (...) {
        engine::LogError("Simulated battle {} failed with an unknown error", id);
        Append(FailedResult(id));
      }
    }
  };

  std::vector<std::thread> workers;
  workers.reserve(groups.size());
  for (const auto& ids : groups) {
    try {
      workers.emplace_back(runGroup, std::cref(ids));
    } catch (const std::system_error& error) {
      // Out of threads: this group still has to produce its results for the wait to end.
      engine::LogWarning("SimDriver: could not start a thread ({}); running a group here", error.what());
      runGroup(ids);
    }
  }

  {
    std::unique_lock lock(resultsMutex_);
    while (true) {
      const int done = static_cast<int>(results_.size());
      if (config.onProgress) {
        lock.unlock();
        config.onProgress(done, config.runsCount);
        lock.lock();
      }
      if (done >= config.runsCount) break;
      resultsChanged_.wait_for(lock, kPollInterval);
    }
  }
  for (std::thread& worker : workers) worker.join();

  const float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - startTime).count();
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

}  // namespace varnok
