#pragma once
// The waves of the running level as a row of icons on a bar, inside the wave-won,
// level-won and level-lost popups: won waves carry the win picture and colour, the wave
// being fought is marked, the rest show their own picture. Two fills run under the row,
// one to the last won wave and one to the wave in progress. Every animation and wait runs
// on real time, so the bar plays while the battle behind the popup stands at time scale 0.
//
// A level of one wave has no span between icons: its fills count that one wave as the
// whole bar (empty before it is won, full after).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/templates/Template.h"

namespace engine {
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace varnok {

class LevelProgressItemUI;

class LevelProgressBarUI : public engine::Component {
 public:
  float _startAnimDelay = 0.5f;
  engine::Ref<engine::Image> _completeFillImage;
  engine::Ref<engine::Image> _nextFillImage;
  float moveTime = 1;
  int minScaleWaveCount = 12;
  int maxScaleWaveCount = 15;
  float minProgressBarScale = 0.8f;
  engine::Color winColor = engine::Color::white();
  engine::Color nextColor = engine::Color::white();
  engine::TemplateRef itemTemplate;  // carries LevelProgressItemUI
  engine::Ref<engine::RectTransform> itemParent;
  std::shared_ptr<engine::Sprite> _loseTexture;

  // Rebuilds the row for the current level; `isForce` also gives it the won look at once.
  void SetContent(bool isForce);
  // The wave-won popup's animation of the wave just won.
  engine::Routine UpdateViewCrt();
  // The level-won (true) and level-lost (false) popups' animation.
  engine::Routine UpdateFinishViewCrt(bool isWin);

  // The battle's won waves (W), the last won wave's index (W - 1), W = 1.
  int CurrentWaveWins() const;
  int CompleteWaveIndex() const { return CurrentWaveWins() - 1; }
  bool IsFirstWave() const { return CurrentWaveWins() == 1; }
  // Item W - 1 while 0 < W <= item count; item W while W < item count.
  LevelProgressItemUI* TryGetCompletedItem() const;
  LevelProgressItemUI* TryGetNextItem() const;

  const std::vector<engine::Ref<LevelProgressItemUI>>& Items() const { return items; }
  int MaxWaveCount() const { return maxWaveCount; }
  // The divisor of the fill fractions: the span between the first and the last icon, in
  // waves, at least 1.
  int FillSpan() const;
  // Local x of icon `index` along the row, from the row's centre.
  float ItemX(int index) const;

 private:
  void ClearItems();
  void ApplyForceView();
  void ScaleRow();
  void PendingLook(LevelProgressItemUI& item, bool stopBounce);
  engine::Routine UpdateProgressBarCrt(engine::Ref<engine::Image> fill, float value, float max, float time);
  engine::Routine FirstWaveCrt(int complete, int next, int max, float time);
  engine::Routine OtherWaveCrt(int complete, int next, int max, float time);
  engine::Routine ScaleDownCrt(engine::Ref<LevelProgressItemUI> item);
  engine::Routine ScaleUpAndBounceCrt(engine::Ref<LevelProgressItemUI> item);
  static void SetFill(engine::Image* fill, float value);

  std::vector<engine::Ref<LevelProgressItemUI>> items;
  int maxWaveCount = 0;
};

}  // namespace varnok
