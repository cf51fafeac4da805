/*
 * Drives a ScrollRect and a PageView with simulated pointer events and checks where their content
 * ends up. Each of the two fixtures builds a small scene, runs Step() once so that the layout
 * settles, and has a helper that plays a press, a move and a release in one go. The tests then
 * read the content's anchored position, the recorded events and the draw list. A check right after
 * a drag sees the state at release; stepping many frames first lets the spring or the page
 * animation finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class ScrollTest : public varnok::test::UIFixture {
 protected:
  // A 400 x 400 vertical list (viewport (340, 760)-(740, 1160)) of ten 100 high rows; row 2
  // is a button.
  ScrollTest() {
    GameObject* view = Placed("Scroll", canvas, {540, 960}, {400, 400});
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    GameObject* viewport = Node("Viewport", view);
    Rt(viewport)->SetAnchors({0, 0}, {1, 1});
    Rt(viewport)->SetSizeDelta({0, 0});
    viewport->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.1f, 1);
    GameObject* content = Node("Content", viewport);
    // Anchors and pivot both sit on the top edge, so the anchored y is 0 at the top of the list
    // and grows as it scrolls. Rows of 1000 units in a 400 high viewport leave 600 to scroll.
    Rt(content)->SetAnchors({0, 1}, {1, 1});
    Rt(content)->SetPivot({0.5f, 1});
    Rt(content)->SetSizeDelta({0, 1000});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    for (int i = 0; i < 10; ++i) {
      GameObject* row = Node("Row" + std::to_string(i), content);
      row->AddComponent<Image>();
      row->AddComponent<LayoutElement>()->SetPreferredHeight(100);
      if (i == 2) row->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    scroll->viewport = Rt(viewport);
    scroll->content = Rt(content);
    Step();
  }

  void Drag(Vector2 from, Vector2 to) {
    events().PointerDown(Px(from));
    events().PointerMove(Px(to));
    events().PointerUp(Px(to));
  }
  RectTransform* content() { return scroll->content.get(); }

  ScrollRect* scroll = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsBounds) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
  // The content follows the pointer one to one: 300 of the 600 scrollable units are used, so the
  // position is 1 - 300 / 600 = 0.5.
  Drag({540, 900}, {540, 1200});
  EXPECT_FLOAT_EQ(content()->anchoredPosition().y, 300);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  // Horizontal movement is ignored on a vertical list; the end of the list stops it.
  Drag({540, 900}, {700, 1800});
  EXPECT_FLOAT_EQ(content()->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(content()->anchoredPosition().y, 600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content()->anchoredPosition().y, 0);
}

TEST_F(ScrollTest, ContentOutsideTheViewportIsClippedForDrawingAndHits) {
  // Scrolled by 300, some rows lie outside the viewport but still get a command. It is the clip
  // rect that hides them, not a shorter list.
  Drag({540, 900}, {540, 1200});
  DrawList list;
  BuildUIDrawList(scene(), list);
  ASSERT_EQ(list.commands.size(), 11u);  // the viewport and ten rows
  const DrawRect viewport{340, 760, 400, 400};
  for (size_t i = 0; i < list.commands.size(); ++i) {
    EXPECT_TRUE(list.commands[i].clip);
    EXPECT_EQ(list.commands[i].clipRect, viewport);
  }
  // Row 0 now lies above the viewport: a press on its rect hits nothing.
  const DrawRect row0 = static_cast<RectTransform*>(content()->Find("Row0"))->GetWorldRect();
  EXPECT_GT(row0.y, 1160);
  EXPECT_EQ(events().Raycast(row0.center()), nullptr);
  // This point is 60 below the viewport's top; with 300 scrolled that is 360 into the content,
  // inside row 3 (300 to 400).
  EXPECT_EQ(events().Raycast({540, 1100})->name(), "Row3");
}

TEST_F(ScrollTest, ATapOnARowClicksButADragDoesNot) {
  const Vector2 row2 = static_cast<RectTransform*>(content()->Find("Row2"))->GetWorldRect().center();
  Drag(row2, row2);
  EXPECT_EQ(clicks, 1);
  // The row moves along with the pointer, which is therefore still over row 2 at release. The drag
  // alone is what suppresses the click.
  Drag(row2, row2 + Vector2{0, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(content()->anchoredPosition().y, 150);
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterTheRelease) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  // The list is already at its top, so pulling down 200 goes past the edge at once.
  Drag({540, 900}, {540, 700});
  const float pulled = content()->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // follows less than the pointer past the edge
  Step(1.0f / 60, 120);
  EXPECT_NEAR(content()->anchoredPosition().y, 0, 0.5f);
}

class PageTest : public varnok::test::UIFixture {
 protected:
  // Four 500 wide pages in a 500 x 300 view centred on the canvas; page i is centred at
  // canvas x 540 + 500 i while the content sits at x 0.
  PageTest() {
    GameObject* view = Placed("Pages", canvas, {540, 960}, {500, 300});
    view->AddComponent<Image>();
    pages = view->AddComponent<PageView>();
    GameObject* content = Node("Content", view);
    // With anchors and pivot on the left edge, page i fills the view when the content's x is -500
    // i.
    Rt(content)->SetAnchors({0, 0.5f}, {0, 0.5f});
    Rt(content)->SetPivot({0, 0.5f});
    Rt(content)->SetSizeDelta({2000, 300});
    for (int i = 0; i < 4; ++i) ImageAt("Page" + std::to_string(i), content, {250.0f + 500 * i, 150}, {500, 300});
    pages->content = Rt(content);
    pages->onPageChangeStarted.Subscribe([this] { ++started; });
    pages->onPageChanged.Subscribe([this](int p) { changed.push_back(p); });
    pages->onPageChangeEnded.Subscribe([this](int p) { ended.push_back(p); });
    Step();
  }

  void Swipe(float dx) {
    events().PointerDown(Px({700, 960}));
    events().PointerMove(Px({700 + dx, 960}));
    events().PointerUp(Px({700 + dx, 960}));
  }
  float x() { return pages->content->anchoredPosition().x; }

  PageView* pages = nullptr;
  int started = 0;
  std::vector<int> changed, ended;
};

TEST_F(PageTest, ReleaseSnapsToTheNearestPage) {
  EXPECT_EQ(pages->currentPage(), 0);
  EXPECT_EQ(pages->pageCount(), 4);
  // The content is left at -300, which is 0.6 of a page, so page 1 is nearest. The page change is
  // reported at release, while its end waits for the snap to finish.
  Swipe(-300);  // past half a page
  EXPECT_EQ(pages->currentPage(), 1);
  EXPECT_EQ(changed, std::vector<int>{1});
  EXPECT_TRUE(ended.empty());
  Step(1.0f / 60, 90);
  EXPECT_NEAR(x(), -500, 1e-3f);
  EXPECT_EQ(ended, std::vector<int>{1});
  EXPECT_EQ(started, 1);
}

TEST_F(PageTest, ShortDragsFallBackButSwipesTurnThePage) {
  // The jump puts the content at -500 and also accounts for the first entry in changed below.
  pages->GoToPage(1, false);
  Swipe(-40);
  Step(1.0f / 60, 90);
  EXPECT_EQ(pages->currentPage(), 1);
  EXPECT_NEAR(x(), -500, 1e-3f);

  // The content goes from -500 to -350, or 0.7 of a page, which would round back to page 1.
  Swipe(150);  // still nearest page 1, but a swipe towards page 0
  Step(1.0f / 60, 90);
  EXPECT_EQ(pages->currentPage(), 0);
  EXPECT_NEAR(x(), 0, 1e-3f);
  EXPECT_EQ(changed, (std::vector<int>{1, 0}));
}

TEST_F(PageTest, GoToPageJumpsOrAnimatesAndClamps) {
  pages->GoToPage(3, false);
  EXPECT_NEAR(x(), -1500, 1e-3f);
  EXPECT_EQ(ended, std::vector<int>{3});
  // Page 10 clamps to 3, the page already shown, so changed gains no entry for this call.
  pages->GoToPage(10, true);
  EXPECT_EQ(pages->currentPage(), 3);
  pages->GoToPage(2, true);
  EXPECT_TRUE(pages->isSnapping());
  Step(1.0f / 60, 90);
  EXPECT_FALSE(pages->isSnapping());
  EXPECT_NEAR(x(), -1000, 1e-3f);
  EXPECT_EQ(changed, (std::vector<int>{3, 2}));
}

}  // namespace
