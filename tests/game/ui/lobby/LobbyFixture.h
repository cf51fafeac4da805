#pragma once
// The real game booted headless with its screens, played through its buttons: the saved
// game can be set up before the first frame decides between the tutorial battle and the
// lobby, and a running wave can be brought to its end at once (its clock moved to the
// wave's end, its enemies taken off the field) to reach the popups that close it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/GameState.h"
#include "tests/support/GameDriver.h"
#include "tests/support/UIDriver.h"

namespace varnok {
class UIComponent;
}  // namespace varnok

namespace varnok::test {

// Registers every described type the real main scene uses.
void RegisterLobbyTestTypes();

class LobbyFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 16.0f;
  static constexpr const char* kHolder = "Main/Canvas/UIHolder/";

  LobbyFixture();
  ~LobbyFixture() override;

  // Boots the game; no frame has run yet.
  void Boot();
  // Boots with the saved level index `level` (0 is the tutorial), the reveals of the tabs
  // it opened seen, and steps the first frame.
  void BootAt(int level);

  GameState& State();
  GameManager& Gm();
  BattleSessionState& Battle();
  double WalletMeta();

  void Step(int frames = 1) { driver->Step(kFrame, frames); }
  void StepSeconds(float seconds) { driver->StepSeconds(seconds, kFrame); }
  // Steps until `done` holds or `seconds` of real time have passed; whether it held.
  bool StepUntil(const std::function<bool()>& done, float seconds);
  // The same while playing the battle as a player who takes the first card of every perk
  // offer and starts the next wave as soon as the wave-cleared popup lets them.
  bool PlayUntil(const std::function<bool()>& done, float seconds);

  // A registered screen by type name; null when none.
  UIComponent* Screen(const std::string& type);
  bool Visible(const std::string& type);
  // The whole path of a node of a screen: "LobbyUI", "Pages/Content/Battle" ...
  static std::string PathOf(const std::string& screen, const std::string& node);
  std::string TextOf(const std::string& screen, const std::string& node);
  bool Shown(const std::string& screen, const std::string& node);
  // Whether a player's press would reach the node's button now.
  bool Pressable(const std::string& screen, const std::string& node);
  // Presses like a player; the test fails with the reason when the press cannot happen.
  ::testing::AssertionResult Press(const std::string& screen, const std::string& node);
  // A node's rect on the canvas (canvas units, scales included); empty when there is none.
  engine::DrawRect RectOf(const std::string& screen, const std::string& node);
  // The paths of the switched-on nodes below `node` whose rects reach outside its own.
  std::vector<std::string> Overflowing(const std::string& screen, const std::string& node);

  // The saved game as the disk holds it now; empty before the first write.
  nlohmann::json SavedOnDisk();

  // From the lobby: presses the battle button and lets the battle start.
  void StartBattleFromLobby();
  // Brings the running wave to its end: the clock to the wave's end, every enemy (the
  // boss too, counted as killed) off the field, until the level leaves its fighting states.
  void EndCurrentWave();
  // Jumps the running battle to its last wave.
  void SkipToLastWave();

  // What Boot creates the game with (the tutorial's tests turn the tutorial on).
  DriverOptions driverOptions;
  std::unique_ptr<GameDriver> driver;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace varnok::test
