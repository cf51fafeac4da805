#pragma once
// The banners that slide across the battle screen: the start-of-wave banner with the wave
// number, the end-of-wave banner, and the boss warning shortly before a boss is due. A
// banner slides in from the right, holds and slides out to the left, all on real time, so
// banners run while a popup holds the battle at time scale 0; they run out of sight then,
// since a banner read through a popup that is fading in looks laid over it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace varnok {

class IngamePanels : public engine::Component {
 public:
  static constexpr float kSlide = 1000;     // canvas units a banner travels in and out
  static constexpr float kSlideTime = 0.25f;  // real seconds of each slide
  static constexpr float kHoldTime = 1.5f;    // real seconds it holds in place

  engine::Ref<engine::GameObject> _startWavePanelGO;
  engine::Ref<engine::Text> _startWaveText;
  std::string _startWaveFormat = "Wave {0}";  // {0}: the wave about to start, from 1
  engine::Ref<engine::GameObject> _endWavePanelGO;
  float _bossWarningTimer = 2;  // seconds of battle time before a boss the warning may start
  engine::Ref<engine::GameObject> _bossWarning;

  engine::GameObject* EndWavePanelGO() const { return _endWavePanelGO.get(); }

  // The wave number (won waves + 1) on the start banner, then its motion; ends when the
  // banner has gone. The caller hosts it.
  engine::Routine ShowStartWavePanelCrt();
  // The banner motion on any object, then `onEnd` if given. A banner stopped half-way is
  // put back and switched off all the same.
  engine::Routine AnimatePanelCrt(engine::Ref<engine::GameObject> panel, std::function<void()> onEnd);

  // Forgets the bosses already warned of (every battle start).
  void Clear();
  bool IsBossWarningRunning() const { return bossWarningCrt_.running(); }
  // Boss records (indices into the level's boss spawn records) warned of in this battle.
  const std::vector<size_t>& WarnedBosses() const { return _wasInRangeBossDatas; }

  void Update() override;

 protected:
  void Awake() override;

 private:
  void TryShowBossWarningPanel();
  void HideUnderPopups();

  engine::Ref<engine::CanvasGroup> group_;  // over every banner

  engine::RoutineHandle bossWarningCrt_;
  std::vector<size_t> _wasInRangeBossDatas;
};

}  // namespace varnok
