/*
 * Checks how the UI root registers its screens, finds them by type or name, and runs popup
 * animations. Tests of a live root start with Open, which builds it from JSON child nodes and
 * counts its change events; one test validates templates instead and needs no root. Popup tests
 * move time by whole frames, eight to an animation, so the expected alpha and scale are exact
 * fractions.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/templates/Template.h"
#include "game/ui/shell/DialogYN.h"
#include "tests/game/ui/UIShellFixture.h"

namespace varnok::test {
namespace {

class UIMainTest : public UIShellFixture {
 protected:
  // Builds the root from comma-separated JSON nodes. The counter is zeroed before the
  // subscription, so changes holds only what happens after Open returns.
  void Open(const std::string& screens) {
    root = Build(screens);
    ASSERT_NE(root, nullptr);
    changes = 0;
    root->Track(root->OnUIChange.Subscribe([this] { ++changes; }));
  }
  // Gives -1, outside the range of a real alpha, when the screen has no CanvasGroup, so a removed
  // group can't be mistaken for a fully faded one.
  float Alpha(const UIComponent& screen) const {
    const auto* group = screen.gameObject()->GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : -1;
  }
  // Presses the node named Below, which stands for whatever lies under the popups; the result
  // tells whether a touch got through.
  engine::PressResult PressBelow() { return engine::UIEventSystem::Get().TryPress(Child("Below")); }

  UIMain* root = nullptr;
  int changes = 0;
};

TEST_F(UIMainTest, RegistersScreensOffInChildOrderAndLeavesOtherChildrenAlone) {
  // Decoration sits between the two screens without a screen component, so it must neither take a
  // place in the list nor be switched off.
  Open(ScreenNode("Plain", "TestScreen") + "," +
       R"({"name": "Decoration", "components": [{"$type": "RectTransform"}]},)" + ScreenNode("Popup", "TestPopup"));
  ASSERT_EQ(root->Screens().size(), 2u);
  EXPECT_EQ(root->Screens()[0]->gameObject()->name(), "Plain");
  EXPECT_EQ(root->Screens()[1]->gameObject()->name(), "Popup");
  EXPECT_FALSE(root->Screens()[0]->IsVisible());
  EXPECT_EQ(Screen<TestScreen>("Plain")->prepared, 1);
  EXPECT_TRUE(Child("UIHolder/Decoration")->activeSelf());
}

// The type names serve as node names too, which is why expectedForBase can be compared with the
// name of the object found.
struct LookupCase {
  const char* order[2];  // screen types in child order
  const char* expectedForBase;
};

class UIMainLookupTest : public UIMainTest, public ::testing::WithParamInterface<LookupCase> {};

// A base type matches its subclasses, so whichever registered first wins.
TEST_P(UIMainLookupTest, BaseTypeFindsTheFirstRegisteredMatch) {
  const LookupCase& c = GetParam();
  Open(ScreenNode(c.order[0], c.order[0]) + "," + ScreenNode(c.order[1], c.order[1]));
  EXPECT_EQ(root->Get<TestPopup>()->gameObject()->name(), c.expectedForBase);
  EXPECT_EQ(root->Get("TestPopup")->gameObject()->name(), c.expectedForBase);
  EXPECT_EQ(root->Get<TestSubPopup>()->gameObject()->name(), "TestSubPopup");
  EXPECT_EQ(root->GetAll<TestPopup>().size(), 2u);
  EXPECT_EQ(root->Get<DialogYN>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Order, UIMainLookupTest,
                         ::testing::Values(LookupCase{{"TestPopup", "TestSubPopup"}, "TestPopup"},
                                           LookupCase{{"TestSubPopup", "TestPopup"}, "TestSubPopup"}));

// Every entry of the screen list builds a screen; an empty one would leave the game waiting
// for a screen that is never registered.
TEST_F(UIMainTest, AnEmptyEntryInTheScreenListIsALoadError) {
  const struct {
    const char* screens;
    const char* pointer;  // empty: loads cleanly
  } cases[] = {
      {R"([{"$ref": "screens/plain"}, {"$ref": "screens/popup"}])", ""},
      {R"([])", ""},
      {R"([{"$ref": "screens/plain"}, null])", "root.json: /components/0/screens/1"},
      {R"([null, {"$ref": "screens/popup"}])", "root.json: /components/0/screens/0"},
  };
  for (const auto& c : cases) {
    engine::AssetDatabase cdb;
    // A null entry does not stop the load; ValidateTemplates below is what reports it.
    ASSERT_TRUE(cdb.LoadFromMemory({
        {"screens/plain", R"({"$type": "Template", "components": [{"$type": "RectTransform"}, {"$type": "TestScreen"}]})"},
        {"screens/popup", R"({"$type": "Template", "components": [{"$type": "RectTransform"}, {"$type": "TestPopup"}]})"},
        {"root", std::string(R"({"$type": "Template", "components": [{"$type": "UIMain", "screens": )") + c.screens +
                     "}]}"},
    })) << cdb.ErrorReport();
    std::string report;
    for (const engine::AssetError& e : engine::ValidateTemplates(cdb)) report += e.ToString() + "\n";
    // The empty pointer needs its own branch: find with an empty string succeeds on any report, so
    // it would let unexpected errors pass.
    if (*c.pointer == '\0') {
      EXPECT_EQ(report, "") << c.screens;
    } else {
      EXPECT_NE(report.find(c.pointer), std::string::npos) << c.screens << "\n" << report;
    }
  }
}

TEST_F(UIMainTest, AScreenThatIsNotRegisteredIsLoggedAndNothingHappens) {
  Open(ScreenNode("Plain", "TestScreen"));
  engine::LogCapture log;
  EXPECT_EQ(root->ShowScreen<DialogYN>(), nullptr);
  EXPECT_EQ(root->ShowScreen("PauseUI"), nullptr);
  EXPECT_EQ(root->HideScreen("RoundWin"), nullptr);
  EXPECT_TRUE(log.Contains("DialogYN", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("PauseUI", engine::LogLevel::Error));
  EXPECT_EQ(changes, 0);
}

// With the battle paused a popup still opens and closes on real time; it counts as open,
// and nobody hears of the change, until its closing animation has ended and one frame more.
TEST_F(UIMainTest, PopupAnimatesHalfASecondOfRealTimeWhileThePauseHolds) {
  Open(ScreenNode("Plain", "TestScreen") + "," + ScreenNode("Popup", "TestPopup"));
  engine::Time::SetTimeScale(0);
  auto* plain = Screen<TestScreen>("Plain");
  auto* popup = Screen<TestPopup>("Popup");

  plain->Show();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(root->IsAnyPopups());

  popup->Show();
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(root->IsAnyPopups());
  EXPECT_EQ(popup->transform()->GetSiblingIndex(), 1);  // drawn above the plain screen
  // Four frames of eight at time scale 0 give 0.5, which only unscaled time can produce.
  Step(kFrame, kAnimationFrames / 2);
  EXPECT_FLOAT_EQ(Alpha(*popup), 0.5f);
  EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 0.5f);
  // Five more make nine: eight for the animation and one beyond it, by which time the group has
  // been removed.
  Step(kFrame, kAnimationFrames / 2 + 1);
  EXPECT_FALSE(root->IsAnimating(*popup));
  EXPECT_EQ(Alpha(*popup), -1);  // the animation's canvas group is gone

  popup->Hide();
  Step(kFrame, kAnimationFrames);
  EXPECT_TRUE(popup->IsVisible());
  EXPECT_TRUE(root->IsAnyPopups());
  EXPECT_EQ(changes, 2);
  Step(kFrame);
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_FALSE(root->IsAnyPopups());
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(UIMainTest, TouchesAreSwallowedWhileAPopupAnimates) {
  Open(ScreenNode("Popup", "TestPopup"));
  // Pressed before the popup shows, to prove that Below takes presses when nothing covers it.
  ASSERT_TRUE(PressBelow());
  Screen<TestPopup>("Popup")->Show();
  const engine::PressResult blocked = PressBelow();
  EXPECT_FALSE(blocked);
  EXPECT_NE(blocked.reason.find("BlackImage"), std::string::npos) << blocked.reason;
  // Seven frames still block; the eighth lets touches through, with no extra frame needed.
  Step(kFrame, kAnimationFrames - 1);
  EXPECT_FALSE(PressBelow());
  Step(kFrame);
  EXPECT_TRUE(PressBelow());
}

TEST_F(UIMainTest, HidingWhileOpeningClosesFromWhereItWas) {
  Open(ScreenNode("Popup", "TestPopup"));
  auto* popup = Screen<TestPopup>("Popup");
  popup->Show();
  // Two frames of eight open to 0.25. Hide must not make the alpha jump, and the closing fades
  // from there over a full eight frames: after four, 0.25 times 0.5 is 0.125.
  Step(kFrame, kAnimationFrames / 4);
  EXPECT_FLOAT_EQ(Alpha(*popup), 0.25f);
  popup->Hide();
  EXPECT_FLOAT_EQ(Alpha(*popup), 0.25f);
  Step(kFrame, kAnimationFrames / 2);
  EXPECT_FLOAT_EQ(Alpha(*popup), 0.125f);
  Step(kFrame, kAnimationFrames / 2 + 1);
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_EQ(changes, 2);  // the open's completion was dropped, the close's ran once
}

// Something that reopens the popup as soon as it has closed (from OnUIChange, inside the
// closing animation's completion) gets a full opening animation of its own.
TEST_F(UIMainTest, ReopeningFromTheCloseCompletionKeepsTheNewAnimation) {
  Open(ScreenNode("Popup", "TestPopup"));
  auto* popup = Screen<TestPopup>("Popup");
  bool reopen = true;
  root->Track(root->OnUIChange.Subscribe([&] {
    // The flag is cleared before Show because Show raises OnUIChange itself and re-enters this
    // subscriber; it also keeps later closings from reopening the popup.
    if (reopen && !popup->IsVisible()) {
      reopen = false;
      popup->Show();
    }
  }));
  popup->Show();
  Step(kFrame, kAnimationFrames + 1);
  popup->Hide();
  Step(kFrame, kAnimationFrames + 1);
  ASSERT_FALSE(reopen);

  EXPECT_TRUE(popup->IsVisible());
  EXPECT_TRUE(root->IsAnimating(*popup));
  // The new animation starts from zero on the reopening frame, so four more frames give 0.5; had
  // the old completion removed its group, Alpha would read -1.
  Step(kFrame, kAnimationFrames / 2);
  EXPECT_FLOAT_EQ(Alpha(*popup), 0.5f);
  EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 0.5f);
  Step(kFrame, kAnimationFrames / 2 + 1);
  EXPECT_FALSE(root->IsAnimating(*popup));
  EXPECT_EQ(Alpha(*popup), -1);
  EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1);
}

}  // namespace
}  // namespace varnok::test
