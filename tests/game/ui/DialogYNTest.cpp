/*
 * Drives the two-button dialog of the booted game through presses at its canvas paths. The usual
 * round is to show a question, step the eight frames of its opening, press a button, then step one
 * frame past the closing before looking at the result. Two counters in the fixture record which
 * answer ran; the last test reads button colours instead.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/ui/shell/DialogYN.h"
#include "tests/game/ui/ShellDriverFixture.h"

namespace varnok::test {
namespace {

constexpr const char* kYes = "Main/Canvas/UIHolder/DialogYN/Panel/Button1";
constexpr const char* kNo = "Main/Canvas/UIHolder/DialogYN/Panel/Button2";

class DialogYNTest : public ShellDriverFixture {
 protected:
  DialogYN& Dialog() { return *Root().Get<DialogYN>(); }
  void Ask() {
    Dialog().Show("Quit?", "Leave the battle?", "Yes", "No", [this] { ++yes; }, [this] { ++no; });
  }
  int yes = 0;
  int no = 0;
};

TEST_F(DialogYNTest, EachButtonRunsItsOwnActionAndCloses) {
  ASSERT_TRUE(driver->booted());
  ASSERT_NE(Root().Get<DialogYN>(), nullptr);

  Ask();
  EXPECT_EQ(Dialog().title->text, "Quit?");
  EXPECT_EQ(Dialog().button2Text->text, "No");
  // Show has only just run, so the opening animation still takes the touches and the press is
  // refused as covered.
  const engine::PressResult early = Press(*driver, kYes);
  EXPECT_FALSE(early);
  EXPECT_NE(early.reason.find("covered by"), std::string::npos) << early.reason;

  Step(kAnimationFrames);
  ASSERT_TRUE(Press(*driver, kYes));
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_TRUE(Root().IsAnyPopups());  // closing
  Step(kAnimationFrames + 1);
  EXPECT_FALSE(Root().IsAnyPopups());
  EXPECT_EQ(Press(*driver, kYes).reason, "inactive");

  Ask();
  Step(kAnimationFrames);
  ASSERT_TRUE(Press(*driver, kNo));
  // The counters are not reset between questions, so yes staying at 1 shows that the second
  // question did not rerun the first one's action.
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
}

TEST_F(DialogYNTest, AButtonWithoutAnActionJustCloses) {
  ASSERT_TRUE(driver->booted());
  // Only No has an action here, so a zero count after pressing Yes also rules out the wrong action
  // running.
  Dialog().Show("Note", "Nothing to choose", "OK", "Close", nullptr, [this] { ++no; });
  Step(kAnimationFrames);
  ASSERT_TRUE(Press(*driver, kYes));
  Step(kAnimationFrames + 1);
  EXPECT_FALSE(Dialog().IsVisible());
  EXPECT_EQ(no, 0);
}

TEST_F(DialogYNTest, TheSafeAnswerWearsTheInvitingColourWhicheverButtonItIs) {
  ASSERT_TRUE(driver->booted());
  auto colourOf = [this](const char* path) { return FindUI(*driver, path)->GetComponent<engine::Image>()->color; };
  struct Case {
    DialogYN::Choice safe;
    const char* inviting;
    const char* warning;
  };
  // The second question repaints what the first one coloured.
  for (const Case c : {Case{DialogYN::Choice::Button2, kNo, kYes}, Case{DialogYN::Choice::Button1, kYes, kNo}}) {
    Dialog().Show("Give up?", "Everything collected is lost.", "Give up", "Stay", nullptr, nullptr, c.safe);
    Step(kAnimationFrames);
    EXPECT_EQ(colourOf(c.inviting), Dialog().invitingColor) << c.inviting;
    EXPECT_EQ(colourOf(c.warning), Dialog().warningColor) << c.warning;
    ASSERT_TRUE(Press(*driver, kYes));
    Step(kAnimationFrames + 1);
  }
  // Were the two colours equal, the checks in the loop would pass whichever button got which.
  EXPECT_NE(Dialog().invitingColor, Dialog().warningColor);
}

}  // namespace
}  // namespace varnok::test
