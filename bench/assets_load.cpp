// Loading and validating the whole default content, as the game does at start-up.
#include <benchmark/benchmark.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"

namespace {

void BM_LoadAndValidateDefaultContent(benchmark::State& state) {
  // Log level and type registration are set up once, outside the timed loop.
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  varnok::RegisterGameTypes();
  size_t assets = 0;
  for (auto _ : state) {
    // A new database in each iteration makes every pass a full load; its destruction is timed too.
    engine::AssetDatabase db;
    db.LoadDirectory(VARNOK_ASSETS_DIR);
    auto errors = engine::ValidateTemplates(db);
    // Either a load error or a template error marks the run as failed.
    if (!db.Ok() || !errors.empty()) state.SkipWithError("the default content is invalid");
    assets = db.Paths().size();
    benchmark::DoNotOptimize(errors);
  }
  state.counters["assets"] = static_cast<double>(assets);
}
BENCHMARK(BM_LoadAndValidateDefaultContent)->Unit(benchmark::kMillisecond);

}  // namespace
