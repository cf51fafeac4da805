// The Facade's shortcuts reach the same services and registered screens the rest of the
// game uses, and read as absent once the screens are gone.
#include <gtest/gtest.h>

#include "game/core/Facade.h"
#include "game/core/PlayerHolder.h"
#include "game/items/UpgradeManager.h"
#include "game/ui/battle/PerkChangeUI.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/WaveWin.h"
#include "game/ui/shell/UIMain.h"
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
  EXPECT_EQ(static_cast<UIComponent*>(Facade::UIWaveWin()), Screen("WaveWin"));
  EXPECT_EQ(static_cast<UIComponent*>(Facade::UIPerkChange()), Screen("PerkChangeUI"));
  EXPECT_NE(Facade::UILobby(), nullptr);
  EXPECT_NE(Facade::UIWaveWin(), nullptr);
  EXPECT_NE(Facade::UIPerkChange(), nullptr);
  EXPECT_EQ(&Facade::Player(), &PlayerHolder::Instance());
  EXPECT_EQ(&Facade::UM(), &UpgradeManager::Instance());

  // The wallet behind the shortcut is the player's: the lobby's Meta.
  const double meta = WalletMeta();
  Facade::Player().CurrencyHolder().Add("Meta", 5);
  EXPECT_EQ(WalletMeta(), meta + 5);

  driver.reset();
  EXPECT_EQ(Facade::UI(), nullptr);
  EXPECT_EQ(Facade::UILobby(), nullptr);
}

}  // namespace
}  // namespace varnok::test
