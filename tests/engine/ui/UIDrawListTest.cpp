/*
 * Checks the commands that BuildUIDrawList produces for a scene: their order across canvases, how
 * image fill settings reach them, and how group alpha is applied. Draw() builds a fresh list on
 * each call, so a test can change the scene and compare the results. Commands are identified by
 * their position in the list, or by a red channel value that Tagged() sets and Tags() reads back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class UIDrawListTest : public varnok::test::UIFixture {
 protected:
  std::vector<DrawCommand> Draw() {
    DrawList list;
    BuildUIDrawList(scene(), list);
    return list.commands;
  }
  // Images told apart by their red channel.
  Image* Tagged(const std::string& name, GameObject* parent, float tag) {
    Image* image = ImageAt(name, parent, {100, 100}, {50, 50});
    image->color = Color(tag, 1, 1, 1);
    return image;
  }
  static std::vector<float> Tags(const std::vector<DrawCommand>& commands) {
    std::vector<float> tags;
    // The red values are later compared exactly, so tagged images must be drawn with their red
    // unchanged.
    for (const DrawCommand& c : commands) tags.push_back(c.color.r);
    return tags;
  }
};

TEST_F(UIDrawListTest, CanvasesDrawInSortingOrderWithOverridesLifted) {
  canvas->GetComponent<Canvas>()->sortingOrder = 1;
  Image* a1 = Tagged("A1", canvas, 0.1f);
  Tagged("A2", a1->gameObject(), 0.2f);
  Tagged("A3", canvas, 0.3f);
  GameObject* second = Node("Second", nullptr);
  second->AddComponent<Canvas>();  // sorting order 0: below the first canvas
  Tagged("B1", second, 0.4f);
  Image* lifted = Tagged("B2", second, 0.5f);
  Tagged("B2child", lifted->gameObject(), 0.6f);
  Tagged("B3", second, 0.7f);
  auto* lift = lifted->gameObject()->AddComponent<Canvas>();
  lift->overrideSorting = true;
  lift->sortingOrder = 2;

  // The second canvas (order 0) comes first with B1 and B3, then the first canvas (order 1), where
  // A2 follows its parent A1. B2 has its own order of 2, so it leaves its place between B1 and B3
  // and takes its child along to the end.
  EXPECT_EQ(Tags(Draw()), (std::vector<float>{0.4f, 0.7f, 0.1f, 0.2f, 0.3f, 0.5f, 0.6f}));

  // Inactive nodes and disabled graphics draw nothing; neither does a disabled canvas.
  a1->gameObject()->SetActive(false);
  canvas->transform()->Find("A3")->gameObject()->GetComponent<Image>()->SetEnabled(false);
  second->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(UIDrawListTest, ImagesCarryTheirFillAndSprite) {
  auto sprite = std::make_shared<Sprite>();
  Image* radial = ImageAt("Radial", canvas, {100, 100}, {50, 50});
  radial->sprite = sprite;
  radial->type = ImageType::Filled;
  radial->fillMethod = FillMethod::Radial360;
  radial->fillAmount = 0.25f;
  radial->fillOrigin = 2;
  radial->fillClockwise = false;
  Image* bar = ImageAt("Bar", canvas, {300, 100}, {200, 20});
  bar->type = ImageType::Filled;
  // Goes past the full amount on purpose; the command is expected to hold it at 1.
  bar->fillAmount = 1.5f;
  Image* simple = ImageAt("Simple", canvas, {500, 100}, {200, 100});
  simple->fillAmount = 0.3f;  // only filled images use it
  simple->sprite = sprite;
  simple->preserveAspect = true;
  // A filled image with amount 0 has nothing to show and gets no command, hence three commands for
  // four images.
  ImageAt("Empty", canvas, {700, 100}, {200, 20})->type = ImageType::Filled;
  canvas->transform()->Find("Empty")->gameObject()->GetComponent<Image>()->fillAmount = 0;

  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, DrawKind::Sprite);
  EXPECT_EQ(commands[0].sprite, sprite.get());
  EXPECT_EQ(commands[0].fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(commands[0].fillAmount, 0.25f);
  EXPECT_EQ(commands[0].fillOrigin, 2);
  EXPECT_FALSE(commands[0].fillClockwise);
  EXPECT_EQ(commands[0].rect, (DrawRect{75, 75, 50, 50}));
  EXPECT_EQ(commands[1].fillMethod, FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(commands[1].fillAmount, 1);
  EXPECT_EQ(commands[2].fillMethod, FillMethod::None);
  // Keeping the aspect shrinks the 200 x 100 rect to 100 x 100 around its centre (500, 100), so
  // its corner is at (450, 50).
  EXPECT_EQ(commands[2].rect, (DrawRect{450, 50, 100, 100}));  // square, centred
}

TEST_F(UIDrawListTest, TintIsMultipliedByTheCanvasGroups) {
  GameObject* panel = Placed("Panel", canvas, {540, 960}, {500, 500});
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = Placed("Inner", panel, {250, 250}, {200, 200});
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  Image* image = ImageAt("Image", inner, {100, 100}, {50, 50});
  image->color = Color(1, 0, 0, 0.8f);
  RawImage* raw = Placed("Raw", panel, {100, 100}, {50, 50})->AddComponent<RawImage>();
  raw->uvRect = {0.25f, 0, 0.5f, 1};

  auto commands = Draw();
  ASSERT_EQ(commands.size(), 2u);
  // The image's own 0.8 is multiplied by both groups: 0.8 x 0.5 x 0.5 = 0.2. The inherited alpha
  // below covers the groups alone, 0.25, and the raw image sits under just the outer group.
  EXPECT_EQ(commands[0].color, Color(1, 0, 0, 0.2f));
  EXPECT_FLOAT_EQ(image->GetInheritedAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(commands[1].color.a, 0.5f);
  EXPECT_EQ(commands[1].uv, (DrawRect{0.25f, 0, 0.5f, 1}));

  // The inner group now cuts off the panel's fade but still applies its own: 0.8 x 0.5 = 0.4.
  innerGroup->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(Draw()[0].color.a, 0.4f);
  innerGroup->alpha = 0;
  // The raw image is outside the inner group, so its command is the one that remains.
  EXPECT_EQ(Draw().size(), 1u);  // fully faded: nothing to draw
}

}  // namespace
