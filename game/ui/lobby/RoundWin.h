#pragma once
// The popup after a won level. Opening it pays the battle's Meta into the player's wallet
// (the battle's Core stays behind), once per battle. The loot counts up, the advert button
// offers half of the loot again ("endRound"), and after a pause a tap anywhere goes back
// to the lobby.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace varnok {

class AdsMultiplierImage;
class BattleSession;
class LevelProgressBarUI;

class RoundWin : public UIComponent {
 public:
  static constexpr float kCountTime = 0.7f;     // seconds of the loot count-up
  static constexpr float kAdsCountTime = 1.0f;  // and of the advert's half on top

  engine::Ref<engine::GameObject> _lootGO;
  engine::Ref<engine::Text> _lootText;
  engine::Ref<engine::Image> levelIcon;
  engine::Ref<engine::Text> levelName;
  engine::Ref<engine::GameObject> tapGO;  // the tap-to-continue prompt; a button over the popup
  engine::Ref<AdsMultiplierImage> _adsMultiplierImage;
  engine::Ref<engine::Text> killedText;
  engine::Ref<engine::Button> adsButton;
  float tapDelay3 = 2;  // seconds before the tap prompt
  engine::Ref<LevelProgressBarUI> _progressBarUI;
  engine::Ref<engine::Text> _waveText;
  bool tapPressed = false;

  static std::string GetLootTextString(int value);

  void Show() override;
  void OnButton_Ads();
  void OnPressTap() { tapPressed = true; }

  bool IsPopup() const override { return true; }
  void Prepare() override;

 protected:
  void Update() override;

 private:
  engine::Routine ShowCrt(int meta);
  engine::Routine AdsRewardCrt(int meta);
  void SetAdsShown(bool shown);

  std::weak_ptr<BattleSession> paid_;
  bool adsOffered_ = false;
  bool adsWatched_ = false;
};

}  // namespace varnok
