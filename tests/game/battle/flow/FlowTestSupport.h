#pragma once
// Whole battles for the flow tests: the real game booted headless from a copy of the real
// assets (with a few test perks added), screens that play the way a player would, and an
// analytics provider that records the events.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/GameState.h"
#include "game/perks/APerk.h"
#include "game/services/IAnalyticProvider.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TempDir.h"

namespace varnok::test {

// A perk of the tests: counts its applies and removes, and carries the traits the offer
// reads. Every apply and remove is also logged in order in `Journal()`.
class FlowTestPerk : public APerk {
 public:
  // The title, level requirement, group and ultimate flag are the contract's own fields.
  int applied = 0;
  int removed = 0;

  static std::vector<std::string>& Journal();

 protected:
  void OnApply() override;
  void OnRemove() override;
};

// Screens that answer the flow as a player would: the wave-cleared popup's next-wave
// button is pressed at once, a perk offer is held open until `PickPerk`, or taken at once
// (the first card) with `autoPick`. Every request is counted.
class PlayerScreens : public BattleScreens {
 public:
  bool autoPick = true;
  bool perkChoiceOpen = false;
  std::vector<std::vector<std::shared_ptr<APerk>>> offers;
  int roundWin = 0;
  int roundLose = 0;
  int waveWin = 0;
  int lobby = 0;
  int pause = 0;
  int battleScreen = 0;
  int trialScreen = 0;
  int bossShown = 0;
  std::vector<std::string> waveTexts;  // the currency of each wave pay-out text

  void ShowBattleScreen(bool trial) override { ++(trial ? trialScreen : battleScreen); }
  void HideBattleScreens() override {}
  void ShowLobby() override { ++lobby; }
  void TryShowActiveOffer() override {}
  bool IsAnyPopupVisible() override { return perkChoiceOpen; }
  bool IsPerkChoiceVisible() override { return perkChoiceOpen; }
  void ShowPerkChoice(const std::vector<std::shared_ptr<APerk>>& perks) override;
  void ShowPause() override { ++pause; }
  void ShowRoundWin() override { ++roundWin; }
  void ShowRoundLose() override { ++roundLose; }
  void ShowWaveWin() override;
  engine::Routine StartWaveBanner() override;
  engine::Routine EndWaveBanner() override;
  void RebuildProgressBar() override {}
  void ShowBoss(Unit&) override { ++bossShown; }
  void ClearBoss() override {}
  void WaveText(std::string_view currency, const std::string&, float, float) override {
    waveTexts.emplace_back(currency);
  }

  // Takes the card at `index` of the open offer.
  void PickPerk(size_t index = 0);
};

class RecordingAnalytics : public IAnalyticProvider {
 public:
  struct Event {
    std::string name;
    AnalyticsData data;
  };
  std::shared_ptr<std::vector<Event>> events = std::make_shared<std::vector<Event>>();

  void Send(const std::string& eventName, const AnalyticsData& data, int) override {
    events->push_back({eventName, data});
  }
  void SetUserProperty(const std::string&, const AnalyticsValue&) override {}
  void OnApplicationPause(bool) override {}
};

// Registers every described type the real assets use, the test perk included.
void RegisterAllTypes();

// A copy of the battle's part of the real assets with the test perks, made once per
// test binary.
const std::filesystem::path& TestAssetsDir();

class FlowTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.05f;

  void SetUp() override;
  void TearDown() override;

  // Boots the game; nothing has run a frame yet, so the saved game may still be edited
  // before the manager decides between the tutorial battle and the lobby.
  void Boot(uint32_t seed = 12345);
  GameState& State();
  GameManager& Gm();
  BattleSessionState& Battle();
  // Steps frames of kDt until `done` holds or `seconds` of real time have passed;
  // returns whether it held.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  // Number of "name" events, and the last one's data.
  int EventCount(const std::string& name) const;
  const AnalyticsData* LastEvent(const std::string& name) const;
  std::shared_ptr<APerk> Perk(const std::string& path);

  std::unique_ptr<GameDriver> driver;
  std::shared_ptr<PlayerScreens> screens;
  std::shared_ptr<std::vector<RecordingAnalytics::Event>> events;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace varnok::test
