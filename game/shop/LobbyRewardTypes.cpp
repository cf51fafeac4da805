/*
 * Pairs the members of the lobby's reward components with the names templates use for them, and
 * gives the lobby a function for the subscriber's daily check. RegisterLobbyRewardTypes runs the
 * two grouped helpers, then describes the battle summary and the table types. Base types from this
 * group are described before the types that name them.
 */
#include "game/shop/LobbyRewardTypes.h"

#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "game/shop/levelreward/LevelReward_Chest.h"
#include "game/shop/levelreward/RewardLine.h"
#include "game/shop/subscribe/SubscribeManager.h"
#include "game/shop/summary/RoundFinish.h"
#include "game/ui/lobby/LobbyServices.h"
#include "game/shop/table/GoogleTable.h"

namespace varnok {

using engine::Describe;

namespace {

void DescribeRewardLine() {
  Describe<LevelReward_Chest>("LevelReward_Chest")
      .Base<engine::Component>()
      .Field("lockGO", &LevelReward_Chest::lockGO)
      .Field("readyGO", &LevelReward_Chest::readyGO)
      .Field("openGO", &LevelReward_Chest::openGO)
      .Field("title", &LevelReward_Chest::title)
      .Field("takeButton", &LevelReward_Chest::takeButton);
  // The chest template is the one reference a reward line must be given; the other fields may be
  // left out.
  Describe<RewardLine>("RewardLine")
      .Base<engine::Component>()
      .Field("content", &RewardLine::content)
      .Field("pointTemplate", &RewardLine::pointTemplate)
      .Field("chestTemplate", &RewardLine::chestTemplate).Required()
      .Field("sRect", &RewardLine::sRect);
}

void DescribeSubscriber() {
  Describe<SubscribeReward>("SubscribeReward").Field("reward", &SubscribeReward::reward);
  // A limit of at least 1 rules out a zero or negative number of missed days.
  Describe<SubscribeManager>("SubscribeManager")
      .Base<engine::Component>()
      .Field("dailyReward", &SubscribeManager::dailyReward)
      .Field("maxMissedDays", &SubscribeManager::maxMissedDays).Min(1);
  // Every time the lobby is shown.
  LobbyServices::Current().CheckSubscription = [] {
    // Looked up at each call, so a lobby without a manager just skips the check.
    if (SubscribeManager* manager = SubscribeManager::Instance()) manager->Check();
  };
}

}  // namespace

void RegisterLobbyRewardTypes() {
  DescribeRewardLine();
  DescribeSubscriber();
  Describe<RoundFinish>("RoundFinish")
      .Base<UIComponent>()
      .Field("_closeButton", &RoundFinish::_closeButton)
      .Field("adsButton", &RoundFinish::adsButton)
      .Field("_holder", &RoundFinish::_holder)
      .Field("iconTemplate", &RoundFinish::iconTemplate);
  // The floor of 0.05 rules out a zero or negative timeout.
  Describe<GoogleTable>("GoogleTable")
      .Base<engine::Component>()
      .Field("url", &GoogleTable::url)
      .Field("timeoutSeconds", &GoogleTable::timeoutSeconds).Min(0.05);
  // Adds no fields of its own; `url` and `timeoutSeconds` come with the base.
  Describe<Shop_Table_MetaForHard>("Shop_Table_MetaForHard").Base<GoogleTable>();
}

}  // namespace varnok
