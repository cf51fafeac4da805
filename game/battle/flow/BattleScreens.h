#pragma once
// What the game flow asks of the screens: the lobby and battle screens, the end and
// perk-choice popups, the wave banners, the progress bar, the boss bar and the fly texts.
// The screens install their implementation at start-up; until a screen exists, its
// request here logs that it is not built (once per screen) and returns at once, so every
// battle routine still runs to its end.
//
// The stand-in for the wave-cleared popup moves the level on to the next wave itself, as
// the popup's button would: without it a headless battle could never pass its first wave.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace varnok {

class APerk;
class Unit;

// The three groups of in-battle stat upgrades.
enum class UpgradeGroup { Attack, Defense, Economy };

class BattleScreens {
 public:
  virtual ~BattleScreens() = default;

  // The screens the flow talks to; the stand-ins until an implementation is installed.
  static BattleScreens& Current();
  // Installs `screens` (null restores the stand-ins).
  static void Install(std::shared_ptr<BattleScreens> screens);

  // Ingame, or IngameTrial for a hero trial.
  virtual void ShowBattleScreen(bool trial);
  virtual void HideBattleScreens();
  virtual void ShowLobby();
  // The active limited-time offer, shown when the lobby opens at start-up.
  virtual void TryShowActiveOffer();

  virtual bool IsAnyPopupVisible() { return false; }
  virtual bool IsPerkChoiceVisible() { return false; }

  virtual void ShowPerkChoice(const std::vector<std::shared_ptr<APerk>>& perks);
  virtual void ShowPause();
  virtual void ShowRoundWin();
  virtual void ShowRoundLose();
  // The stand-in moves the level to its next wave.
  virtual void ShowWaveWin();

  // Banner routines; they end when the banner has gone.
  virtual engine::Routine StartWaveBanner();
  virtual engine::Routine EndWaveBanner();
  // Rebuilds the wave-cleared popup's progress bar for the running level at once.
  virtual void RebuildProgressBar();

  virtual void ShowBoss(Unit& boss);
  virtual void ClearBoss();
  // Whether the battle screen has its stat upgrade panel (free upgrades need it).
  virtual bool HasUpgradePanel() { return false; }

  // Fly texts: a wave pay-out at the Core or Meta counter, a text over a world point, and
  // a free upgrade's notice at its group's holder.
  virtual void WaveText(std::string_view /*currency*/, const std::string& /*text*/, float /*scale*/,
                        float /*lifeTime*/) {}
  virtual void WorldText(engine::Vector3 /*position*/, const std::string& /*text*/, engine::Color /*color*/) {}
  virtual void FreeUpgradeText(UpgradeGroup /*group*/, const std::string& /*text*/) {}

 protected:
  // Logs "screen <name> not built" the first time it is asked for.
  static void NotBuilt(std::string_view screen);
};

}  // namespace varnok
