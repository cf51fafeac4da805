// The packs of the shop page as a player takes them: crystal packs on every press, the
// starter pack once (and the offer waiting for it), and the chapter packs one after the
// other to the last, each page taking its own pack, also while the pages slide.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/Condition.h"
#include "game/shop/packs/Shop_ChapterPack.h"
#include "tests/game/shop/ShopFixture.h"

namespace varnok::test {
namespace {

class PackTest : public ShopFixture {
 protected:
  Shop_ChapterPack& Chapters() { return *Panel<Shop_ChapterPack>("Chapters"); }
  std::string PageTitle() {
    engine::GameObject* page = Chapters().CurrentPage();
    return page ? page->GetComponent<Shop_ChapterPack_Page>()->title->text : "<no page>";
  }
  engine::GameObject* PageTitled(const std::string& title) {
    engine::Transform* pages = Chapters().pageHolder.get();
    for (int i = 0; i < pages->childCount(); ++i) {
      engine::GameObject* page = pages->GetChild(i)->gameObject();
      if (!page->destroyPending() && page->GetComponent<Shop_ChapterPack_Page>()->title->text == title) return page;
    }
    return nullptr;
  }
  ::testing::AssertionResult TakePage(engine::GameObject* page) {
    if (page == nullptr) return ::testing::AssertionFailure() << "no page";
    return TapNode(page->GetComponent<Shop_ChapterPack_Page>()->button->gameObject());
  }
  ::testing::AssertionResult ClaimPopup() {
    if (::testing::AssertionResult ended = RevealEnds(); !ended) return ended;
    return Claim();
  }
};

TEST_F(PackTest, ACrystalPackGrantsOnEveryPressTheAmountOfTheDaysClaimStage) {
  OpenShop(3);
  EXPECT_EQ(Text("Crystals/Pack2/Buy/Count"), "<sprite index=1>1625");
  const double before = Held("Meta");
  for (int press = 1; press <= 2; ++press) {
    ASSERT_TRUE(Tap("Crystals/Pack2/Buy"));
    EXPECT_EQ(Held("Meta"), before + press * 1625);
    ASSERT_TRUE(ClaimPopup());
  }
  // After the day's free crystals the packs give the second claim stage's amounts.
  ASSERT_TRUE(Tap("Crystals/Daily/Free"));
  ASSERT_TRUE(ClaimPopup());
  StepSeconds(1.1f);
  EXPECT_EQ(Text("Crystals/Pack2/Buy/Count"), "<sprite index=1>1950");
  const double claimed = Held("Meta");
  ASSERT_TRUE(Tap("Crystals/Pack2/Buy"));
  EXPECT_EQ(Held("Meta"), claimed + 1950);
  EXPECT_EQ(SavedOnDisk()["PlayerState"]["CurrenciesState"]["CurrencyDictionary"]["Meta"], Held("Meta"));
}

TEST_F(PackTest, TheStarterPackIsTakenOnceThenHiddenAndTheOfferWaitingForItStarts) {
  OpenShop(3);
  ASSERT_TRUE(IsShown("StarterPack"));
  const double meta = Held("Meta");
  const float multiplier = State().PlayerState.GlobalMetaCurrencyMultiplier;
  ASSERT_TRUE(Tap("StarterPack/Buy"));
  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(Held("Meta"), meta);  // the claim takes it
  ASSERT_TRUE(Claim());
  EXPECT_EQ(Held("Meta"), meta + 1500);
  EXPECT_FLOAT_EQ(State().PlayerState.GlobalMetaCurrencyMultiplier, multiplier * 1.5f);
  EXPECT_EQ(State().PurchasesState.GeneralCompletePurchases, std::vector<std::string>{"starter_pack"});
  EXPECT_EQ(SavedOnDisk()["PurchasesState"]["GeneralCompletePurchases"].size(), 1u);
  EXPECT_FALSE(IsShown("StarterPack"));
  ASSERT_EQ(State().OffersState.ActiveOffers.size(), 1u);
  EXPECT_EQ(State().OffersState.ActiveOffers[0].Id, "offer_veteran");
  EXPECT_TRUE(StepUntil([&] { return Visible("OfferWindow"); }, 1));
  StepSeconds(1);
  const auto bought = AnalyticsEvents("Offer Buy");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0]["name"], "");
}

