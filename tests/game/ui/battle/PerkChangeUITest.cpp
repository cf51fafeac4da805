// The perk choice popup in the booted game: a level-up opens it, a card press takes the
// perk, and rerolls spend the free reroll first, then a watched advert.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/Level.h"
#include "game/battle/BattleSession.h"
#include "game/ui/battle/PerkIcon.h"
#include "tests/game/ui/battle/BattleScreensFixture.h"

namespace varnok::test {
namespace {

const std::string kReroll = std::string(kPerks) + "/Panel/Reroll";
std::string Card(int index) { return std::string(kPerks) + "/Panel/Cards/Card" + std::to_string(index); }

class PerkChoiceTest : public BattleScreensTest {
 protected:
  // Boots into a battle and levels the hero up once; the popup has finished opening.
  void OpenOffer() {
    Boot(1);
    Gm().SetTotalExp(10);
    ASSERT_TRUE(Choice().IsVisible());
    Step(9);
  }
  std::vector<PerkStar::Look> Stars(PerkIcon& card) {
    std::vector<PerkStar::Look> looks;
    for (PerkStar* star : card.starHolder->gameObject()->GetComponentsInChildren<PerkStar>(false))
      looks.push_back(star->Current());
    return looks;
  }
};

TEST_F(PerkChoiceTest, ALevelUpOpensTheCardsAndACardPressTakesItsPerk) {
  OpenOffer();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  ASSERT_EQ(Choice().Cards().size(), 3u);
  PerkIcon& chosen = *Choice().Cards()[0];
  const std::shared_ptr<APerk> perk = chosen.perk;
  EXPECT_EQ(chosen.title->text, perk->title);
  EXPECT_EQ(chosen.info->text, perk->info);
  EXPECT_TRUE(FindUI(*driver, kReroll)->activeSelf());

  Tap(Card(0));
  // The other cards stop responding at once, so a second tap during the pulse does nothing.
  EXPECT_EQ(Press(*driver, Card(1)).reason, "not interactable");
  StepSeconds(0.6f);
  const auto& taken = Gm().Session->GetPerks();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0], perk);
  EXPECT_EQ(static_cast<BattleUITestPerk&>(*perk).applied, 1);
  StepSeconds(0.6f);
  EXPECT_FALSE(Choice().IsVisible());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PerkChoiceTest, CardsShowTheirLineLevelAndGroup) {
  Boot(1);
  Gm().AddPerk(Perk("a0"));
  Gm().SetTotalExp(10);
  for (PerkIcon* card : Choice().Cards()) {
    const std::string& name = card->perk->title;
    if (name == "Perk a1") {
      EXPECT_EQ(Stars(*card), (std::vector{PerkStar::Look::Filled, PerkStar::Look::Select, PerkStar::Look::Empty}));
      EXPECT_TRUE(card->imgBattle->activeSelf());
      EXPECT_FALSE(card->imgEcon->activeSelf());
    }
    if (name == "Perk e0") {
      EXPECT_EQ(Stars(*card), std::vector{PerkStar::Look::Select});
      EXPECT_TRUE(card->imgEcon->activeSelf());
    }
    if (name == "Perk u0") {
      EXPECT_EQ(Stars(*card), std::vector{PerkStar::Look::Ultimate});
      EXPECT_TRUE(card->imgUltimate->activeSelf());
      EXPECT_FALSE(card->imgBattle->activeSelf());
    }
  }
  // The taken line shows in the first group's row.
  int shown = 0;
  for (PerkGroupIcon* slot : Choice().iconGroupHolderBattle->gameObject()->GetComponentsInChildren<PerkGroupIcon>(false))
    shown += slot->icon->color.a == 1 ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

TEST_F(PerkChoiceTest, TheFirstRerollIsFreeAndTheNextNeedsAWatchedAdvert) {
  OpenOffer();
  ASSERT_EQ(Battle().FreePerkRerollLeft, 1);
  EXPECT_FALSE(Choice().rerollIconAD->activeSelf());
  const std::vector<PerkIcon*> before = Choice().Cards();

  Tap(kReroll);
  EXPECT_EQ(Battle().FreePerkRerollLeft, 0);
  EXPECT_TRUE(Choice().IsBusy());
  // While the cards change, neither the reroll button nor a card takes a tap.
  EXPECT_EQ(Press(*driver, kReroll).reason, "inactive");
  Choice().OnClick_Reroll();
  StepSeconds(0.2f);
  EXPECT_NE(Press(*driver, Card(0)).pressed, true);
  StepSeconds(0.6f);
  EXPECT_FALSE(Choice().IsBusy());
  EXPECT_EQ(Battle().FreePerkRerollLeft, 0);
  EXPECT_EQ(Gm().Session->GetPerks().size(), 0u);
  ASSERT_EQ(Choice().Cards().size(), 3u);
  EXPECT_NE(Choice().Cards()[0], before[0]);
  EXPECT_TRUE(Choice().rerollIconAD->activeSelf());

  // No free reroll left: the press asks for an advert, and the cards change once it is watched.
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed, 0.5f, 0});
  const std::vector<PerkIcon*> beforeAd = Choice().Cards();
  Tap(kReroll);
  EXPECT_EQ(ads->showCount(), 1);
  EXPECT_EQ(Choice().Cards(), beforeAd);
  StepSeconds(1.5f);
  EXPECT_NE(Choice().Cards()[0], beforeAd[0]);
  EXPECT_EQ(Gm().Session->GetPerks().size(), 0u);
}

