// Frame dispatch and routine resumption costs of the engine core, per component and per
// resumed routine, so changes to the frame loop can be compared between commits.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += Time::deltaTime(); }
};

struct Waiter : Component {};

std::unique_ptr<Engine> MakeEngine() {
  SetConsoleLogLevel(LogLevel::Warning);
  return std::make_unique<Engine>(EngineOptions{std::make_shared<FakeClock>(), std::make_shared<FakeCalendar>()});
}

// One frame with N active components (each object also carries its transform, which has
// no work of its own but is dispatched like any component).
void BM_FrameDispatch(benchmark::State& state) {
  auto eng = MakeEngine();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) GameObject::Create("Unit")->AddComponent<Spinner>();
  eng->Step(0.016f);
  for (auto _ : state) eng->Step(0.016f);
  // Seconds per component, printed with an SI prefix (n = nanoseconds).
  state.counters["per_component"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

Routine Tick(float period, long* resumed) {
  for (;;) {
    co_await WaitForSeconds(period);
    ++*resumed;
  }
}

// N routines on scaled waits that all end every frame: the cost per resumed routine.
void BM_RoutinesOnScaledWaits(benchmark::State& state) {
  auto eng = MakeEngine();
  const int n = static_cast<int>(state.range(0));
  long resumed = 0;
  auto* host = GameObject::Create("Host")->AddComponent<Waiter>();
  for (int i = 0; i < n; ++i) host->StartRoutine(Tick(0.01f, &resumed));
  eng->Step(0.016f);
  resumed = 0;
  for (auto _ : state) eng->Step(0.016f);
  state.counters["resumed_per_frame"] = static_cast<double>(resumed) / static_cast<double>(state.iterations());
  state.counters["per_resumed"] =
      benchmark::Counter(static_cast<double>(resumed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutinesOnScaledWaits)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
