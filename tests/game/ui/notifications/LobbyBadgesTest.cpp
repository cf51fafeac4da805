// The lobby's red dots as a player sees them: each tab's dot lights while its page has
// something to do now (an upgrade to buy, items to merge, equip or upgrade, a chest to
// open, a hero to open) and goes out once it is done.
#include <gtest/gtest.h>

#include "game/core/CurrencyHolder.h"
#include "game/core/PlayerHolder.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ItemsConfig.h"
#include "game/items/ui/ItemsUI.h"
#include "game/ui/heroes/HeroChangeUI.h"
#include "game/ui/notifications/NotificationController.h"
#include "game/ui/notifications/NotificationParts.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {
namespace {

class LobbyBadgesTest : public LobbyFixture {
 protected:
  // The lobby past the level that opens every tab, with an empty wallet, today's free
  // crystals taken and every shop advert just watched (its cool-down running).
  void EnterLobby() {
    Boot();
    State().LevelsState.Level = 5;
    const int64_t now = driver->calendar().LocalTicks();
    ShopState& shop = State().ShopState;
    shop.MetaForHardResetDays = {engine::Calendar::DayStart(now)};
    shop.LastMetaForAD = shop.LastChestSimpleAD = shop.LastChestSuperAD = shop.LastChestPartAD = now;
    for (int tab = 0; tab < 5; ++tab) State().UITabItemsState.GetOrCreateState("Tab" + std::to_string(tab)).IsOpenUIShowed = true;
    CurrencyHolder& wallet = Wallet();
    for (const char* currency : {"Meta", "KeySilver", "KeyGold", "KeyPart", "char_part_1"})
      wallet.Remove(currency, wallet.GetValue(currency));
    Step();
    ASSERT_TRUE(Visible("LobbyUI"));
  }
  CurrencyHolder& Wallet() { return PlayerHolder::Instance().CurrencyHolder(); }
  bool Dot(const std::string& tab) { return Shown("LobbyUI", "Tabs/" + tab + "/Notification/Badge"); }
  std::string DotText(const std::string& tab) { return TextOf("LobbyUI", "Tabs/" + tab + "/Notification/Badge/Text"); }
  // The tabs whose dot shows, once the items' timer has had its second.
  std::vector<std::string> Lit() {
    ItemsUI::RefreshLobby();  // what the item screens do after a change
    StepSeconds(1.1f);
    std::vector<std::string> lit;
    for (const char* tab : {"Upgrades", "Battle", "Items", "Shop", "Heroes"})
      if (Dot(tab)) lit.push_back(tab);
    return lit;
  }
  std::shared_ptr<ItemState> Give(const std::string& id) {
    const auto info = ItemContent::Current()->ItemsConfig->Find(id);
    EXPECT_NE(info, nullptr) << id;
    return info ? ItemStateManager::CreateAndAddToSave(*info) : nullptr;
  }
};

TEST_F(LobbyBadgesTest, NothingToDoLightsNoDot) {
  EnterLobby();
  EXPECT_EQ(Lit(), std::vector<std::string>{});
}

TEST_F(LobbyBadgesTest, TheUpgradesDotCountsWhatTheWalletBuysAndGoesWithTheMeta) {
  EnterLobby();
  StepSeconds(1);
  Wallet().Add("Meta", 100000);
  EXPECT_TRUE(Dot("Upgrades"));  // at once, on the Meta change
  EXPECT_GT(std::stoi(DotText("Upgrades")), 1);
  EXPECT_EQ(TextOf("LobbyUI", "Pages/Content/Upgrades/OpenUpgrades/Notification/Badge/Text"), DotText("Upgrades"));
  Wallet().Remove("Meta", 100000);
  EXPECT_FALSE(Dot("Upgrades"));
}

TEST_F(LobbyBadgesTest, TheItemsDotLightsForAFreeSlotAMergeOrAnUpgrade) {
  EnterLobby();
  const auto blade = Give("rusty_blade");
  EXPECT_EQ(Lit(), std::vector<std::string>{"Items"});  // an item and its slot free
  blade->IsEquip = true;
  EXPECT_EQ(Lit(), std::vector<std::string>{});
  Give("rusty_blade");
  const auto third = Give("rusty_blade");
  EXPECT_EQ(Lit(), std::vector<std::string>{"Items"});  // three alike, one of them equipped
  auto& items = State().PlayerState.ItemStates;
  items.erase(std::remove(items.begin(), items.end(), third), items.end());
  EXPECT_EQ(Lit(), std::vector<std::string>{});
  Wallet().Add("TokenWeapon", 1000);
  Wallet().Add("Meta", 100000);
  const std::vector<std::string> lit = Lit();
  EXPECT_NE(std::find(lit.begin(), lit.end(), "Items"), lit.end());  // the equipped blade's upgrade
}

TEST_F(LobbyBadgesTest, TheShopDotFollowsTheChestsAndTheHeroesDotAHeroToOpen) {
  EnterLobby();
  Wallet().Add("KeySilver", 1);
  EXPECT_EQ(Lit(), std::vector<std::string>{"Shop"});
  Wallet().Remove("KeySilver", 1);
  EXPECT_EQ(Lit(), std::vector<std::string>{});

  Wallet().Add("char_part_1", 30);
  EXPECT_EQ(Lit(), std::vector<std::string>{"Heroes"});
  ASSERT_TRUE(Press("LobbyUI", "Tabs/Heroes"));
  StepSeconds(1);
  ASSERT_TRUE(Press("LobbyUI", "Pages/Content/Heroes/HeroesPage/List/hero_gunner"));
  ASSERT_TRUE(Press("LobbyUI", "Pages/Content/Heroes/HeroesPage/Actions/Tokens"));
  EXPECT_EQ(Lit(), std::vector<std::string>{});
}

TEST_F(LobbyBadgesTest, AHeroIsAvailableOnlyForTokensHeldAndNeverForAPriceOfNothing) {
  EnterLobby();
  const Notification_Condition_AnyHeroAvail anyHero;
  const NotificationController& nc =
      *FindUI(*driver, PathOf("LobbyUI", "Tabs/Heroes/Notification"))->GetComponent<NotificationController>();
  // The Mage, not open, has no token price: holding all of nothing opens nobody.
  EXPECT_FALSE(anyHero.IsAvail(nc));
  Wallet().Add("char_part_1", 30);
  EXPECT_TRUE(anyHero.IsAvail(nc));
  State().PlayerState.OpenHeroes.push_back("hero_gunner");
  EXPECT_FALSE(anyHero.IsAvail(nc));
}

}  // namespace
}  // namespace varnok::test
