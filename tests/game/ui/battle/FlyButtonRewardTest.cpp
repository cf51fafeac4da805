// The reward bubble of the shipped levels, played as a player meets it: it comes out during
// the battle, a press plays the advert, and the reward popup's claim pays what it showed.
#include <gtest/gtest.h>

#include "game/battle/BattleSession.h"
#include "game/battle/flow/Level.h"
#include "game/core/CurrencyHolder.h"
#include "game/services/AdsController.h"
#include "game/services/FakeAdvertisingService.h"
#include "game/services/ServicePlatform.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/battle/Ingame_FlyButton.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {
namespace {

class FlyButtonRewardTest : public LobbyFixture {};

TEST_F(FlyButtonRewardTest, TheShippedBubblePaysItsRewardAfterTheAdvert) {
  BootAt(1);
  StartBattleFromLobby();
  const Ingame_FlyButton* fly = UIMain::main()->Get<Ingame>()->flyButton.get();
  ASSERT_NE(fly, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return fly->Active() && AdsController::IsRewardedVideoReady(); }, 90))
      << "no bubble came out";
  const TRewardData offer = Gm().Level->FlyButtonDatas().front().reward;
  ASSERT_GT(offer.count, 0);

  auto ads = std::dynamic_pointer_cast<FakeAdvertisingService>(ServicePlatform::Get().advertising());
  ASSERT_NE(ads, nullptr);
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed, 0.5f, 0.2f});
  ASSERT_TRUE(Press("Ingame", "FlyArea/FlyButton"));
  // The pause popup holds the battle from the press on, so nothing else pays meanwhile.
  const int core = Gm().CoreCurrency();
  const double battleCore = Gm().Session->CurrencyHolder().GetValue("Core");
  ASSERT_TRUE(StepUntil([&] { return Pressable("RewardUI", "Panel/Claim"); }, 5)) << "no reward popup";
  EXPECT_FALSE(fly->Active());
  ASSERT_TRUE(Press("RewardUI", "Panel/Claim"));
  Step(12);

  EXPECT_EQ(Gm().CoreCurrency(), core + offer.count);
  EXPECT_EQ(Gm().Session->CurrencyHolder().GetValue("Core"), battleCore + offer.count);
  EXPECT_FALSE(log->Contains("not implemented", engine::LogLevel::Error));
  ASSERT_TRUE(Press("PauseUI", "Panel/Continue"));
}

}  // namespace
}  // namespace varnok::test
