#pragma once
// The game as a test plays it: booted headless from the real assets into a temporary data
// directory, on a fake clock and calendar, stepped frame by frame.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "game/GameApp.h"
#include "tests/support/TempDir.h"

namespace varnok::test {

struct DriverOptions {
  uint32_t seed = 12345;
  std::filesystem::path assetsDir = VARNOK_ASSETS_DIR;
  // Reuse a data directory (to test what survives a restart); a fresh one when empty.
  std::filesystem::path dataDir;
  // Off, the save counts the tutorial as skipped, as a player who skipped it plays: its
  // steps neither pause the first battle nor hold a press behind their backdrop. Tests of
  // the tutorial turn it on.
  bool tutorial = false;
  // The scene the game opens.
  std::string mainScene = "scenes/main";
  // On, the subscriber's daily reward of the fake calendar's first day counts as paid
  // (unless the save records a day already), so its popup does not cover the lobby of a test
  // that is not about it. Tests of the daily reward turn it off.
  bool dailyRewardPaid = true;
};

// Forgets what a booted game leaves in process-wide holders (the saved tree, the wallet, the
// settings, the installed screens, the time scale), so the next test starts as a new process
// would. For a fixture's set-up and tear-down, with no game running.
void ResetGameGlobals();

class GameDriver {
 public:
  explicit GameDriver(DriverOptions options = {});
  ~GameDriver();

  bool booted() const { return booted_; }
  GameApp& game() { return *game_; }
  engine::Engine& engine() { return game_->engine(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  engine::FakeCalendar& calendar() { return *calendar_; }

  void Step(float dt = 1.0f / 60.0f, int frames = 1);
  // Steps frames of `dt` until `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
  void SetTimeScale(float scale);

  // Marks the reveal of every lobby tab the saved level has opened as seen, as in the save
  // of a player who reached that level by playing; run before the first frame.
  void SeeOpenTabReveals();

  // An active object by path from a root ("Main(Clone)/Canvas/...") or by name.
  engine::GameObject* Find(const std::string& path) const;

 private:
  std::unique_ptr<TempDir> ownDir_;
  std::filesystem::path dataDir_;
  std::shared_ptr<engine::FakeClock> clock_;
  std::shared_ptr<engine::FakeCalendar> calendar_;
  std::unique_ptr<GameApp> game_;
  bool booted_ = false;
};

}  // namespace varnok::test
