/*
 * Builds layout groups with children of known sizes and checks where the children end up. A test
 * sets the group's fields, runs the layout through Step, EnsureLayout or a forced rebuild, and
 * then reads the resulting rects, mostly as slots measured from the group's top-left corner.
 * Expectations come after such a pass, since it is the pass that turns the settings into sizes and
 * positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITree.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// A child's rect measured from the group's top-left corner: left, down from the top, size.
struct Slot {
  float left, top, width, height;
};

Slot SlotIn(GameObject* child, GameObject* group) {
  const DrawRect c = static_cast<RectTransform*>(child->transform())->GetWorldRect();
  const DrawRect g = static_cast<RectTransform*>(group->transform())->GetWorldRect();
  // World rects have their origin at the bottom-left with y upwards, so `top` is the distance
  // between the two top edges. A group at y 910, 100 high, and a child at y 915, 90 high, give
  // 1010 - 1005 = 5.
  return {c.x - g.x, (g.y + g.height) - (c.y + c.height), c.width, c.height};
}

void ExpectSlot(const Slot& s, float left, float top, float width, float height) {
  EXPECT_NEAR(s.left, left, 1e-3f);
  EXPECT_NEAR(s.top, top, 1e-3f);
  EXPECT_NEAR(s.width, width, 1e-3f);
  EXPECT_NEAR(s.height, height, 1e-3f);
}

// A label that wraps: its height depends on the width its group gave it.
struct WrappingLabel : Component, ILayoutElement {
  float textWidth = 400;
  float lineHeight = 20;
  float height = 0;
  float preferredWidth() const override { return textWidth; }
  float minWidth() const override { return 0; }
  // Reads the width the label has at this moment, so the result is right only if the group has
  // already set widths when it asks for heights.
  void CalculateLayoutInputVertical() override {
    const float width = static_cast<RectTransform*>(transform())->rect().width;
    // Part of a line takes a whole one: 400 in a width of 150 would give 3 lines, 60 high. A width
    // of zero gives height 0 instead of a division by zero.
    height = width > 0 ? std::ceil(textWidth / width) * lineHeight : 0;
  }
  float preferredHeight() const override { return height; }
};

class LayoutTest : public varnok::test::UIFixture {
 protected:
  // Three children with preferred sizes `a`, `b`, `c` along the main axis and their own
  // size 40 x 20.
  std::vector<GameObject*> Children(GameObject* group, bool horizontal, float a, float b, float c) {
    std::vector<GameObject*> out;
    for (float size : {a, b, c}) {
      GameObject* child = Node("Child" + std::to_string(out.size()), group);
      Rt(child)->SetSizeDelta({40, 20});
      auto* e = child->AddComponent<LayoutElement>();
      // The preferred size matters when the group controls that axis; otherwise the child keeps
      // the 40 x 20 set above.
      if (horizontal) e->SetPreferredWidth(size);
      else e->SetPreferredHeight(size);
      out.push_back(child);
    }
    return out;
  }
};

// `left` and `width` are the expected slots of the three children, in a row 400 wide with 10 of
// padding at each side and 10 between children.
struct RowCase {
  const char* what;
  bool controlWidth, expandWidth;
  TextAnchor align;
  float left[3], width[3];
};

// The padding leaves 380 and the gaps take 20. Preferred widths add up to 180, so 180 is left
// over: 60 more for each child when expanded, or 90 on either side when centred. Own widths add up
// to 120, which leaves 240 and makes each expanded cell 120 wide; a child of 40 at the cell's
// right then starts 80 further in.
const RowCase kRows[] = {
    {"preferred widths from the left", true, false, TextAnchor::UpperLeft, {10, 70, 140}, {50, 60, 70}},
    {"surplus shared by forced flexibility", true, true, TextAnchor::UpperLeft, {10, 130, 260}, {110, 120, 130}},
    {"centred when nothing flexes", true, false, TextAnchor::MiddleCenter, {100, 160, 230}, {50, 60, 70}},
    {"own sizes placed from the left", false, false, TextAnchor::UpperLeft, {10, 60, 110}, {40, 40, 40}},
    {"own sizes in expanded cells", false, true, TextAnchor::UpperLeft, {10, 140, 270}, {40, 40, 40}},
    {"own sizes at the cells' right", false, true, TextAnchor::LowerRight, {90, 220, 350}, {40, 40, 40}},
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildren) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.what);
    GameObject* row = Placed(c.what, canvas, {540, 960}, {400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 10;
    group->childControlWidth = c.controlWidth;
    group->childForceExpandWidth = c.expandWidth;
    group->childAlignment = c.align;
    auto children = Children(row, true, 50, 60, 70);
    Step();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      // The vertical fields beyond the padding are left at their defaults, which stretch the
      // children from 20 to the 90 inside it.
      ExpectSlot(SlotIn(children[i], row), c.left[i], 5, c.width[i], 90);
    }
    // Each case gets a row of its own at the same place, so the last one is removed first.
    Destroy(row);
    Step();
  }
}

TEST_F(LayoutTest, VerticalGroupPlacesChildren) {
  GameObject* column = Placed("Column", canvas, {540, 960}, {200, 400});
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->spacing = 5;
  group->childForceExpandHeight = false;
  auto children = Children(column, false, 50, 60, 70);
  Step();
  ExpectSlot(SlotIn(children[0], column), 0, 0, 200, 50);
  ExpectSlot(SlotIn(children[1], column), 0, 55, 200, 60);
  // 50 + 5 + 60 + 5 = 120. The cross axis is filled to the column's 200.
  ExpectSlot(SlotIn(children[2], column), 0, 120, 200, 70);

  // Sizes a group drove stay when it stops driving them; give the children their own.
  group->childAlignment = TextAnchor::LowerCenter;
  group->childControlWidth = false;
  // Only the width is replaced; the heights of 50, 60 and 70 from the first pass are kept.
  for (GameObject* child : children) Rt(child)->SetSizeDelta({40, Rt(child)->sizeDelta().y});
  Step();
  // The content is 180 + 10 = 190 high, so aligning to the bottom of 400 starts it at 210, and a
  // width of 40 centred in 200 starts at 80.
  ExpectSlot(SlotIn(children[0], column), 80, 210, 40, 50);
  ExpectSlot(SlotIn(children[2], column), 80, 330, 40, 70);
}

TEST_F(LayoutTest, GridFillsRowsOfAFixedColumnCount) {
  GameObject* grid = Placed("Grid", canvas, {540, 960}, {400, 300});
  auto* group = grid->AddComponent<GridLayoutGroup>();
  group->cellSize = {100, 50};
  group->spacing = {10, 10};
  group->padding = {5, 5, 5, 5};
  group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  group->constraintCount = 3;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Node("Cell" + std::to_string(i), grid));
  auto* fitter = grid->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Step();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Steps are cell plus spacing, 110 across and 60 down. Cell 4 is in column 1 of row 1, at
    // (115, 65).
    ExpectSlot(SlotIn(cells[i], grid), 5.0f + 110 * (i % 3), 5.0f + 60 * (i / 3), 100, 50);
  }
  // 2 x 50 + 10 + 2 x 5 = 120, in place of the 300 the grid was created with.
  EXPECT_FLOAT_EQ(Rt(grid)->rect().height, 120);  // two rows and the padding
}

TEST_F(LayoutTest, InactiveAndIgnoringChildrenAreLeftOut) {
  GameObject* row = Placed("Row", canvas, {540, 960}, {400, 100});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->childForceExpandWidth = false;
  auto children = Children(row, true, 50, 60, 70);
  Step();
  ExpectSlot(SlotIn(children[2], row), 130, 0, 70, 100);

  children[1]->SetActive(false);
  // No frame in between: activation marks the layout, and the next hit-test or draw sees it.
  UITree::Get().EnsureLayout();
  // The inactive child gives up its gap as well as its width: 50 + 10 = 60, where it was 50 + 10 +
  // 60 + 10 = 130.
  ExpectSlot(SlotIn(children[2], row), 60, 0, 70, 100);

  children[1]->SetActive(true);
  children[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  Rt(children[0])->SetAnchoredPosition({-500, 0});
  UITree::Get().EnsureLayout();
  // The ignored child takes no room, so the row now starts with the second one; the group also
  // leaves the ignored child's own position alone.
  ExpectSlot(SlotIn(children[1], row), 0, 0, 60, 100);
  ExpectSlot(SlotIn(children[2], row), 70, 0, 70, 100);
  EXPECT_EQ(Rt(children[0])->anchoredPosition(), Vector2(-500, 0));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsToThePreferredSizeAtOnceWhenForced) {
  GameObject* list = Placed("List", canvas, {540, 1500}, {300, 10});
  // With the pivot on the top edge, a change of height moves only the bottom edge.
  Rt(list)->SetPivot({0.5f, 1});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->padding = {0, 0, 10, 10};
  group->spacing = 10;
  group->childForceExpandHeight = false;
  auto* fitter = list->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Children(list, false, 50, 50, 50);
  Step();
  const float top = Rt(list)->GetWorldRect().y + Rt(list)->GetWorldRect().height;
  // 3 x 50 for the children, 2 x 10 between them and 20 of padding make 190; a fourth child adds
  // 60 more.
  EXPECT_FLOAT_EQ(Rt(list)->rect().height, 190);

  GameObject* extra = Node("Extra", list);
  extra->AddComponent<LayoutElement>()->SetPreferredHeight(50);
  // No Step follows, so the new height and the new child's position must both come from this call.
  LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(list));
  EXPECT_FLOAT_EQ(Rt(list)->rect().height, 250);
  EXPECT_FLOAT_EQ(Rt(list)->GetWorldRect().y + Rt(list)->GetWorldRect().height, top);  // grew downwards
  // Positions are current too, not only sizes.
  EXPECT_FLOAT_EQ(extra->transform()->position().y, top - 10 - 3 * 60 - 25);
}

TEST_F(LayoutTest, HeightsAreAskedForAfterWidthsAreGiven) {
  GameObject* column = Placed("Column", canvas, {540, 960}, {200, 600});
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  GameObject* labelNode = Node("Label", column);
  labelNode->AddComponent<WrappingLabel>();
  Step();
  EXPECT_FLOAT_EQ(Rt(labelNode)->rect().height, 40);  // 400 wide text in 200: two lines
  // Half the width doubles the lines: 400 / 100 = 4, so 80 high. Measuring before the new width
  // was applied would still give 40.
  Rt(column)->SetSizeDelta({100, 600});
  Step();
  EXPECT_FLOAT_EQ(Rt(labelNode)->rect().height, 80);
}

}  // namespace
