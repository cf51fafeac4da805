#pragma once
// The battle summary popup: it pays the Meta the last battle collected into the player's
// wallet and reveals it as icons, and a rewarded advert ("endRound") pays it once more and
// doubles the icons. A battle is paid once, and doubled once, however often the popup is
// shown for it. The wallet takes Meta only while no level is loaded, so the popup opens
// only after the battle's level is gone (back in the lobby); asked earlier it logs and stays
// shut. Nothing in the game opens it yet.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/TRewardData.h"
#include "game/shop/rewards/LevelRewardPickup_IconFactory.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace varnok {

class BattleSession;

class RoundFinish : public UIComponent {
 public:
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> adsButton;
  engine::Ref<engine::Transform> _holder;
  engine::TemplateRef iconTemplate;  // a LevelRewardPickup_Icon

  void Show() override;
  void OnButton_Ads();
  // Back to the lobby.
  void OnButton_Upgrades();

  const std::vector<TRewardData>& Rewards() const { return _rewards; }
  const LevelRewardPickup_IconFactory::Icons& Icons() const { return _icons; }

  bool IsPopup() const override { return true; }
  void Prepare() override;

 protected:
  void Update() override;

 private:
  engine::Routine RevealCrt();
  engine::Routine AdsRewardCrt();
  void GrantRewards();
  void UpdateAdsButton();
  void SetCloseInteractable(bool on);

  LevelRewardPickup_IconFactory::Icons _icons;
  std::vector<TRewardData> _rewards;
  std::weak_ptr<BattleSession> paid_;
  std::weak_ptr<BattleSession> doubled_;
  bool adsAllowed_ = false;  // the reveal is over and the advert not yet taken
};

}  // namespace varnok
