// Writing and reading a large saved game: 1,000 items and 50 upgrade records. A save runs at
// every autosave moment (focus loss, pause, quit) and must not stall the frame; both
// directions should stay well under 10 ms.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameStateJson.h"
#include "game/core/GameStateManager.h"
#include "game/core/SaveManager.h"

namespace {

namespace fs = std::filesystem;
using namespace varnok;

GameState LargeState() {
  GameState s;
  for (int i = 0; i < 50; ++i) s.StaticUpgradesState.GetOrCreateState(fmt::format("upgrade_{}", i)) = {i, i % 2 == 0};
  for (const char* id : {"Core", "Meta", "KeySilver", "KeyGold", "KeyPart", "TokenWeapon", "TokenArmor"})
    s.PlayerState.CurrenciesState.CurrencyDictionary[id] = 1234.5;
  for (int i = 0; i < 1000; ++i) {
    auto item = std::make_shared<ItemState>();
    item->Guid = fmt::format("item_kind_{}", i % 60);
    item->IsEquip = i < 6;
    item->IsNew = i % 7 == 0;
    item->UpgradeLevel = i % 25;
    item->Rarity = i % 3 == 0 ? "Rare" : "Common";
    s.PlayerState.ItemStates.push_back(std::move(item));
  }
  s.ShopState.LastChestSuperAD = 639'028'224'000'000'000;
  return s;
}

// A preferences store in a directory of its own, removed afterwards.
struct TempStore {
  TempStore() : dir(fs::temp_directory_path() / fmt::format("varnok-bench-save-{}", ::getpid())), prefs(dir) {
    prefs.Load();
    SaveManager::SetStore(&prefs);
  }
  ~TempStore() {
    SaveManager::SetStore(nullptr);
    fs::remove_all(dir);
  }
  fs::path dir;
  engine::Preferences prefs;
};

// Serialise, store and flush to disk (temp file, fsync, rename), as every autosave does.
void BM_SaveLargeGame(benchmark::State& state) {
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  TempStore store;
  const GameState game = LargeState();
  for (auto _ : state) {
    if (!SaveManager::Save(game, SaveManager::GameStateSaveKey)) state.SkipWithError("the save failed");
  }
  state.counters["bytes"] = static_cast<double>(store.prefs.GetString(std::string(SaveManager::GameStateSaveKey)).size());
}
BENCHMARK(BM_SaveLargeGame)->Unit(benchmark::kMillisecond);

// The serialisation alone, without the disk.
void BM_SerializeLargeGame(benchmark::State& state) {
  const GameState game = LargeState();
  for (auto _ : state) benchmark::DoNotOptimize(SerializeGameState(game));
}
BENCHMARK(BM_SerializeLargeGame)->Unit(benchmark::kMillisecond);

// The first read at start-up: the preferences file from disk, then the tree from its text.
void BM_LoadLargeGame(benchmark::State& state) {
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  TempStore store;
  SaveManager::Save(LargeState(), SaveManager::GameStateSaveKey);
  for (auto _ : state) {
    store.prefs.Load();
    std::unique_ptr<GameState> game = GameStateManager::LoadGameState();
    if (game->PlayerState.ItemStates.size() != 1000) state.SkipWithError("the load lost items");
    benchmark::DoNotOptimize(game);
  }
}
BENCHMARK(BM_LoadLargeGame)->Unit(benchmark::kMillisecond);

}  // namespace
