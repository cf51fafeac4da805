// varnok-sim: the balancing simulator from the command line. Loads the simulator scene
// (the level, hero, runs, step rate, threads, base stats, start upgrades and preferred
// perks are its SimMain fields), lets each be overridden, runs the same driver as the
// in-game tool and prints its report, followed by how hard the battles pressed the hero.
// The player's saved progress is read (the level's conditional perks look at it) but
// never written.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/templates/Template.h"
#include "game/GameApp.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelsConfig.h"
#include "game/core/GameSettings.h"
#include "game/sim/SimReport.h"
#include "game/sim/SimOverrides.h"
#include "game/ui/sim/SimMain.h"

namespace {

// The level template named `wanted` ("Level_03") or standing at that index of the play
// order ("3"); null when there is none.
engine::TemplateRef FindLevelTemplate(const varnok::GameSettings& settings, const std::string& wanted) {
  if (!settings.LevelsConfig) return {};
  const auto& templates = settings.LevelsConfig->LevelTemplates;
  if (!wanted.empty() && wanted.find_first_not_of("0123456789") == std::string::npos) {
    // An index too large for any number is as much no level as one past the list.
    size_t index = 0;
    const auto [end, error] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
    const bool inList = error == std::errc() && end == wanted.data() + wanted.size() && index < templates.size();
    return inList ? templates[index] : engine::TemplateRef{};
  }
  for (const auto& level : templates)
    if (level && level->json.value("name", std::string()) == wanted) return level;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"varnok-sim: replays a level many times and reports wins, losses and when the losses happened"};
  std::string assetsDir = VARNOK_ASSETS_DIR;
  std::string dataDir;
  std::string scenePath = "scenes/simulator";
  std::optional<std::string> level;
  std::optional<int> hero, runs, threads, seed;
  std::optional<float> fps;
  std::vector<std::string> upgrades;
  std::vector<std::string> heroStats;
  cli.add_option("--assets", assetsDir, "The configuration asset folder")->check(CLI::ExistingDirectory);
  cli.add_option("--data-dir", dataDir, "Where saved progress is read from (default: the user's data directory)");
  cli.add_option("--scene", scenePath, "The simulator scene asset");
  cli.add_option("--level", level, "The level to replay: its template name (Level_03) or its index in the play order");
  constexpr int kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();
  cli.add_option("--hero", hero, "The hero's index in the hero list")->check(varnok::app::WholeNumber(0, kIntMax));
  cli.add_option("--runs", runs, "Number of battles")->check(varnok::app::WholeNumber(0, kIntMax));
  cli.add_option("--threads", threads, "0: a thread per battle, -1: one thread, n: battle i on thread i mod n")
      ->check(varnok::app::WholeNumber(kIntMin, kIntMax));
  // Its upper bound depends on the level and is checked when the battles are prepared.
  cli.add_option("--fps", fps, "Simulation steps per battle second")
      ->check(varnok::app::PositiveNumber("steps per second"));
  cli.add_option("--seed", seed, "Derive every battle's seed from this and its id, so a run repeats")
      ->check(varnok::app::WholeNumber(kIntMin, kIntMax));
  cli.add_option("--upgrade", upgrades,
                 "A start upgrade bought in the lobby, STAT=LEVEL or STAT=LEVEL:SHARE (BonusDamage=4:0.6); "
                 "may be given again for other stats");
  cli.add_option("--hero-stat", heroStats,
                 "A base stat of the hero in place of the scene's (what its items give), STAT=VALUE; "
                 "0 takes it away (MaxHp=0)");
  if (const std::optional<int> exitCode = varnok::app::ParseCommandLine(cli, argc, argv)) return *exitCode;

  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  varnok::GameOptions options;
  options.assetsDir = assetsDir;
  options.dataDir = dataDir;
  options.mainScene = scenePath;
  options.readOnlyPrefs = true;
  options.clock = std::make_shared<engine::FakeClock>();
  varnok::GameApp game;
  if (!game.Boot(options)) {
    std::fprintf(stderr, "varnok-sim cannot start:\n%s\n", game.errorReport().c_str());
    return 2;
  }

  auto* sim = game.engine().scene().FindObjectOfType<varnok::SimMain>(true);
  if (sim == nullptr) {
    std::fprintf(stderr, "varnok-sim: the scene \"%s\" has no SimMain\n", scenePath.c_str());
    return 2;
  }

  if (level) {
    const engine::TemplateRef levelTemplate =
        sim->gameSettings ? FindLevelTemplate(*sim->gameSettings, *level) : engine::TemplateRef{};
    if (!levelTemplate) {
      std::fprintf(stderr, "varnok-sim: no level \"%s\" in the level list\n", level->c_str());
      return 2;
    }
    if (varnok::Level* old = sim->level.get()) engine::DestroyImmediate(old->gameObject());
    engine::GameObject* object = engine::Instantiate(*levelTemplate, sim->transform());
    auto* replayed = object != nullptr ? object->GetComponent<varnok::Level>() : nullptr;
    if (replayed == nullptr) {
      std::fprintf(stderr, "varnok-sim: the level \"%s\" could not be built\n", level->c_str());
      return 2;
    }
    sim->level = replayed;
  }
  if (hero) sim->charIndex = *hero;
  if (runs) sim->runsCount = *runs;
  if (threads) sim->threads = *threads;
  if (fps) sim->targetFPS = *fps;
  if (seed) sim->runSeed = *seed;

  try {
    for (const std::string& upgrade : upgrades) varnok::ApplyUpgradeOverride(sim->startUpgrades, upgrade);
    for (const std::string& stat : heroStats) varnok::ApplyHeroStatOverride(sim->_heroStatDatas, stat);
    if (!std::filesystem::exists(game.prefs().FilePath()))
      std::fprintf(stderr, "varnok-sim: no saved progress in %s; the battles read a new game's\n",
                   game.prefs().FilePath().parent_path().c_str());
    const std::string report = sim->RunToEnd();
    std::fputs(report.c_str(), stdout);
    if (!report.empty() && report.back() != '\n') std::fputc('\n', stdout);
    std::fputs(varnok::BuildHeroSummary(sim->results).c_str(), stdout);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "varnok-sim: %s\n", error.what());
    return 2;
  }
  return 0;
}
