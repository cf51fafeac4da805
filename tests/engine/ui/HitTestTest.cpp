/*
 * Drives buttons and images on a test canvas and checks which of them a press reaches and whether
 * the press becomes a click. Tests press through Click, through pointer events that Input queues
 * until the next Step, or through direct calls on events(). Raycast answers what lies on top at a
 * point, while TryPress presses one given node or gives the reason it could not. Click counters
 * run on through a test, so a later expectation includes the clicks counted before it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class HitTest : public varnok::test::UIFixture {};

TEST_F(HitTest, ThePressGoesToTheTopmostGraphicInReverseDrawingOrder) {
  int first = 0, second = 0;
  // B is drawn after A and overlaps its right half.
  ButtonAt("A", canvas, {400, 900}, {200, 100}, &first);
  ButtonAt("B", canvas, {500, 900}, {200, 100}, &second);
  // A covers x 300 to 500 and B 400 to 600, so 450 lies in both and 320 in A alone. One graphic
  // takes the press; it is not passed on to the one beneath.
  Click({450, 900});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  Click({320, 900});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // A child drawn after its parent is above it; a graphic that is no hit target is not.
  Image* label = ImageAt("Label", canvas->transform()->Find("A")->gameObject(), {150, 50}, {100, 100});
  // A's bottom-left corner is (300, 850), so Label's centre at (150, 50) inside it lands on (450,
  // 900), the point the raycasts below ask about.
  label->raycastTarget = false;
  EXPECT_EQ(events().Raycast({450, 900})->name(), "B");
  label->raycastTarget = true;
  Step();
  EXPECT_EQ(events().Raycast({450, 900})->name(), "B");  // B is still above all of A's subtree
  canvas->transform()->Find("A")->SetAsLastSibling();
  EXPECT_EQ(events().Raycast({450, 900})->name(), "Label");
}

TEST_F(HitTest, CanvasSortingOrderStacksWholeCanvases) {
  int low = 0, high = 0;
  canvas->GetComponent<Canvas>()->sortingOrder = 5;
  ButtonAt("Small", canvas, {540, 960}, {100, 100}, &high);
  GameObject* second = Node("Second", nullptr);
  second->AddComponent<Canvas>();
  // Full is created last and covers the whole reference screen, so Small can win only through its
  // canvas's higher order.
  ButtonAt("Full", second, {540, 960}, {1080, 1920}, &low);

  Click({540, 960});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
  second->GetComponent<Canvas>()->sortingOrder = 6;
  Click({540, 960});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 1);
}

TEST_F(HitTest, AnInvisibleBlockerSwallowsPressesButALiftedButtonStaysPressable) {
  int lifted = 0, other = 0;
  Button* highlight = ButtonAt("Highlight", canvas, {300, 900}, {200, 100}, &lifted);
  ButtonAt("Other", canvas, {800, 900}, {200, 100}, &other);
  Image* blocker = ImageAt("Blocker", canvas, {540, 960}, {1080, 1920});
  // Zero alpha takes the image out of the drawing but not out of hit testing. As the last sibling
  // it lies over both buttons.
  blocker->color = Color(0, 0, 0, 0);

  Click({300, 900});
  Click({800, 900});
  EXPECT_EQ(lifted + other, 0);
  EXPECT_EQ(events().Raycast({300, 900}), blocker->gameObject());

  // The tutorial lifts one button over the blocker without moving it in the hierarchy.
  auto* lift = highlight->gameObject()->AddComponent<Canvas>();
  lift->overrideSorting = true;
  lift->sortingOrder = 100;
  Click({300, 900});
  Click({800, 900});
  EXPECT_EQ(lifted, 1);
  // Only the lifted button rises above the blocker; its sibling stays beneath and still gets no
  // press.
  EXPECT_EQ(other, 0);
  EXPECT_EQ(events().TryPress(canvas->transform()->Find("Other")->gameObject()).reason, "covered by Canvas/Blocker");

  // An invisible blocker draws nothing; the lifted button draws last.
  DrawList list;
  BuildUIDrawList(scene(), list);
  ASSERT_EQ(list.commands.size(), 2u);
  // Highlight was created before Other, so its place at the end of the list comes from the sorting
  // override and not from the hierarchy.
  EXPECT_EQ(list.commands.back().rect, Rt(highlight->gameObject())->GetWorldRect());

  // The order of 100 stays set but counts for nothing without the override: the blocker takes the
  // press again and the count stays at 1.
  lift->overrideSorting = false;
  Click({300, 900});
  EXPECT_EQ(lifted, 1);
}

TEST_F(HitTest, CanvasGroupsDisableButtonsOrLetPressesThrough) {
  int below = 0, inside = 0;
  ButtonAt("Below", canvas, {540, 960}, {400, 400}, &below);
  GameObject* panel = Placed("Panel", canvas, {540, 960}, {400, 400});
  auto* group = panel->AddComponent<CanvasGroup>();
  // The panel's bottom-left corner is (340, 760), so this button is centred on (540, 960), right
  // over Below.
  ButtonAt("Inside", panel, {200, 200}, {200, 200}, &inside);

  // Not interactable: the button still takes the press (it is on top) but does nothing.
  group->interactable = false;
  Click({540, 960});
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(events().TryPress(panel->transform()->Find("Inside")->gameObject()).reason, "not interactable");

  // Not blocking rays: the press falls through to what is below.
  group->interactable = true;
  group->blocksRaycasts = false;
  Click({540, 960});
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(below, 1);

  // A nested group that ignores its parents blocks again.
  auto* inner = panel->transform()->Find("Inside")->gameObject()->AddComponent<CanvasGroup>();
  // The panel's group still lets rays through; the inner group cuts that inheritance off, so
  // Inside is hit again and Below keeps its count of 1.
  inner->ignoreParentGroups = true;
  Click({540, 960});
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(HitTest, AClickNeedsThePressToBeginAndEndOnTheSameButton) {
  int a = 0, b = 0;
  ButtonAt("A", canvas, {300, 900}, {200, 100}, &a);
  ButtonAt("B", canvas, {800, 900}, {200, 100}, &b);
  auto& input = eng->Service<Input>();
  input.PushPointerDown(Px({300, 900}));
  input.PushPointerMove(Px({800, 900}));
  input.PushPointerUp(Px({800, 900}));
  // One Step handles the queued press, move and release in the order they were pushed.
  Step();
  EXPECT_EQ(a + b, 0);

  // Leaving and coming back before the release still clicks: no drag handler took it.
  input.PushPointerDown(Px({300, 900}));
  input.PushPointerMove(Px({800, 900}));
  input.PushPointerMove(Px({310, 905}));
  Step();
  // The press alone counts nothing; a click is raised by the release.
  EXPECT_EQ(a, 0);
  input.PushPointerUp(Px({310, 905}));
  Step();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(HitTest, PressesRespectInteractableAndActiveAtTheMomentOfTheClick) {
  int clicks = 0;
  Button* button = ButtonAt("A", canvas, {300, 900}, {200, 100}, &clicks);
  // Made unusable between press and release: no click.
  events().PointerDown(Px({300, 900}));
  // The button is asked again at the release, so what held at the press is not enough.
  button->interactable = false;
  events().PointerUp(Px({300, 900}));
  EXPECT_EQ(clicks, 0);
  button->interactable = true;
  // The component's enabled state is separate from `interactable`; either one being off stops the
  // click.
  button->SetEnabled(false);
  Click({300, 900});
  EXPECT_EQ(clicks, 0);
  button->SetEnabled(true);
  Click({300, 900});
  EXPECT_EQ(clicks, 1);
}

class PressTest : public varnok::test::UIFixture {};

TEST_F(PressTest, TryPressPressesOrSaysWhyNot) {
  int clicks = 0;
  ButtonAt("Ok", canvas, {200, 200}, {100, 100}, &clicks);
  ButtonAt("Hidden", canvas, {400, 200}, {100, 100}, &clicks)->gameObject()->SetActive(false);
  ImageAt("Picture", canvas, {600, 200}, {100, 100});
  ButtonAt("Disabled", canvas, {800, 200}, {100, 100}, &clicks)->interactable = false;
  // Spans x from -350 to -250, wholly left of the canvas, whose left edge is 0.
  ButtonAt("Offscreen", canvas, {-300, 200}, {100, 100}, &clicks);
  ButtonAt("Covered", canvas, {200, 600}, {100, 100}, &clicks);
  // Spans (50, 450) to (350, 750): over Covered, yet clear of the centres of Ok and Ghost.
  ImageAt("Sheet", canvas, {200, 600}, {300, 300});
  ButtonAt("Ghost", canvas, {400, 600}, {100, 100}, &clicks)->GetComponent<Image>()->raycastTarget = false;
  Button* withLabel = ButtonAt("WithLabel", canvas, {600, 600}, {200, 100}, &clicks);
  // Label has no button of its own and lies over the centre of WithLabel, so a press on it has to
  // find its way up to the parent.
  ImageAt("Label", withLabel->gameObject(), {100, 50}, {150, 50});

  struct Case {
    const char* path;
    bool pressed;
    const char* reason;
  };
  const Case cases[] = {
      {"Ok", true, ""},
      {"Hidden", false, "inactive"},
      {"Picture", false, "not a button"},
      {"Disabled", false, "not interactable"},
      {"Offscreen", false, "outside the screen"},
      {"Covered", false, "covered by Canvas/Sheet"},
      {"Ghost", false, "not a hit target"},
      {"WithLabel/Label", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    GameObject* node = canvas->transform()->Find(c.path)->gameObject();
    // The buttons share one counter, so a case is judged by how much it adds, not by the total.
    const int before = clicks;
    const PressResult result = events().TryPress(node);
    EXPECT_EQ(result.pressed, c.pressed);
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_EQ(clicks - before, c.pressed ? 1 : 0);
  }
  EXPECT_EQ(events().TryPress(nullptr).reason, "inactive");
}

class UIButtonTest : public varnok::test::UIFixture {};

TEST_F(UIButtonTest, ListenersComeAndGoByTokenAlsoDuringAClick) {
  Button* button = ButtonAt("A", canvas, {300, 900}, {200, 100});
  std::vector<std::string> calls;
  Subscription second;
  // The lambda refers to `once` before the assignment is done, which works because it first runs
  // at a press, later on.
  Subscription once = button->onClick.AddListener([&] {
    calls.push_back("once");
    once.Unsubscribe();    // itself
    second.Unsubscribe();  // a later one, skipped in this very click
  });
  second = button->onClick.AddListener([&] { calls.push_back("second"); });
  // The returned subscription is dropped, yet the listener goes on being called: only an explicit
  // Unsubscribe or RemoveAllListeners takes it off.
  button->onClick.AddListener([&] { calls.push_back("third"); });

  ASSERT_TRUE(events().TryPress(button->gameObject()));
  ASSERT_TRUE(events().TryPress(button->gameObject()));
  // The first press gives "once" and "third", since `second` was removed before its turn; the
  // second press finds only "third".
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "third", "third"}));

  button->onClick.AddListener([&] {
    calls.push_back("clear");
    button->onClick.RemoveAllListeners();
  });
  // Added behind the clearing listener, so it is removed before its turn in the first press, and
  // the second press calls nobody.
  button->onClick.AddListener([&] { calls.push_back("never"); });
  calls.clear();
  ASSERT_TRUE(events().TryPress(button->gameObject()));
  ASSERT_TRUE(events().TryPress(button->gameObject()));
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "clear"}));
}

TEST_F(UIButtonTest, PressAndDisabledStatesTintTheTargetGraphic) {
  Button* button = ButtonAt("A", canvas, {300, 900}, {200, 100});
  Image* image = button->GetComponent<Image>();
  events().PointerDown(Px({300, 900}));
  EXPECT_EQ(image->stateTint(), button->colors.pressedColor);
  events().PointerUp(Px({300, 900}));
  EXPECT_EQ(image->stateTint(), button->colors.normalColor);
  button->interactable = false;
  // The pressed and normal tints above show right after the pointer call; the change of a plain
  // field is checked only after a frame.
  Step();
  EXPECT_EQ(image->stateTint(), button->colors.disabledColor);
}

}  // namespace