TEST_F(PerkChoiceTest, AnAdvertThatIsClosedEarlyRerollsNothing) {
  OpenOffer();
  Battle().FreePerkRerollLeft = 0;
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::ClosedEarly, 0.2f, 0});
  const std::vector<PerkIcon*> before = Choice().Cards();
  Tap(kReroll);
  StepSeconds(1.5f);
  EXPECT_EQ(Choice().Cards(), before);
}

TEST_F(PerkChoiceTest, WithoutAFreeRerollOrAReadyAdvertTheButtonDoesNotRespond) {
  OpenOffer();
  Battle().FreePerkRerollLeft = 0;
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed});
  ads->ScriptLoad({false, 0});
  Tap(kReroll);  // spends the one loaded advert; the next load fails
  StepSeconds(1.5f);
  Choice().UpdateRerollButton();
  EXPECT_EQ(Press(*driver, kReroll).reason, "not interactable");
}

TEST_F(PerkChoiceTest, AnAdvertRewardForAClosedOfferRerollsNothing) {
  OpenOffer();
  Battle().FreePerkRerollLeft = 0;
  // The reward comes two seconds after the tap; the player takes a card meanwhile.
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed, 2.0f, 0});
  Tap(kReroll);
  Tap(Card(1));
  StepSeconds(1.5f);
  ASSERT_FALSE(Choice().IsVisible());
  const std::vector<PerkIcon*> cards = Choice().Cards();
  const size_t logged = log->Count(engine::LogLevel::Error);
  StepSeconds(2.0f);
  EXPECT_EQ(ads->showCount(), 1);
  EXPECT_EQ(Choice().Cards(), cards);
  EXPECT_FALSE(Choice().IsVisible());
  EXPECT_EQ(log->Count(engine::LogLevel::Error), logged);
  EXPECT_EQ(Gm().Session->GetPerks().size(), 1u);
}

TEST_F(PerkChoiceTest, AnOfferOfFewerThanThreePerksHasNoReroll) {
  Boot(1);
  Gm().Level->_perks = {Perk("a0"), Perk("e0")};
  Gm().SetTotalExp(10);
  ASSERT_EQ(Choice().Cards().size(), 2u);
  EXPECT_FALSE(FindUI(*driver, kReroll)->activeSelf());
  Choice().OnClick_Reroll();
  EXPECT_EQ(Battle().FreePerkRerollLeft, 1);
  EXPECT_FALSE(Choice().IsBusy());
}

}  // namespace
}  // namespace varnok::test
