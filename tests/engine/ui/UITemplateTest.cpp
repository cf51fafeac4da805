/*
 * Loads a panel template and a sprite from JSON in memory and checks that the result works as a
 * screen. Types are registered before the database loads, and the database is installed before
 * `Instantiate` is given a path. The test follows one button through layout, a press and a clone
 * of the whole panel, comparing rectangles in canvas units.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/templates/Template.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITypes.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class UITemplateTest : public varnok::test::UIFixture {
 protected:
  UITemplateTest() {
    RegisterEngineTypes();
    RegisterUITypes();
  }
  // `db` is destroyed right after this body and before the base fixture, so the global pointer to
  // it has to be cleared here.
  ~UITemplateTest() override { SetTemplateDatabase(nullptr); }
  AssetDatabase db;
};

const char* kPanel = R"({
  "$type": "Template", "name": "Panel",
  "components": [
    {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
    {"$type": "Image", "color": "#FF000080", "sprite": {"$ref": "sprites/box"}},
    {"$type": "ScrollRect", "content": {"$node": "List"}, "horizontal": false, "movementType": "Clamped"}
  ],
  "children": [
    {"name": "List", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 600]},
      {"$type": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 20}, "childForceExpandHeight": false}
    ], "children": [
      {"name": "Ok", "components": [
        {"$type": "RectTransform"},
        {"$type": "Image", "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.5},
        {"$type": "Button", "interactable": true},
        {"$type": "LayoutElement", "preferredHeight": 80}
      ]}
    ]}
  ]})";

TEST_F(UITemplateTest, ATemplateBuildsAWorkingScreen) {
  ASSERT_TRUE(db.LoadFromMemory({{"ui/panel", kPanel}, {"sprites/box", R"({"$type": "Sprite", "shape": "Circle"})"}}))
      << db.ErrorReport();
  SetTemplateDatabase(&db);
  EXPECT_TRUE(ValidateTemplates(db).empty());

  GameObject* panel = Instantiate("ui/panel", canvas->transform());
  ASSERT_NE(panel, nullptr);
  auto* rt = dynamic_cast<RectTransform*>(panel->transform());
  ASSERT_NE(rt, nullptr);
  // The panel stretches over the canvas less 40 on each axis: 1080 - 40 = 1040 wide, 1920 - 40 =
  // 1880 high, with 20 left at each edge.
  EXPECT_EQ(rt->GetWorldRect(), (DrawRect{20, 20, 1040, 1880}));
  EXPECT_EQ(panel->GetComponent<Image>()->sprite->shape, SpriteShape::Circle);
  EXPECT_EQ(panel->GetComponent<ScrollRect>()->content.get(), panel->transform()->Find("List"));

  GameObject* ok = panel->transform()->Find("List/Ok")->gameObject();
  int clicks = 0;
  ok->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // The layout group needs a frame to place its children before the button's rectangle is read.
  Step();
  // The panel's top edge is at 20 + 1880 = 1900; padding of 20 and a preferred height of 80 put
  // the button's bottom at 1800.
  EXPECT_EQ(Rt(ok)->GetWorldRect(), (DrawRect{20, 1900 - 20 - 80, 1040, 80}));
  EXPECT_TRUE(events().TryPress(ok));
  EXPECT_EQ(clicks, 1);

  // A clone lands in the same place: its copied local positions do not add to its anchors.
  GameObject* copy = Clone(*panel, canvas->transform());
  ASSERT_NE(copy, nullptr);
  Step();
  EXPECT_EQ(Rt(copy)->GetWorldRect(), rt->GetWorldRect());
  EXPECT_EQ(Rt(copy->transform()->Find("List/Ok")->gameObject())->GetWorldRect(), Rt(ok)->GetWorldRect());
  EXPECT_FLOAT_EQ(copy->transform()->Find("List/Ok")->gameObject()->GetComponent<Image>()->fillAmount, 0.5f);
}

}  // namespace
