// The lobby's heroes page as a player uses it: the list with every hero's state and token
// progress, choosing an open hero, opening one with tokens (refused when short, and only
// once), taking a hero's product, trying a hero on its trial level, and the red dots that
// say a hero can be opened now.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/units/Unit.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/PlayerHolder.h"
#include "game/core/PurchaseAsset.h"
#include "game/items/ui/HeroIcon.h"
#include "game/ui/heroes/HeroChangeUI.h"
#include "game/ui/heroes/HeroPreviewAnimController.h"
#include "tests/game/ui/lobby/LobbyFixture.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {
namespace {

// Path inside the lobby popup, not from the scene root. PathOf("LobbyUI", ...) or the fixture's
// helpers add the popup's part, and At() puts child nodes behind it.
constexpr const char* kPage = "Pages/Content/Heroes/HeroesPage";

// Counts how often it is told of a change.
class CountingObserver : public engine::Component, public INotificationObsever {
 public:
  void OnNotificationChange() override { ++calls; }
  int calls = 0;
};

// Drives the page mostly through presses on node paths, and reads results from the saved state,
// the wallet and what is shown. The tests call a page handler directly only where the button
// itself would refuse or be hidden.
class HeroChoiceTest : public LobbyFixture {
 protected:
  // The lobby past the level that opens the heroes tab, with `gunnerParts` Gunner parts, on
  // the heroes page.
  void OpenHeroes(double gunnerParts, const std::function<void()>& prepare = {}) {
    // The order matters: `prepare` edits settings that exist only once the game has booted, and it
    // runs before the page is opened so that the page is shown with those edits. Level, tab flags
    // and wallet are likewise set before the first step.
    Boot();
    if (prepare) prepare();
    State().LevelsState.Level = 5;
    for (int tab = 0; tab < 5; ++tab) State().UITabItemsState.GetOrCreateState("Tab" + std::to_string(tab)).IsOpenUIShowed = true;
    PlayerHolder::Instance();
    Wallet().Add("char_part_1", gunnerParts);
    Step();
    ASSERT_TRUE(Visible("LobbyUI"));
    ASSERT_TRUE(Press("LobbyUI", "Tabs/Heroes"));
    StepSeconds(1);
    // Gtest's fatal asserts work only in functions returning void, so this helper hands nothing
    // back; tests fetch the page through Page().
    ASSERT_TRUE(Page().IsBuilt());
  }
  CurrencyHolder& Wallet() { return PlayerHolder::Instance().CurrencyHolder(); }
  // Looks the page up again on each call and dereferences the result unchecked, so the lobby must
  // be there. OpenHeroes() sees to that.
  HeroChangeUI& Page() { return *FindUI(*driver, PathOf("LobbyUI", kPage))->GetComponent<HeroChangeUI>(); }
  static std::string At(const std::string& node) { return std::string(kPage) + "/" + node; }
  // With no node this is the hero's row itself, the thing Pick() presses: "hero_mage" gives kPage
  // + "/List/hero_mage", and adding "Title" gives ".../hero_mage/Title".
  std::string Hero(const std::string& id, const std::string& node = "") { return At("List/" + id + (node.empty() ? "" : "/" + node)); }
  bool IconShows(const std::string& id, const std::string& node) { return Shown("LobbyUI", Hero(id, node)); }
  ::testing::AssertionResult Pick(const std::string& id) { return Press("LobbyUI", Hero(id)); }
  std::string Current() { return Gm().CurrentChar()->id; }
  // Children not on their way out (a holder is emptied at the end of the frame).
  int LiveChildren(const std::string& node) {
    const engine::Transform* holder = FindUI(*driver, PathOf("LobbyUI", node))->transform();
    int live = 0;
    for (int i = 0; i < holder->childCount(); ++i) live += holder->GetChild(i)->gameObject()->destroyPending() ? 0 : 1;
    return live;
  }
  // Names come back in the order of the array below, not in screen order, so expected lists must
  // follow it: "Trial" before "Buy" and "Tokens". An action button that is not in the array goes
  // unnoticed by these tests.
  std::vector<std::string> ShownActions() {
    std::vector<std::string> shown;
    for (const char* node : {"Selected", "Locked", "Select", "Trial", "Buy", "Tokens"})
      if (Shown("LobbyUI", At(std::string("Actions/") + node))) shown.push_back(node);
    return shown;
  }
};

TEST_F(HeroChoiceTest, TheListShowsEveryHeroInItsStateAndTheButtonsThatFitTheHeroShown) {
  OpenHeroes(12);
  ASSERT_EQ(Page().icons.size(), 3u);
  EXPECT_EQ(TextOf("LobbyUI", Hero("hero_archer", "Title")), "Archer");
  EXPECT_TRUE(IconShows("hero_archer", "Select"));
  EXPECT_FALSE(IconShows("hero_archer", "NotOpen"));
  EXPECT_TRUE(IconShows("hero_gunner", "NotOpen"));
  EXPECT_TRUE(IconShows("hero_gunner", "Tokens"));
  // The text ends in a space because each currency of a price adds its own piece with a space
  // after it; the two-currency price in a later test shows the same pattern.
  EXPECT_EQ(TextOf("LobbyUI", Hero("hero_gunner", "Tokens/Text")), "<sprite index=11>12/30 ");
  EXPECT_FLOAT_EQ(FindUI(*driver, PathOf("LobbyUI", Hero("hero_gunner", "Tokens/Fill")))->GetComponent<engine::Image>()->fillAmount,
                  12.0f / 30);
  EXPECT_TRUE(IconShows("hero_mage", "NotOpen"));
  EXPECT_FALSE(IconShows("hero_mage", "Tokens"));  // its price is a product, not tokens
  EXPECT_FALSE(IconShows("hero_gunner", "Dot"));

  EXPECT_EQ(TextOf("LobbyUI", At("HeroTitle")), "Archer");
  EXPECT_EQ(ShownActions(), std::vector<std::string>{"Selected"});
  // Picking a row only changes which hero is shown. The chosen hero stays the archer through all
  // the picks here, which the last line of the test checks.
  ASSERT_TRUE(Pick("hero_gunner"));
  EXPECT_EQ(TextOf("LobbyUI", At("HeroTitle")), "Gunner");
  EXPECT_TRUE(IconShows("hero_gunner", "Select"));
  EXPECT_FALSE(IconShows("hero_archer", "Select"));
  EXPECT_EQ(ShownActions(), (std::vector<std::string>{"Trial", "Tokens"}));
  EXPECT_FALSE(Pressable("LobbyUI", At("Actions/Tokens")));  // 12 of 30
  EXPECT_EQ(LiveChildren(At("Perks")), 2);  // shocker, rockets
  ASSERT_TRUE(Pick("hero_mage"));
  EXPECT_EQ(ShownActions(), (std::vector<std::string>{"Trial", "Buy"}));
  ASSERT_TRUE(Pick("hero_mage"));  // again: only the buttons are refreshed
  EXPECT_EQ(ShownActions(), (std::vector<std::string>{"Trial", "Buy"}));
  EXPECT_EQ(Current(), "hero_archer");
}

TEST_F(HeroChoiceTest, ALockedHeroShowsItsLabelAndNothingToDo) {
  // 100 parts are well over the price of 30, so the lock alone can be what keeps the hero shut and
  // its dots dark.
  OpenHeroes(100, [] {
    CharInfo& gunner = *GameManager::Settings()->CharacterInfos->infos[1];
    gunner.isLocked = true;  // shown, not obtainable, although its parts are held
  });
  EXPECT_TRUE(IconShows("hero_gunner", "Locked"));
  EXPECT_FALSE(IconShows("hero_gunner", "NotOpen"));
  EXPECT_FALSE(IconShows("hero_gunner", "Tokens"));
  EXPECT_FALSE(IconShows("hero_gunner", "Dot"));
  EXPECT_FALSE(Page().NotificationVisible());
  ASSERT_TRUE(Pick("hero_gunner"));
  EXPECT_EQ(ShownActions(), std::vector<std::string>{"Locked"});
  // Calls the handler directly because the token button is not shown for a locked hero. The
  // handler has to refuse by itself, leaving both the open heroes and the 100 parts untouched.
  Page().OnButton_BuyCurrency();
  EXPECT_TRUE(State().PlayerState.OpenHeroes.empty());
  EXPECT_EQ(Wallet().GetValue("char_part_1"), 100);
}

TEST_F(HeroChoiceTest, TokensOpenAHeroOnceAndItsRedDotsLightUntilThen) {
  // One part short of the price of 30, the closest case that must still be refused.
  OpenHeroes(29);
  EXPECT_FALSE(Page().NotificationVisible());
  ASSERT_TRUE(Pick("hero_gunner"));
  EXPECT_FALSE(Pressable("LobbyUI", At("Actions/Tokens")));
  Page().OnButton_BuyCurrency();  // a stale press while short: nothing is bought
  EXPECT_EQ(Wallet().GetValue("char_part_1"), 29);
  EXPECT_TRUE(State().PlayerState.OpenHeroes.empty());

  // 29 + 6 = 35 parts, so the purchase leaves 5. A balance other than 0 shows that the price is
  // taken off and not the whole wallet.
  Wallet().Add("char_part_1", 6);
  EXPECT_TRUE(Page().NotificationVisible());
  EXPECT_TRUE(IconShows("hero_gunner", "Dot"));
  EXPECT_TRUE(Shown("LobbyUI", At("Actions/Tokens/Dot")));
  ASSERT_TRUE(Press("LobbyUI", At("Actions/Tokens")));
  Page().OnButton_BuyCurrency();  // a second press in the same frame
  EXPECT_EQ(Wallet().GetValue("char_part_1"), 5);
  // Comparing the whole list also catches a hero entered twice by the second press.
  EXPECT_EQ(State().PlayerState.OpenHeroes, std::vector<std::string>{"hero_gunner"});
  EXPECT_EQ(Current(), "hero_gunner");
  EXPECT_FALSE(Page().NotificationVisible());
  EXPECT_FALSE(IconShows("hero_gunner", "Dot"));
  EXPECT_FALSE(IconShows("hero_gunner", "NotOpen"));
  EXPECT_FALSE(IconShows("hero_gunner", "Tokens"));
  EXPECT_EQ(ShownActions(), std::vector<std::string>{"Selected"});
  EXPECT_TRUE(Visible("UnlockHeroUI"));
  EXPECT_EQ(TextOf("UnlockHeroUI", "Panel/HeroTitle"), "Gunner");
  // Paid for, so on the disk at once.
  const auto saved = SavedOnDisk();
  EXPECT_EQ(saved["PlayerState"]["OpenHeroes"], nlohmann::json::array({"hero_gunner"}));
  // The current hero is saved as its index in the settings' infos list: the gunner is 1 and the
  // archer 0. Reordering that list changes what these numbers mean.
  EXPECT_EQ(saved["PlayerState"]["CurrentCharacter"], 1);
  StepSeconds(1);  // the popup's opening
  ASSERT_TRUE(Press("UnlockHeroUI", "Panel/Close"));
  StepSeconds(1);
  EXPECT_FALSE(Visible("UnlockHeroUI"));
}

TEST_F(HeroChoiceTest, AProductHeroIsTakenWithItsBuyButtonAndChosen) {
  OpenHeroes(0);
  ASSERT_TRUE(Pick("hero_mage"));
  ASSERT_TRUE(Press("LobbyUI", At("Actions/Buy")));
  // `auto` copies the list, so begin() and end() belong to one container and `mage` stays valid
  // for the whole test. The entries are pointers and still lead to the game's own heroes.
  const auto heroes = GameManager::Settings()->CharacterInfos->infos;
  const auto mage = std::find_if(heroes.begin(), heroes.end(), [](const auto& h) { return h->id == "hero_mage"; });
  ASSERT_NE(mage, heroes.end());
  // Kept as a reference so that the second count, after the stale press, sees the purchases as
  // they are then.
  const auto& taken = State().PurchasesState.GeneralCompletePurchases;
  EXPECT_EQ(std::count(taken.begin(), taken.end(), (*mage)->buyAsset->InGameId), 1);
  EXPECT_TRUE((*mage)->IsOpen());
  EXPECT_EQ(Current(), "hero_mage");
  EXPECT_FALSE(IconShows("hero_mage", "NotOpen"));
  EXPECT_EQ(ShownActions(), std::vector<std::string>{"Selected"});
  Page().OnButton_Buy();  // stale: an open hero is not bought again
  EXPECT_EQ(std::count(taken.begin(), taken.end(), (*mage)->buyAsset->InGameId), 1);
  // Back to the archer: an open hero has the select button.
  ASSERT_TRUE(Pick("hero_archer"));
  EXPECT_EQ(ShownActions(), std::vector<std::string>{"Select"});
  ASSERT_TRUE(Press("LobbyUI", At("Actions/Select")));
  EXPECT_EQ(Current(), "hero_archer");
  EXPECT_EQ(SavedOnDisk()["PlayerState"]["CurrentCharacter"], 0);
}

TEST_F(HeroChoiceTest, TheTrialButtonPlaysTheShownHeroOnTheTrialLevel) {
  OpenHeroes(0);
  ASSERT_TRUE(Pick("hero_gunner"));
  ASSERT_TRUE(Press("LobbyUI", At("Actions/Trial")));
  Step(2);
  ASSERT_NE(Gm().bc, nullptr);
  EXPECT_TRUE(Visible("IngameTrial"));
  EXPECT_FALSE(Visible("LobbyUI"));
  EXPECT_EQ(Current(), "hero_archer");  // a trial chooses nothing
}

TEST_F(HeroChoiceTest, ObserversAreToldOnceWhenAHeroBecomesAffordableAndOnceWhenItStopsBeing) {
  OpenHeroes(0);
  auto* observer = engine::GameObject::Create("Observer")->AddComponent<CountingObserver>();
  Page().NotificationObservers().emplace_back(observer);
  // Against the price of 30 the balance runs 20, 30, 40, 25. Only reaching 30 and dropping to 25
  // change whether the gunner can be opened, so only those two steps may notify; going from 30 to
  // 40 must stay silent.
  Wallet().Add("char_part_1", 20);
  EXPECT_EQ(observer->calls, 0);
  Wallet().Add("char_part_1", 10);
  EXPECT_EQ(observer->calls, 1);
  Wallet().Add("char_part_1", 10);
  EXPECT_EQ(observer->calls, 1);
  Wallet().Remove("char_part_1", 15);
  EXPECT_EQ(observer->calls, 2);
  // A destroyed observer is skipped, not called.
  engine::DestroyImmediate(observer->gameObject());
  // 25 + 15 = 40 crosses the price again, so a notification is due while the list still holds the
  // destroyed observer's entry. Its counter went with it, so the check is on the page's own state.
  Wallet().Add("char_part_1", 15);
  EXPECT_TRUE(Page().NotificationVisible());
}

TEST_F(HeroChoiceTest, TheTokenProgressFollowsEveryCurrencyOfThePriceAndAnEmptyPriceLightsNothing) {
  OpenHeroes(0);
  Wallet().Add("TokenWeapon", 3);
  Wallet().Add("TokenArmor", 12);
  CharInfo hero;
  hero.buyCurrency.values = {{"TokenWeapon", 10}, {"TokenArmor", 5}};
  // Each currency counts only up to its own price: min(3, 10) + min(12, 5) = 8 of 15. Without the
  // cap the spare armor tokens would make it 15 of 15, a full bar for a hero that cannot be
  // opened. The text below shows the uncapped 12/5.
  EXPECT_FLOAT_EQ(HeroChangeUI::TokenProgressFill(hero), 8.0f / 15);
  EXPECT_EQ(HeroChangeUI::TokenProgressText(hero), "<sprite index=5>3/10 <sprite index=6>12/5 ");
  EXPECT_FALSE(HeroChangeUI::CanOpenWithTokens(hero));
  // Two ways for a price to be empty: no entries at all, and an entry that asks for zero. Both
  // total 0, so the fill has to come out as 0 and not as a division by zero.
  for (const CurrencyItemsData& price : {CurrencyItemsData{}, CurrencyItemsData{{{"TokenWeapon", 0}}}}) {
    hero.buyCurrency = price;
    EXPECT_FALSE(HeroChangeUI::HasTokenPrice(hero));
    EXPECT_FALSE(HeroChangeUI::CanOpenWithTokens(hero));  // holding "all" of nothing opens nothing
    EXPECT_EQ(HeroChangeUI::TokenProgressFill(hero), 0);
  }
}

class HeroPreviewTest : public EngineFixture {
 protected:
  // A preview whose animator goes to "Cheer" on the trigger "cheer".
  HeroPreviewAnimController& Preview(std::vector<std::string> triggers) {
    engine::GameObject* object = engine::GameObject::Create("Preview");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->AddClip({"idle", 1, true, {}});
    animator->AddClip({"cheer", 0.5f, false, {}});
    animator->AddState("Idle", "idle");
    animator->AddState("Cheer", "cheer", "Idle");
    animator->AddTransition(engine::AnimatorController::kAnyState, "cheer", "Cheer");
    // The test never sets the controller's animator, yet reads it in CheersWithin(), so the
    // controller has to find the one on its object. That is why the animator is added and set up
    // first.
    auto* preview = object->AddComponent<HeroPreviewAnimController>();
    preview->triggers = std::move(triggers);
    return *preview;
  }
  // Whether the animator went to "Cheer" within `seconds` of game time.
  bool CheersWithin(HeroPreviewAnimController& preview, float seconds) {
    // Looks after every 0.1 s step instead of once at the end, because the animator may enter
    // "Cheer" and leave it again within the period.
    for (float t = 0; t < seconds; t += 0.1f) {
      Step(0.1f);
      if (preview.animator->IsInState("Cheer")) return true;
    }
    return false;
  }
};

TEST_F(HeroPreviewTest, FiresOneOfItsTriggersWithinItsTimerAndNeverABlankOne) {
  HeroPreviewAnimController& cheering = Preview({"cheer"});
  EXPECT_TRUE(CheersWithin(cheering, 10.5f));
  EXPECT_GE(cheering.timer, 0);
  EXPECT_LE(cheering.timer, cheering.timerMax);
  for (std::vector<std::string> blank : {std::vector<std::string>{"", "  "}, std::vector<std::string>{}}) {
    HeroPreviewAnimController& quiet = Preview(blank);
    // 30 seconds is almost three times the 10.5 in which the first preview had to cheer, so a
    // quiet preview is not just one whose timer has yet to run out.
    EXPECT_FALSE(CheersWithin(quiet, 30));
    EXPECT_FALSE(quiet.animator->IsTriggerSet(""));
  }
}

}  // namespace
}  // namespace varnok::test
