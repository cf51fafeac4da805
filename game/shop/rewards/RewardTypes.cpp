/*
 * Connects the reward code to the rest of the game through two tables: the battle screens'
 * callbacks and the type descriptions. RegisterRewardTypes fills the callbacks first, then
 * describes the configuration, the icon and the popups, naming for each the members that data may
 * set.
 */
#include "game/shop/rewards/RewardTypes.h"

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/shop/ShopServices.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"
#include "game/shop/rewards/RewardRecord.h"
#include "game/shop/rewards/RewardConfig.h"
#include "game/shop/rewards/RewardRevealPopup.h"
#include "game/shop/rewards/RewardUI.h"
#include "game/shop/rewards/SubscribeRewardUI.h"
#include "game/ui/battle/BattleRewards.h"

namespace varnok {

using engine::Describe;

namespace {

// The battle screens hand out their rewards (the fly button's) through these.
void InstallBattleRewards() {
  // The callbacks are plain assignments, so registering again replaces them with equal ones. The
  // lambdas capture nothing and therefore depend on no object's lifetime.
  BattleRewards& rewards = BattleRewards::Current();
  rewards.ShowRewardPopup = [](const std::vector<TRewardData>& list, std::function<void()> onTake) {
    ShopServices::ShowRewards(list, std::move(onTake));
  };
  rewards.RewardText = [](const TRewardData& reward) { return RewardText(reward); };
  rewards.ApplyReward = [](const TRewardData& reward) { ApplyReward(reward); };
}

}  // namespace

void RegisterRewardTypes() {
  InstallBattleRewards();
  // The three durations get a lower bound of 0 because they are used as waits and animation
  // lengths; the curve has no bound. The quoted names are the keys in the data, so renaming one
  // cuts off values already stored under it.
  Describe<RewardConfig>("RewardConfig")
      .Field("AnimIconCurve", &RewardConfig::AnimIconCurve)
      .Field("AnimIconDelay", &RewardConfig::AnimIconDelay).Min(0)
      .Field("AnimIconTime", &RewardConfig::AnimIconTime).Min(0)
      .Field("AnimIconWait", &RewardConfig::AnimIconWait).Min(0);
  Describe<LevelRewardPickup_Icon>("LevelRewardPickup_Icon")
      .Base<engine::Component>()
      .Field("value", &LevelRewardPickup_Icon::value)
      .Field("image", &LevelRewardPickup_Icon::image)
      .Field("imageBack", &LevelRewardPickup_Icon::imageBack)
      .Field("back", &LevelRewardPickup_Icon::back)
      .Field("_count", &LevelRewardPickup_Icon::_count);
  // The common fields are described on this base once, and the two popups below refer to it
  // through Base. `onTake` is left out because the opener supplies it at run time.
  Describe<RewardRevealPopup>("RewardRevealPopup")
      .Base<UIComponent>()
      .Field("holder", &RewardRevealPopup::holder)
      .Field("iconTemplate", &RewardRevealPopup::iconTemplate)
      .Field("claimButton", &RewardRevealPopup::claimButton)
      .Field("animCurve", &RewardRevealPopup::animCurve)
      .Field("animDelay", &RewardRevealPopup::animDelay).Min(0)
      .Field("animTime", &RewardRevealPopup::animTime).Min(0)
      .Field("animWait", &RewardRevealPopup::animWait).Min(0);
  Describe<RewardUI>("RewardUI")
      .Base<RewardRevealPopup>()
      .Field("extraButtonHolder", &RewardUI::extraButtonHolder)
      .Field("extraButtonTemplate", &RewardUI::extraButtonTemplate);
  // It adds no field of its own: its `reward` list is filled by Show, not by a template.
  Describe<SubscribeRewardUI>("SubscribeRewardUI").Base<RewardRevealPopup>();
}

}  // namespace varnok
