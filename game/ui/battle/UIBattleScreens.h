#pragma once
// What the game flow asks of the screens, answered by the registered screens: the battle
// screens, the perk choice, the banners, the boss bar, the wave-won popup's progress bar
// and the fly texts. The lobby and the battle's end popups are reached by their names, and
// a missing one is logged by the registry; without the wave-won popup the level still
// moves on to its next wave.
//
// The flow's screens seam is installed by BattleScreensInstaller, a component of the main
// canvas, when the canvas wakes. Outside a battle every screen change leaves the time
// scale at 1, whichever screen changed.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/battle/flow/BattleScreens.h"

namespace varnok {

class Ingame;
class PerkChangeUI;

class UIBattleScreens : public BattleScreens {
 public:
  void ShowBattleScreen(bool trial) override;
  void HideBattleScreens() override;
  void ShowLobby() override;
  void TryShowActiveOffer() override;

  bool IsAnyPopupVisible() override;
  bool IsPerkChoiceVisible() override;

  void ShowPerkChoice(const std::vector<std::shared_ptr<APerk>>& perks) override;
  void ShowPause() override;
  void ShowRoundWin() override;
  void ShowRoundLose() override;
  void ShowWaveWin() override;

  engine::Routine StartWaveBanner() override;
  engine::Routine EndWaveBanner() override;
  void RebuildProgressBar() override;

  void ShowBoss(Unit& boss) override;
  void ClearBoss() override;
  bool HasUpgradePanel() override;

  void WaveText(std::string_view currency, const std::string& text, float scale, float lifeTime) override;
  void WorldText(engine::Vector3 position, const std::string& text, engine::Color color) override;
  void FreeUpgradeText(UpgradeGroup group, const std::string& text) override;

  // The battle screen on show, else the first registered one; null without any.
  static Ingame* BattleScreen();
  static PerkChangeUI* PerkChoice();

 private:
  engine::ScopedSubscription flyTexts_;  // the running battle's damage and heal numbers
};

// Installs UIBattleScreens as the flow's screens when it wakes and takes it back when it
// goes; keeps the time scale at 1 after every screen change outside a battle.
class BattleScreensInstaller : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<UIBattleScreens> screens_;
  engine::ScopedSubscription uiChange_;
};

}  // namespace varnok
