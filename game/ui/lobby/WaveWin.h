#pragma once
// The popup after a won wave: which wave was cleared, the battle's Meta so far and the
// wave's kills. Its next-wave button responds after a short pause and moves the level on
// to the next wave once, however often it is pressed while the popup closes; the game-flow
// manager's wave routine goes on when the popup is gone.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class LevelProgressBarUI;

class WaveWin : public UIComponent {
 public:
  engine::Ref<engine::Text> _waveText;
  std::string _waveTextFormat = "Wave {0} Cleared";
  engine::Ref<LevelProgressBarUI> _levelProgressBarUI;
  engine::Ref<engine::Text> _lootText;
  engine::Ref<engine::Text> _killedEnemyText;
  engine::Ref<engine::Button> _nextWaveButton;

  void Show() override;
  void OnStartNextWave();

  bool IsPopup() const override { return true; }
  void Prepare() override;

 private:
  engine::Routine ShowCrt();
  void SetButtonResponds(bool responds);

  engine::RoutineHandle showCrt_;
  bool waitingForNextWave_ = false;
};

}  // namespace varnok
