#pragma once
// How the battle screens hand rewards out: the reward popup that shows a list and calls
// back when the player takes it, a reward's display text, and granting it. The shop's
// reward popup and reward records install theirs; until then the list is taken at once, a
// currency reads "<sprite index=N>count", and a currency granted during a battle goes to
// the battle's Core.
#include <functional>
#include <string>
#include <vector>

#include "game/battle/flow/TRewardData.h"

namespace varnok {

struct BattleRewards {
  using PopupFn = std::function<void(const std::vector<TRewardData>& rewards, std::function<void()> onTake)>;
  using TextFn = std::function<std::string(const TRewardData&)>;
  using ApplyFn = std::function<void(const TRewardData&)>;

  PopupFn ShowRewardPopup;
  TextFn RewardText;
  ApplyFn ApplyReward;

  static BattleRewards& Current();

  // Through the installed part, or the stand-in.
  static void Show(const std::vector<TRewardData>& rewards, std::function<void()> onTake);
  static std::string Text(const TRewardData& reward);
  static void Apply(const TRewardData& reward);
};

}  // namespace varnok
