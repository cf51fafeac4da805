/*
 * Checks small UI components and scroll helpers, mostly on objects built in code. The widget tests
 * build bare nodes in the headless scene, add the component under test, advance the clock with
 * Step and read the resulting scale, active flags, fitter state or scroll position. Because the
 * time scale and the global random generator are shared state, the tests set them explicitly
 * before the frames that depend on them. The currency test instead boots the whole game and
 * compares the counter in its top bar with the player's wallet.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/PlayerHolder.h"
#include "game/ui/widgets/BouncingObject.h"
#include "game/ui/widgets/CurrencyHolderUI.h"
#include "game/ui/widgets/CurrencyIcon.h"
#include "game/ui/widgets/LayoutFixer.h"
#include "game/ui/widgets/RandomChild.h"
#include "game/ui/widgets/UIExtensions.h"
#include "tests/game/ui/ShellDriverFixture.h"
#include "tests/game/ui/UIShellFixture.h"

namespace varnok::test {
namespace {

class WidgetsTest : public UIShellFixture {
 protected:
  // Every node gets a RectTransform, which the unchecked casts further down depend on. Without a
  // parent the node is created at the scene root.
  engine::GameObject* Node(const std::string& name, engine::GameObject* parent = nullptr) {
    return scene().CreateObject(name, parent ? parent->transform() : nullptr, std::make_unique<engine::RectTransform>());
  }
};

// Up to the start scale plus delta at mid-curve and back, twice over one second.
BouncingObject* Bouncer(engine::GameObject* o) {
  auto* b = o->AddComponent<BouncingObject>();
  b->_delta = {1, 1, 1};
  // The tangents of 2 and -2 equal the slopes between the keys (1 / 0.5), so both halves are
  // straight lines and a quarter of the way through the curve gives exactly 0.5.
  b->_curve = engine::AnimationCurve({{0, 0, 0, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, 0}});
  b->_time = 0.5f;
  b->_repeatCount = 2;
  return b;
}

TEST_F(WidgetsTest, BounceRunsItsRepeatsOnRealTimeWhilePaused) {
  engine::GameObject* o = Node("Badge");
  BouncingObject* b = Bouncer(o);
  engine::Time::SetTimeScale(0);
  b->Bounce(true);
  // Each pass steps two frames, 1/8 s, which is a quarter of one 0.5 s bounce. The curve then
  // gives 0.5, 1, 0.5, 0, and adding that to the start scale of 1 gives 1.5, 2, 1.5, 1, once for
  // each repeat.
  const float expected[] = {1.5f, 2, 1.5f, 1, 1.5f, 2, 1.5f, 1};  // every 1/16 s from the start
  for (int i = 0; i < 8; ++i) {
    Step(kFrame, 2);
    EXPECT_NEAR(o->transform()->localScale().x, expected[i], 1e-4) << "at step " << i;
  }
  // After the full second no tween may stay registered, so a finished bounce leaves nothing
  // running.
  EXPECT_EQ(engine::Tweens::Manager()->activeCount(), 0u);
}

TEST_F(WidgetsTest, BounceOnGameTimeWaitsForThePauseToEnd) {
  engine::GameObject* o = Node("Badge");
  Bouncer(o)->Bounce(false);
  engine::Time::SetTimeScale(0);
  // Four frames are 0.25 s, enough to reach scale 2 on real time, so a scale still at 1 shows that
  // the bounce follows game time.
  Step(kFrame, 4);
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1);
}

TEST_F(WidgetsTest, ASecondBounceRestartsFromTheStartScale) {
  engine::GameObject* o = Node("Badge");
  BouncingObject* b = Bouncer(o);
  b->Bounce(true);
  Step(kFrame, 4);
  ASSERT_NEAR(o->transform()->localScale().x, 2, 1e-4);
  // Called at the peak on purpose: if the current scale of 2 were taken as the new start, the next
  // peak would be 3 instead of 2. The scale must be back at 1 at once, before any frame runs.
  b->Bounce(true);
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1);
  Step(kFrame, 4);
  EXPECT_NEAR(o->transform()->localScale().x, 2, 1e-4);
}

class RandomChildTest : public WidgetsTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomChildTest, ShowsExactlyTheChildTheSeedDraws) {
  const uint32_t seed = GetParam();
  engine::GameObject* o = Node("Decor");
  for (int i = 0; i < 5; ++i) Node("Variant" + std::to_string(i), o);
  // A separate generator with the same seed predicts the draw without using up a number of the
  // global one. The prediction holds only while nothing else draws between InitState and the
  // component's own draw.
  engine::RandomGenerator expected(seed);
  const int chosen = expected.Range(0, 5);
  engine::Random::InitState(seed);
  o->AddComponent<RandomChild>();
  Step(kFrame);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(o->children()[i]->activeSelf(), i == chosen) << "child " << i;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChildTest, ::testing::Values(1u, 7u, 12345u, 99991u));

TEST_F(WidgetsTest, RandomChildWithoutChildrenDoesNothing) {
  engine::GameObject* o = Node("Empty");
  o->AddComponent<RandomChild>();
  // Comparing the whole generator state also catches a draw whose result is thrown away, which
  // would shift every later random result.
  const engine::RandomState before = engine::Random::state();
  Step(kFrame);
  EXPECT_EQ(engine::Random::state(), before);
}

// The height goes into the node's size, and flagsChange tells whether the fitter's enabled flag
// must differ between two consecutive frames.
struct FixerCase {
  float height;
  bool flagsChange;
};

class LayoutFixerTest : public WidgetsTest, public ::testing::WithParamInterface<FixerCase> {};

// At height 0 the fitter is switched off and on within one frame (so it measures again);
// otherwise its flag alternates from frame to frame.
TEST_P(LayoutFixerTest, FlipsTheFitterByHeight) {
  engine::GameObject* o = Node("List");
  static_cast<engine::RectTransform*>(o->transform())->SetSizeDelta({100, GetParam().height});
  auto* fitter = o->AddComponent<engine::ContentSizeFitter>();
  o->AddComponent<LayoutFixer>();
  Step(kFrame);
  // The second frame is compared with the first rather than with a fixed value, so the test does
  // not depend on which state the alternation starts in.
  const bool first = fitter->enabled();
  Step(kFrame);
  EXPECT_EQ(fitter->enabled() != first, GetParam().flagsChange);
}

INSTANTIATE_TEST_SUITE_P(Heights, LayoutFixerTest, ::testing::Values(FixerCase{0, false}, FixerCase{50, true}));

// A horizontal list 400 wide showing items 200 wide; centring an item scrolls it to the
// middle of the view, clamped at the ends.
class ScrollCentreTest : public WidgetsTest {
 protected:
  // Inertia is off and movement is clamped so that a position, once set, does not drift. The
  // closing frame lets the components start before a test measures anything.
  void Make(int items) {
    engine::GameObject* canvas = Node("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* view = Node("Scroll", canvas);
    Rt(view)->SetSizeDelta({400, 200});
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::GameObject* content = Node("Content", view);
    Place(content, {0, 0}, {200.0f * items, 200});
    scroll->content = Rt(content);
    for (int i = 0; i < items; ++i) Place(Node("Item" + std::to_string(i), content), {200.0f * i, 0}, {200, 200});
    Step(kFrame);
  }
  static engine::RectTransform* Rt(engine::GameObject* o) { return static_cast<engine::RectTransform*>(o->transform()); }
  // Left edge at `left` from the parent's left edge, vertically centred.
  static void Place(engine::GameObject* o, engine::Vector2 left, engine::Vector2 size) {
    engine::RectTransform* rt = Rt(o);
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(left);
  }
  // Items are found by creation order, so the content must have no other children.
  engine::RectTransform* Item(int i) { return Rt(scroll->content->gameObject()->children()[i]); }

  engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollCentreTest, CentringAnItemPutsItInTheMiddleOfTheView) {
  Make(6);
  // Six items make the content 1200 wide, which leaves 800 to scroll. Item 3 spans 600 to 800 with
  // its centre at 700, so the view's left edge belongs at 500, and 500 / 800 = 0.625.
  EXPECT_FLOAT_EQ(UIExtensions::GetScrollCeneterPosX(*scroll, *Item(3)), 0.625f);
  UIExtensions::ScrollToCeneter(*scroll, *Item(3));
  EXPECT_NEAR(UIExtensions::TransformBoundsTo(Item(3), scroll->viewRect()).center().x, 0, 1e-3);
  // Centring the first item would need a left edge of 100 - 200 = -100 and the last one 1100 - 200
  // = 900. Both lie outside 0 to 800 and are clamped to 0 and 1.
  EXPECT_FLOAT_EQ(UIExtensions::GetScrollCeneterPosX(*scroll, *Item(0)), 0);
  EXPECT_FLOAT_EQ(UIExtensions::GetScrollCeneterPosX(*scroll, *Item(5)), 1);
}

TEST_F(ScrollCentreTest, AListNoWiderThanItsViewDoesNotScroll) {
  Make(2);
  // Two items are exactly as wide as the view, so the scroll range is 0 and a distance cannot be
  // divided by it. The result must be 0, and centring must return the current position.
  EXPECT_EQ(UIExtensions::NormalizeScrollDistance(*scroll, 0, 150), 0);
  const float before = scroll->horizontalNormalizedPosition();
  EXPECT_EQ(UIExtensions::GetScrollCeneterPosX(*scroll, *Item(1)), before);
}

class CurrencyHolderUITest : public ShellDriverFixture {};

TEST_F(CurrencyHolderUITest, TheCounterFollowsTheWalletAsAWholeNumber) {
  ASSERT_TRUE(driver->booted());
  engine::GameObject* node = FindUI(*driver, "Main/Canvas/TopBar/Meta");
  ASSERT_NE(node, nullptr);
  CurrencyHolderUI* counter = node->GetComponent<CurrencyHolderUI>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(CurrencyHolderUI::Instance(), counter);
  ASSERT_TRUE(counter->metaCurrencyIcon);
  engine::Text* amount = counter->metaCurrencyIcon->text.get();
  ASSERT_NE(amount, nullptr);

  CurrencyHolder& wallet = PlayerHolder::Instance().CurrencyHolder();
  const double before = wallet.GetValue("Meta");
  EXPECT_EQ(amount->text, std::to_string(static_cast<long long>(std::trunc(before))));
  wallet.Add("Meta", 12.75);
  // No frame is stepped after Add, so the text must change within the call. The sum is truncated,
  // not its parts: 0.5 + 12.75 would read 13, not 12.
  EXPECT_EQ(amount->text, std::to_string(static_cast<long long>(std::trunc(before + 12.75))));
  wallet.Add("KeyGold", 3);  // another currency's change leaves this counter alone
  EXPECT_EQ(amount->text, std::to_string(static_cast<long long>(std::trunc(before + 12.75))));
}

}  // namespace
}  // namespace varnok::test
