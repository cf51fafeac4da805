// Limited-time offers as a player meets them in the lobby: an offer starts on its
// condition and greets the player in its window, stays on the start-battle badge and as a
// tile in the shop, is taken (once, or as often as it repeats), and ends for good when
// taken or when its hours run out; an ended offer cannot be taken again from anywhere.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shop/TimeManager.h"
#include "game/shop/frame/ShopItemUI.h"
#include "game/shop/offers/OfferButton.h"
#include "game/shop/offers/OfferNotification.h"
#include "game/shop/offers/OfferWindow.h"
#include "game/shop/offers/OffersController.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialStep_ShowInfoUI.h"
#include "tests/game/shop/ShopFixture.h"

namespace varnok::test {
namespace {

// The default offers, which start once three battles were fought.
constexpr const char* kWelcome = "offer_welcome";  // from 3 levels won, 24 hours, once
constexpr const char* kCrate = "offer_crystal_crate";  // from 4 levels won, repeats
constexpr const char* kVeteran = "offer_veteran";  // once the starter pack was taken

class OfferTest : public ShopFixture {
 protected:
  void OpenLobby(int level, const std::function<void(GameState&)>& prepare = {}, bool closeOffer = true) {
    ShopFixture::OpenLobby(level, [&](GameState& s) {
      s.PlayerState.SessionsCount = 3;
      if (prepare) prepare(s);
    }, closeOffer);
  }
  void OpenShop(int level, const std::function<void(GameState&)>& prepare = {}) {
    OpenLobby(level, prepare);
    ASSERT_TRUE(Press("LobbyUI", "Tabs/Shop"));
    StepSeconds(1);
  }

  std::vector<std::string> Active() {
    std::vector<std::string> ids;
    for (const OfferState& state : State().OffersState.ActiveOffers) ids.push_back(state.Id);
    return ids;
  }
  const std::vector<std::string>& Ended() { return State().OffersState.EndOffers; }
  OfferWindow& Window() { return *UIMain::main()->Get<OfferWindow>(); }
  OfferNotification& Badge() {
    return *FindUI(*driver, PathOf("LobbyUI", "Pages/Content/Battle/OfferBadge"))->GetComponent<OfferNotification>();
  }
  std::string BadgeOffer() { return Badge().CurrentOffer() ? Badge().CurrentOffer()->state.Id : ""; }
  // The lobby shown again, as after a battle.
  void BackToLobby() {
    Gm().ToLobby();
    StepSeconds(1);
  }
  // Presses the window's button once its opening lets a finger through.
  ::testing::AssertionResult TakeInWindow() {
    ::testing::AssertionResult pressed = ::testing::AssertionFailure() << "the offer window never opened";
    StepUntil([&] { return (pressed = Press("OfferWindow", "Panel/Buy")); }, 2);
    StepSeconds(0.6f);
    return pressed;
  }
  // The shop tile of an active offer; null when it has none.
  engine::GameObject* TileOf(const std::string& id) {
    engine::GameObject* offers = FindUI(*driver, PathOf("LobbyUI", At("Offers")));
    for (int i = 0; offers && i < offers->transform()->childCount(); ++i) {
      engine::GameObject* child = offers->transform()->GetChild(i)->gameObject();
      const auto* tile = child->GetComponent<ShopItemUI>();
      if (!child->destroyPending() && tile && tile->CurrentOffer() && tile->CurrentOffer()->state.Id == id) return child;
    }
    return nullptr;
  }
  int Purchases(const std::string& id) {
    const auto& taken = State().PurchasesState.GeneralCompletePurchases;
    return static_cast<int>(std::count(taken.begin(), taken.end(), id));
  }
};

TEST_F(OfferTest, AnOfferStartsOnItsConditionIsTakenOnceAndEndsForGood) {
  OpenLobby(2);
  EXPECT_TRUE(Active().empty());
  EXPECT_FALSE(Visible("OfferWindow"));

  State().LevelsState.Level = 3;
  BackToLobby();
  EXPECT_EQ(Active(), std::vector<std::string>{kWelcome});
  EXPECT_EQ(State().OffersState.ActiveOffers[0].StartTime, TimeManager::Timestamp() - 1);
  ASSERT_TRUE(Visible("OfferWindow"));
  EXPECT_EQ(TextOf("OfferWindow", "Panel/Title"), "Welcome offer");
  EXPECT_EQ(BadgeOffer(), kWelcome);
  EXPECT_TRUE(Shown("LobbyUI", "Pages/Content/Battle/OfferBadge"));

  const double meta = WalletMeta();
  const float multiplier = State().PlayerState.GlobalCurrencyExpMultiplier;
  ASSERT_TRUE(TakeInWindow());
  EXPECT_FALSE(Visible("OfferWindow"));
  EXPECT_EQ(WalletMeta(), meta + 800);
  EXPECT_FLOAT_EQ(State().PlayerState.GlobalCurrencyExpMultiplier, multiplier * 1.25f);
  EXPECT_EQ(Purchases(kWelcome), 1);
  EXPECT_TRUE(Active().empty());
  EXPECT_EQ(Ended(), std::vector<std::string>{kWelcome});
  EXPECT_FALSE(Shown("LobbyUI", "Pages/Content/Battle/OfferBadge"));  // nothing active is left
  EXPECT_EQ(SavedOnDisk()["PurchasesState"]["GeneralCompletePurchases"][0], kWelcome);
  StepSeconds(1);
  const auto bought = AnalyticsEvents("Offer Buy");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0]["name"], kWelcome);
  EXPECT_EQ(bought[0]["level"], 4);

