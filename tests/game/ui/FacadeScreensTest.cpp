// The Facade's shortcuts reach the same services and registered screens the rest of the
// game uses, and read as absent once the screens are gone.
#include <gtest/gtest.h>

#include "game/core/Facade.h"
#include "game/core/PlayerHolder.h"
#include "game/items/UpgradeManager.h"
#include "game/items/ui/ItemInfoUI.h"
#include "game/items/ui/MergeItemsResultUI.h"
#include "game/items/ui/MergeItemsUI.h"
#include "game/shop/offers/OfferWindow.h"
#include "game/ui/battle/PerkChangeUI.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/WaveWin.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/ShowTutorialInfoUI.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {
namespace {

class FacadeTest : public LobbyFixture {};

TEST_F(FacadeTest, ShortcutsReachTheRegisteredScreensAndTheSharedServices) {
  BootAt(1);
  ASSERT_NE(Facade::UI(), nullptr);
  EXPECT_EQ(Facade::UI(), UIMain::main());
  EXPECT_EQ(static_cast<UIComponent*>(Facade::UILobby()), Screen("LobbyUI"));
  EXPECT_TRUE(Visible("LobbyUI"));
  const struct {
    const char* type;
    UIComponent* screen;
  } screens[] = {
      {"WaveWin", Facade::UIWaveWin()},
      {"PerkChangeUI", Facade::UIPerkChange()},
      {"OfferWindow", Facade::OfferUI()},
      {"ShowTutorialInfoUI", Facade::UIShowTutorialInfo()},
      {"ItemInfoUI", Facade::UIItemInfo()},
      {"MergeItemsUI", Facade::UIMergeItems()},
      {"MergeItemsResultUI", Facade::UIMergeItemsResult()},
      {"AllMergeItemsResultUI", Facade::UIAllMergeItemsResult()},
  };
  for (const auto& [type, screen] : screens) {
    EXPECT_NE(screen, nullptr) << type;
    EXPECT_EQ(screen, Screen(type)) << type;
  }
  EXPECT_NE(Facade::UILobby(), nullptr);
  EXPECT_EQ(&Facade::Player(), &PlayerHolder::Instance());
  EXPECT_EQ(&Facade::UM(), &UpgradeManager::Instance());

  // The wallet behind the shortcut is the player's: the lobby's Meta.
  const double meta = WalletMeta();
  Facade::Player().CurrencyHolder().Add("Meta", 5);
  EXPECT_EQ(WalletMeta(), meta + 5);

  driver.reset();
  EXPECT_EQ(Facade::UI(), nullptr);
  EXPECT_EQ(Facade::UILobby(), nullptr);
  EXPECT_EQ(Facade::OfferUI(), nullptr);
}

}  // namespace
}  // namespace varnok::test
