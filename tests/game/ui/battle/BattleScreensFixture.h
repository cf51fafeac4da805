#pragma once
// The real game booted headless for the battle screens: a copy of the real assets with a
// few test perks (offered by every level and no hero, listed in the settings), the first
// level's waves cut down to one, and a scripted advert service. Frames of 1/16 s, so 8 of
// them are exactly one popup animation.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/GameState.h"
#include "game/perks/APerk.h"
#include "game/services/FakeAdvertisingService.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/battle/PerkChangeUI.h"
#include "game/ui/shell/UIMain.h"
#include "tests/support/GameDriver.h"
#include "tests/support/UIDriver.h"

namespace varnok::test {

class BattleUITestPerk : public APerk {
 public:
  int applied = 0;

 protected:
  void OnApply() override { ++applied; }
  void OnRemove() override {}
};

inline constexpr float kUIFrame = 1.0f / 16.0f;
inline constexpr const char* kIngame = "Main/Canvas/UIHolder/Ingame";
inline constexpr const char* kPerks = "Main/Canvas/UIHolder/PerkChangeUI";

class BattleScreensTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Boots with the saved level index `level` (0: the tutorial battle starts at the first
  // frame; above 0: the lobby, and the battle is started as the lobby's button would).
  // `beforeFirstFrame` edits the freshly loaded saved game before anything reads it.
  void Boot(int level = 0, const std::function<void()>& beforeFirstFrame = nullptr);
  void Step(int frames = 1) { driver->Step(kUIFrame, frames); }
  void StepSeconds(float seconds) { driver->StepSeconds(seconds, kUIFrame); }

  GameManager& Gm() { return *GameManager::Instance(); }
  GameState& State();
  BattleSessionState& Battle();
  Ingame& Screen();
  PerkChangeUI& Choice();
  std::shared_ptr<APerk> Perk(const std::string& name);
  // The cards' titles, in order.
  std::vector<std::string> CardTitles();
  // Presses like a player and expects the press to land.
  void Tap(const std::string& path);

  std::unique_ptr<GameDriver> driver;
  std::shared_ptr<FakeAdvertisingService> ads;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace varnok::test
