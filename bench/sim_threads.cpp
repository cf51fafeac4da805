// Throughput of the simulator driver on the default simulator scene: 400 battles of
// level 1 with the battles spread over 8 threads against all of them on one thread.
// The ratio of the two is what a designer gains from the worker threads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/GameApp.h"
#include "game/ui/sim/SimMain.h"

namespace varnok {
namespace {

void SimDriverThroughput(benchmark::State& state) {
  engine::SetConsoleLogLevel(engine::LogLevel::Error);
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "varnok-bench-sim";
  std::filesystem::create_directories(dataDir);
  GameOptions options;
  options.assetsDir = VARNOK_ASSETS_DIR;
  options.dataDir = dataDir;
  options.mainScene = "scenes/simulator";
  options.readOnlyPrefs = true;
  options.clock = std::make_shared<engine::FakeClock>();
  GameApp game;
  if (!game.Boot(options)) {
    state.SkipWithError("the default content is invalid");
    return;
  }
  SimMain* sim = game.engine().scene().FindObjectOfType<SimMain>(true);
  if (sim == nullptr) {
    state.SkipWithError("the simulator scene has no SimMain");
    return;
  }
  sim->runsCount = 400;
  sim->threads = int(state.range(0));
  sim->runSeed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(sim->RunToEnd());
  state.counters["battles/s"] = benchmark::Counter(400.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SimDriverThroughput)->Arg(-1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace varnok
