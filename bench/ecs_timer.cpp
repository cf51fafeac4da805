// The cost of the world's timer system per entity: 100,000 entities each with a lifetime and
// a timer that never run out, counted down once per run, so changes to the ECS (filters,
// pools, iteration) can be compared between commits.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/log/Log.h"
#include "game/core/ecs/EcsComponents.h"
#include "game/core/ecs/TimerSystem.h"

namespace {

void BM_TimerSystem(benchmark::State& state) {
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  engine::Engine eng(engine::EngineOptions{std::make_shared<engine::FakeClock>(), std::make_shared<engine::FakeCalendar>()});
  eng.Step(1.0f / 60);  // a frame time for the system to count with
  engine::ecs::EcsWorld world;
  engine::ecs::EcsSystems systems(world);
  systems.Add<varnok::TimerSystem>();
  systems.Inject().Init();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    const int e = world.NewEntity();
    world.GetPool<varnok::LifeTime>().Add(e).value = 1e9f;
    world.GetPool<varnok::Timer>().Add(e).value = 1e9f;
  }
  for (auto _ : state) systems.Run();
  benchmark::DoNotOptimize(world.GetPool<varnok::Timer>().Get(0).value);
  // Seconds per entity (both of its countdowns), printed with an SI prefix.
  state.counters["per_entity"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TimerSystem)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
