#pragma once
// The balancing tool in the game: replays one level many times with the same hero, base
// stats, start upgrades and perk preferences, spreads the battles over worker threads,
// shows the progress on a text line and writes one report to the log. The command line
// (varnok-sim) drives the same component without a window.
//
// Everything that reads scene objects or object templates (the simulated level, the perk
// extra data, the level's conditional perks) is built here on the main thread before any
// worker starts; the battles then share it read-only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/Stats.h"
#include "game/sim/SimDriver.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace varnok {

class APerk;
class GameSettings;
class Level;
class UpgradesConfig;

// What one simulation reads, built on the main thread and kept until its report.
struct SimPlan {
  SimLevel level;
  SimRunConfig config;
  std::shared_ptr<const UpgradesConfig> upgrades;  // keeps the upgrade rows alive
};

class SimMain : public engine::Component {
 public:
  engine::Ref<Level> level;  // its object name selects the level information
  int charIndex = 0;         // into the settings' CharacterInfos.infos
  int runsCount = 1;
  float targetFPS = 60;
  // 0: a thread per battle; -1: one thread for all; otherwise battle i on thread i mod n.
  int threads = 8;
  std::vector<StatData> _heroStatDatas;
  std::vector<SimUpgrades> startUpgrades;
  std::vector<std::shared_ptr<APerk>> prefferedPerks;
  std::shared_ptr<GameSettings> gameSettings;
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::Text> text;
  // Shown while no simulation runs, beside the start button (closes the tool in the game).
  engine::Ref<engine::GameObject> closeButton;
  std::vector<SimResult> results;

  // Not part of the scene: a run seed from which every battle's seed is derived, so a run
  // can be repeated. Empty: every battle seeds from the cryptographic source.
  std::optional<int> runSeed;

  // Starts a simulation and returns at once; the report comes on a later frame. Errors
  // before the threads start are logged and leave the button hidden.
  void StartSim();
  bool Running() const { return driver_.Busy(); }
  const std::string& LastReport() const { return lastReport_; }

  // What StartSim prepares; throws std::runtime_error naming what is wrong.
  std::unique_ptr<SimPlan> Prepare();
  // The whole simulation on this thread (the command line): the results are kept in
  // `results`, the report returned.
  std::string RunToEnd();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitResults();
  engine::Routine DebugCrt();
  void SetIdle(bool idle);

  SimDriver driver_;
  std::unique_ptr<SimPlan> plan_;
  std::string lastReport_;
};

// A scene component that only names a level (kept for scenes that list one).
class SimulatorUI : public engine::Component {
 public:
  engine::Ref<Level> level;
};

void RegisterSimTypes();

}  // namespace varnok