TEST_F(PackTest, ChapterPacksAreTakenOneAfterTheOtherToTheLastAndThenNothingMore) {
  OpenShop(7);  // all three chapters' conditions hold
  ASSERT_TRUE(IsShown("Chapters"));
  EXPECT_EQ(PageTitle(), "Chapter 1 pack");
  EXPECT_FALSE(IsShown("Chapters/Prev"));
  ASSERT_TRUE(CanTap("Chapters/Next"));

  // The second page's button, pressed while it slides in, takes the second pack.
  ASSERT_TRUE(Tap("Chapters/Next"));
  StepSeconds(0.2f);
  ASSERT_EQ(Chapters().SelectPack(), 0);  // still sliding
  const double meta = Held("Meta");
  ASSERT_TRUE(TakePage(PageTitled("Chapter 2 pack")));
  EXPECT_EQ(State().ShopState.ChapterPacksSold, std::vector<int>{1});
  EXPECT_EQ(Held("Meta"), meta + 1200);
  EXPECT_EQ(Held("KeyGold"), 3);
  ASSERT_TRUE(RevealEnds());
  EXPECT_GE(PopupIcons(), 3);  // crystals, keys and what the five random draws gave
  ASSERT_TRUE(Claim());
  StepSeconds(1);
  EXPECT_EQ(PageTitle(), "Chapter 1 pack");  // back to the first pack left
  EXPECT_TRUE(CanTap("Chapters/Next"));

  ASSERT_TRUE(TakePage(Chapters().CurrentPage()));
  ASSERT_TRUE(ClaimPopup());
  EXPECT_EQ(Held("TokenWeapon"), 5);
  EXPECT_EQ(PageTitle(), "Chapter 3 pack");

  const size_t items = State().PlayerState.ItemStates.size();
  ASSERT_TRUE(TakePage(Chapters().CurrentPage()));
  ASSERT_TRUE(ClaimPopup());
  EXPECT_EQ(State().PlayerState.ItemStates.size(), items + 1);
  EXPECT_EQ(State().PlayerState.ItemStates.back()->Guid, "dragon_fang");
  EXPECT_EQ(State().ShopState.ChapterPacksSold, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(SavedOnDisk()["ShopState"]["ChapterPacksSold"].size(), 3u);
  EXPECT_FALSE(IsShown("Chapters"));  // nothing left to offer

  // The last page's button, stale now, takes nothing.
  const double after = Held("Meta");
  Chapters().OnButton_Buy(2);
  EXPECT_EQ(Held("Meta"), after);
  EXPECT_EQ(State().ShopState.ChapterPacksSold.size(), 3u);
}

TEST_F(PackTest, APackWhoseConditionDoesNotHoldIsLeftOutOfTheCarousel) {
  OpenShop(7);
  Chapters().packs[1].condition = std::make_shared<Condition_False>();
  Chapters().UpdateContent();
  EXPECT_EQ(Chapters().AvailPacks(), (std::vector<int>{0, 2}));
  ASSERT_TRUE(Tap("Chapters/Next"));
  StepSeconds(1);
  EXPECT_EQ(PageTitle(), "Chapter 3 pack");
  EXPECT_FALSE(IsShown("Chapters/Next"));
  ASSERT_TRUE(TakePage(Chapters().CurrentPage()));
  EXPECT_EQ(State().ShopState.ChapterPacksSold, std::vector<int>{2});
}

}  // namespace
}  // namespace varnok::test
