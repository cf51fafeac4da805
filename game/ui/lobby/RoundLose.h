#pragma once
// The popup after the hero's death. Opening it pays the battle's Meta into the player's
// wallet, once per battle, shows the time survived against the record (which it raises),
// and offers an advert ("endRound") that adds half of the Meta again. Both of its buttons
// go back to the lobby, "Upgrades" on the lobby's upgrades page.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace varnok {

class BattleSession;
class LevelProgressBarUI;

class RoundLose : public UIComponent {
 public:
  static constexpr const char* kTimeFormat = "{0:00}:{1:00}";
  static constexpr float kBadgeDelay = 1.0f;  // seconds of real time
  static constexpr float kBadgeTime = 1.0f;
  static constexpr float kAdsCountTime = 1.0f;

  engine::Ref<engine::Text> killedText;
  engine::Ref<engine::GameObject> timeRecordGO;  // the new-record mark
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> timeRecordText;
  engine::Ref<engine::GameObject> lootGO;
  engine::Ref<engine::Text> lootText;
  engine::Ref<engine::Button> adsButton;
  engine::Ref<engine::CanvasGroup> adsX2Img;
  engine::AnimationCurve adsX2ImgAlpha = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve adsX2ImgScale = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<LevelProgressBarUI> _progressBarUI;
  engine::Ref<engine::Text> _waveText;
  engine::Ref<engine::Button> battleButton;
  engine::Ref<engine::Button> upgradesButton;

  void Show() override;
  void OnButton_Ads();
  void OnButton_Battle() { BackToLobby(); }
  // Back to the lobby, on its upgrades page: the way to spend the loot on a stronger hero.
  void OnButton_Upgrades();

  bool IsPopup() const override { return true; }
  void Prepare() override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine ShowCrt();
  engine::Routine AdsRewardCrt(int meta);
  void SetAdsShown(bool shown);
  // False when the popup is already on its way out.
  bool BackToLobby();
  void ClearBadge();

  std::weak_ptr<BattleSession> paid_;
  bool adsOffered_ = false;
  bool adsWatched_ = false;
  bool leaving_ = false;
};

}  // namespace varnok