  // The window opened again on the ended offer, as a stale screen would: nothing is granted.
  OffersController::Instance()->ShowOfferWindow(*Window().CurrentOffer());
  ASSERT_TRUE(TakeInWindow());
  EXPECT_EQ(WalletMeta(), meta + 800);
  EXPECT_EQ(Purchases(kWelcome), 1);
  BackToLobby();
  EXPECT_TRUE(Active().empty());  // ended offers never come back
}

TEST_F(OfferTest, ARepeatingOfferIsTakenFromItsWindowAndItsTileAndRecordedOnce) {
  OpenShop(4);  // the welcome offer and the crystal crate start together, the crate last
  EXPECT_EQ(Active(), (std::vector<std::string>{kWelcome, kCrate}));
  EXPECT_EQ(BadgeOffer(), kCrate);
  ASSERT_NE(TileOf(kWelcome), nullptr);

  const double meta = WalletMeta();
  OffersController::Instance()->ShowOfferWindow(*Badge().CurrentOffer());
  ASSERT_TRUE(TakeInWindow());
  EXPECT_EQ(WalletMeta(), meta + 250);
  ASSERT_NE(TileOf(kCrate), nullptr);  // it stays, and takes it again
  ASSERT_TRUE(PressNode(TileOf(kCrate)->transform()->Find("Buy")->gameObject()));
  StepSeconds(1);
  EXPECT_EQ(WalletMeta(), meta + 500);
  EXPECT_EQ(Purchases(kCrate), 1);
  EXPECT_EQ(Active(), (std::vector<std::string>{kWelcome, kCrate}));
  EXPECT_NE(TileOf(kCrate), nullptr);
  EXPECT_EQ(AnalyticsEvents("Offer Buy").size(), 2u);

  // The crate's own lobby button opens its window as well.
  ASSERT_TRUE(Press("LobbyUI", "Tabs/Battle"));
  StepSeconds(1);
  ASSERT_TRUE(Press("LobbyUI", "Pages/Content/Battle/CrystalCrateButton"));
  ASSERT_TRUE(TakeInWindow());
  EXPECT_EQ(WalletMeta(), meta + 750);
}

TEST_F(OfferTest, AnOfferEndsWhenItsHoursRunOutAndTheNextOneTakesItsSlot) {
  // Two offers at most: the veteran's chest waits for a slot.
  OpenShop(4, [](GameState& s) { s.PurchasesState.GeneralCompletePurchases.push_back("starter_pack"); });
  EXPECT_EQ(Active(), (std::vector<std::string>{kWelcome, kCrate}));
  const int64_t start = State().OffersState.ActiveOffers[0].StartTime;

  // Left open while its 24 hours run out, the window takes nothing.
  OffersController::Instance()->ShowOfferWindow(*TileOf(kWelcome)->GetComponent<ShopItemUI>()->CurrentOffer());
  StepSeconds(0.6f);
  ShiftClock(start + 24 * 3600 - TimeManager::Timestamp());
  const double meta = WalletMeta();
  ASSERT_TRUE(TakeInWindow());
  EXPECT_EQ(WalletMeta(), meta);
  EXPECT_EQ(Purchases(kWelcome), 0);
  EXPECT_EQ(Ended(), std::vector<std::string>{kWelcome});
  EXPECT_EQ(Active(), (std::vector<std::string>{kCrate, kVeteran}));
  StepSeconds(1);
  EXPECT_EQ(TileOf(kWelcome), nullptr);
  EXPECT_NE(TileOf(kVeteran), nullptr);
}

TEST_F(OfferTest, AfterAnEndTheBadgeMovesToALiveOfferOrHides) {
  OpenLobby(4, [](GameState& s) {
    // Saved in this order, the welcome offer is the last live one. Neither an offer the
    // configuration no longer has nor one that ended before keeps a slot.
    const int64_t now = 1767225600;
    s.OffersState.ActiveOffers = {{"gone", now}, {kVeteran, now}, {kCrate, now}, {kWelcome, now}};
    s.OffersState.EndOffers = {kVeteran};
  }, false);
  EXPECT_EQ(Active(), (std::vector<std::string>{kCrate, kWelcome}));
  EXPECT_EQ(BadgeOffer(), kWelcome);
  ASSERT_TRUE(TakeInWindow());
  EXPECT_EQ(BadgeOffer(), kCrate);
  EXPECT_TRUE(Shown("LobbyUI", "Pages/Content/Battle/OfferBadge"));

  State().LevelsState.Level = 9;  // the crate's end condition
  BackToLobby();
  EXPECT_TRUE(Active().empty());
  EXPECT_EQ(BadgeOffer(), "");
  EXPECT_FALSE(Shown("LobbyUI", "Pages/Content/Battle/OfferBadge"));
  EXPECT_FALSE(Shown("LobbyUI", "Pages/Content/Battle/CrystalCrateButton"));
}

TEST_F(OfferTest, DuringATutorialStepAnOfferStartsWithoutItsWindow) {
  driverOptions.tutorial = true;
  OpenLobby(3, [](GameState&) {
    // A step of the lobby runs when the game opens on it.
    TutorialController& tutorial = *TutorialController::Instance();
    auto* step = engine::GameObject::Create("LobbyStep", tutorial.transform())->AddComponent<TutorialStep_ShowInfoUI>();
    tutorial.steps = {step};
    tutorial.currentStep = step;
  }, false);
  EXPECT_EQ(Active(), std::vector<std::string>{kWelcome});
  EXPECT_FALSE(Visible("OfferWindow"));
  EXPECT_FALSE(Shown("LobbyUI", "Pages/Content/Battle/OfferBadge"));
}

TEST_F(OfferTest, AnOfferOpensOnlyTheWindowItsNameGives) {
  OpenLobby(2);
  auto data = std::make_shared<OfferData>();
  data->Id = "elsewhere";
  data->sUI = "NoSuchWindow";
  OffersController::Instance()->ShowOfferWindow(Offer{data, {"elsewhere", 0}});
  StepSeconds(0.6f);
  EXPECT_FALSE(Visible("OfferWindow"));
  data->sUI = "OfferWindow";
  OffersController::Instance()->ShowOfferWindow(Offer{data, {"elsewhere", 0}});
  StepSeconds(0.6f);
  EXPECT_TRUE(Visible("OfferWindow"));
}

TEST_F(OfferTest, HoursCountInWholeSecondsFromTheStart) {
  OpenLobby(3);
  OfferState& welcome = State().OffersState.ActiveOffers.at(0);
  const OfferData* data = OffersController::Instance()->ActiveOffers().at(0).OfferData();
  welcome.StartTime = TimeManager::Timestamp() - 24 * 3600 + 1;
  EXPECT_FALSE(OfferExtensions::IsEnd(data));
  welcome.StartTime -= 1;
  EXPECT_TRUE(OfferExtensions::IsEnd(data));
}

}  // namespace
}  // namespace varnok::test
