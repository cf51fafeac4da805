/*
 * Fills a scene with looks and effects, turns it into a draw list and checks the commands, mostly
 * by their index. The world is seen from above, so ground positions take their x from x and their
 * y from z. A look gives a sprite command and, if it has a label, a text command right after it;
 * effects that are playing give lines, rings or circles. Each build covers the whole scene, so a
 * test that builds repeatedly has to reuse or destroy its looks to keep the indexes steady. The
 * last test checks how a look is read and validated as template data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/fx/LineEffect.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/RingEffect.h"
#include "engine/render/Look.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/WorldRenderer.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/SpriteAtlas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLayout.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class WorldRendererTest : public varnok::test::EngineFixture {
 protected:
  DrawList Build() {
    DrawList list;
    BuildWorldDrawList(scene(), list);
    return list;
  }

  Look* MakeLook(const char* name, Vector3 position, Color color, int order = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(position);
    Look* look = o->AddComponent<Look>();
    look->color = color;
    look->sortingOrder = order;
    return look;
  }

  template <class T>
  T* MakeEffect(const char* name) {
    T* fx = GameObject::Create(name)->template AddComponent<T>();
    // Keeps the effect from starting by itself, so a test can set its fields first and choose when
    // to call Play.
    fx->playOnAwake = false;
    return fx;
  }
};

TEST_F(WorldRendererTest, LookBecomesASpriteOnTheGroundPlaneWithItsLabelOver) {
  Look* look = MakeLook("Tower", {2, 7, -3}, Color::red());
  look->shape = SpriteShape::Hexagon;
  look->size = {2, 1};
  look->label = "T";
  look->labelColor = Color::yellow();
  // The width is 2 * 2 = 4 and the depth 1 * 3 = 3, so a rect centred on (2, -3) has its corner at
  // (0, -4.5).
  look->gameObject()->transform()->SetLocalScale({2, 9, 3});

  const DrawList list = Build();
  ASSERT_EQ(list.commands.size(), 2u);
  const DrawCommand& shape = list.commands[0];
  EXPECT_EQ(shape.kind, DrawKind::Sprite);
  // x stays x, z becomes y; the height (y) and the y scale play no part from above.
  EXPECT_EQ(shape.rect, (DrawRect{0, -4.5f, 4, 3}));
  EXPECT_EQ(shape.color, Color::red());
  ASSERT_NE(shape.sprite, nullptr);
  EXPECT_EQ(shape.sprite->shape, SpriteShape::Hexagon);
  EXPECT_EQ(shape.sprite->fill, Color::white()) << "the look's colour tints a white shape";

  const DrawCommand& label = list.commands[1];
  EXPECT_EQ(label.kind, DrawKind::Text);
  EXPECT_EQ(label.rect.center(), shape.rect.center());
  ASSERT_EQ(label.runs.size(), 1u);
  EXPECT_EQ(label.runs[0].text, "T");
  EXPECT_EQ(label.runs[0].color, Color::yellow());
  // The object's scale enlarges the shape but not the label's font size.
  EXPECT_FLOAT_EQ(label.fontSize, look->labelSize);
}

TEST_F(WorldRendererTest, LookWithASpriteAssetPointsAtThatSprite) {
  Look* look = MakeLook("Chest", {0, 0, 0}, Color::white());
  look->sprite = std::make_shared<Sprite>();
  look->sprite->shape = SpriteShape::Star;
  const DrawList list = Build();
  ASSERT_EQ(list.commands.size(), 1u);
  // The command holds a plain pointer to the look's sprite, so the sprite has to stay alive for as
  // long as the list is used.
  EXPECT_EQ(list.commands[0].sprite, look->sprite.get());
}

TEST_F(WorldRendererTest, ALabelTooWideForItsLookIsSetSmallerToFitInside) {
  struct Case {
    const char* label;
    float width;  // of the look, in world units
    bool shrinks;
  };
  // OGRE appears with both widths: it shrinks in 2 and keeps its size in 6, so the room decides
  // and not the text alone.
  for (const Case c : {Case{"A", 2, false}, Case{"OGRE", 2, true}, Case{"SHAMAN", 2, true}, Case{"OGRE", 6, false}}) {
    SCOPED_TRACE(std::string(c.label) + " in " + std::to_string(c.width));
    Look* look = MakeLook(c.label, {0, 0, 0}, Color::red());
    look->size = {c.width, 2};
    look->label = c.label;
    look->labelSize = 0.9f;
    const DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    const DrawCommand& text = list.commands[1];
    EXPECT_EQ(text.fontSize < 0.9f, c.shrinks);
    // Measures the runs at the size the command carries, since a smaller font alone would not
    // prove that the label fits.
    EXPECT_LE(LayoutText(text.runs, text.fontSize, 0, false).width, c.width);
    // Has to be immediate: a look left over from this turn would add its two commands to the next
    // list and break the count.
    DestroyImmediate(look->gameObject());
  }
}

// A world label is markup like a UI text: tags never show as text, inline sprites draw
// as the atlas's sprites, and the runs are the ones a canvas label of the same text gets.
TEST_F(WorldRendererTest, ALabelsMarkupDrawsAsAUITextOfTheSameMarkup) {
  auto atlas = std::make_shared<SpriteAtlas>();
  // Two sprites, so that index 1 can be told apart from the first one.
  atlas->sprites = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
  SetDefaultSpriteAtlas(atlas);
  // A look with a clear colour still gives its sprite command, so the label stays at index 1.
  Look* look = MakeLook("FlyText", {0, 0, 0}, Color::clear());
  look->labelColor = Color::yellow();
  const char* markups[] = {"+1<sprite index=1>", "<color=red>12</color> <b>crit</b>", "plain"};
  for (const char* markup : markups) {
    look->label = markup;
    const DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 2u) << markup;
    const std::vector<TextRun>& drawn = list.commands[1].runs;

    // These nodes stay in the scene from turn to turn, yet the count of two commands holds,
    // because canvas texts are not part of the world's draw list.
    GameObject* node = scene().CreateObject("Label", nullptr, std::make_unique<RectTransform>());
    Text* text = node->AddComponent<Text>();
    text->text = markup;
    text->color = Color::yellow();
    const std::vector<TextRun>& ui = text->Runs();
    ASSERT_EQ(drawn.size(), ui.size()) << markup;
    for (size_t i = 0; i < ui.size(); ++i) {
      EXPECT_EQ(drawn[i].text, ui[i].text) << markup;
      EXPECT_EQ(drawn[i].color, ui[i].color) << markup;
      EXPECT_EQ(drawn[i].sprite, ui[i].sprite) << markup;
      EXPECT_EQ(drawn[i].bold, ui[i].bold) << markup;
      EXPECT_EQ(drawn[i].text.find('<'), std::string::npos) << markup;
    }
  }
  look->label = "+1<sprite index=1>";
  const DrawList list = Build();
  // The tag splits the label into two runs, the text before it and the sprite.
  ASSERT_EQ(list.commands[1].runs.size(), 2u);
  EXPECT_EQ(list.commands[1].runs[0].text, "+1");
  EXPECT_EQ(list.commands[1].runs[1].sprite, atlas->sprites[1].get());
  // The default atlas is shared by the whole process, so it is cleared here to keep it from
  // reaching later tests.
  SetDefaultSpriteAtlas(nullptr);
}

TEST_F(WorldRendererTest, LooksAreOrderedBySortingOrderAndHiddenOnesLeftOut) {
  MakeLook("High", {1, 0, 0}, Color::red(), 5);
  MakeLook("LowFirst", {2, 0, 0}, Color::green(), -1);
  MakeLook("Hidden", {3, 0, 0}, Color::blue())->visible = false;
  MakeLook("Disabled", {4, 0, 0}, Color::blue())->SetEnabled(false);
  MakeLook("Inactive", {5, 0, 0}, Color::blue())->gameObject()->SetActive(false);
  MakeLook("LowSecond", {6, 0, 0}, Color::cyan(), -1);

  std::vector<Color> drawn;
  // The loop binds to a data member of the returned list, which keeps that temporary alive until
  // the loop ends.
  for (const DrawCommand& c : Build().commands) drawn.push_back(c.color);
  // Red was created first but its order of 5 puts it last, after the two with -1. The three blue
  // looks are each switched off in a different way: by the look's own flag, by the component and
  // by the object.
  EXPECT_EQ(drawn, (std::vector<Color>{Color::green(), Color::cyan(), Color::red()}))
      << "equal orders keep creation order";
}

TEST_F(WorldRendererTest, LineEffectBecomesJoinedSegmentsInGroundCoordinates) {
  auto* beam = MakeEffect<LineEffect>("Beam");
  beam->width = 0.3f;
  beam->color = Color::cyan();
  beam->SetPositions({1, 0.5f, 2}, {4, 0.5f, 6});
  auto* bolt = MakeEffect<LineEffect>("Bolt");
  bolt->segments = 4;
  // Jitter makes the path of the bolt unknown to the test, so the expected points are read back
  // from the effect instead of being written out.
  bolt->jitter = 0.5f;
  bolt->SetPositions({0, 0, 0}, {0, 0, 8});
  auto* stopped = MakeEffect<LineEffect>("Stopped");
  stopped->SetPositions({9, 0, 9}, {10, 0, 10});
  beam->Play();
  bolt->Play();
  stopped->Play();
  // Played first, so that its absence from the list is due to Stop and not to never having
  // started.
  stopped->Stop();

  const DrawList list = Build();
  ASSERT_EQ(list.commands.size(), 5u) << "one segment for the beam, four for the bolt, none once stopped";
  const DrawCommand& segment = list.commands[0];
  EXPECT_EQ(segment.kind, DrawKind::Line);
  EXPECT_EQ(segment.from, (Vector2{1, 2}));
  EXPECT_EQ(segment.to, (Vector2{4, 6}));
  EXPECT_FLOAT_EQ(segment.width, 0.3f);
  EXPECT_EQ(segment.color, Color::cyan());

  std::vector<Vector3> points;
  bolt->GetPoints(points);
  // Four segments join five points; each segment ends where the next one begins.
  ASSERT_EQ(points.size(), 5u);
  for (size_t i = 0; i < 4; ++i) {
    const DrawCommand& c = list.commands[1 + i];
    EXPECT_EQ(c.from, (Vector2{points[i].x, points[i].z})) << "segment " << i;
    EXPECT_EQ(c.to, (Vector2{points[i + 1].x, points[i + 1].z})) << "segment " << i;
  }
}

TEST_F(WorldRendererTest, RingsAndDiscsUseTheScaledRadiusAndParticlesShowAsDots) {
  auto* ring = MakeEffect<RingEffect>("Ring");
  ring->radius = 1.5f;
  ring->thickness = 0.2f;
  ring->transform()->SetPosition({3, 1, -2});
  ring->transform()->SetLocalScale({2, 1, 2});
  auto* disc = MakeEffect<RingEffect>("Disc");
  disc->filled = true;
  auto* sparks = MakeEffect<ParticleEffect>("Sparks");
  sparks->color = Color::yellow();
  sparks->transform()->SetPosition({-4, 0, 1});
  ring->Play();
  disc->Play();
  sparks->Play();
  // Gives the particle effect a frame in which to emit before the list is built.
  Step();

  const DrawList list = Build();
  // The ring and the disc take the first two places, so at least two particles must follow them.
  ASSERT_GE(list.commands.size(), 4u);
  EXPECT_EQ(list.commands[0].kind, DrawKind::Ring);
  EXPECT_EQ(list.commands[0].from, (Vector2{3, -2}));
  // The radius grows with the scale, 1.5 * 2 = 3, while the thickness checked next stays at 0.2.
  EXPECT_FLOAT_EQ(list.commands[0].radius, 3);
  EXPECT_FLOAT_EQ(list.commands[0].width, 0.2f);
  EXPECT_EQ(list.commands[1].kind, DrawKind::Circle);
  for (size_t i = 2; i < list.commands.size(); ++i) {
    const DrawCommand& dot = list.commands[i];
    EXPECT_EQ(dot.kind, DrawKind::Circle);
    EXPECT_GT(dot.radius, 0);
    // No dot may be further from the emitter than its start speed could carry it in a lifetime;
    // the small extra absorbs rounding.
    EXPECT_LE(Vector2::Distance(dot.from, {-4, 1}), sparks->startSpeed * sparks->startLifetime + 1e-4f);
    // Rebuilt from red, green and blue alone, so the dot's own alpha plays no part in the
    // comparison.
    EXPECT_EQ((Color{dot.color.r, dot.color.g, dot.color.b}), Color::yellow());
  }
}

TEST_F(WorldRendererTest, LookReadsFromATemplate) {
  // The types have to be registered before the load, since the data refers to them by name.
  RegisterEngineTypes();
  RegisterRenderTypes();
  AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory({{"units/orc", R"({
    "$type": "Template", "name": "Orc", "position": [1, 0, 1],
    "components": [{"$type": "Look", "shape": "Diamond", "size": [0.5, 2], "color": "#FF000080",
                    "label": "Orc", "sortingOrder": 3,
                    "sprite": null}]})"}}))
      << db.ErrorReport();
  SetTemplateDatabase(&db);
  Look* look = Instantiate("units/orc")->GetComponent<Look>();
  // Cleared before the assertions, which may leave the test early: the pointer would otherwise
  // outlast the local database.
  SetTemplateDatabase(nullptr);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->shape, SpriteShape::Diamond);
  EXPECT_EQ(look->size, (Vector2{0.5f, 2}));
  EXPECT_EQ(look->sortingOrder, 3);
  EXPECT_EQ(look->label, "Orc");
  EXPECT_TRUE(look->visible);
  // A size of (0.5, 2) centred on (1, 1) starts at 1 - 0.25 = 0.75 and 1 - 1 = 0.
  EXPECT_EQ(look->GroundRect(), (DrawRect{0.75f, 0, 0.5f, 2}));

  AssetDatabase bad;
  // A negative size does not stop the load; it is ValidateTemplates that reports it, as a single
  // error naming the field.
  ASSERT_TRUE(bad.LoadFromMemory({{"units/bad", R"({"$type": "Template", "name": "Bad",
    "components": [{"$type": "Look", "size": [-1, 1]}]})"}}));
  const std::vector<AssetError> errors = ValidateTemplates(bad);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].ToString().find("size"), std::string::npos) << errors[0].ToString();
}

}  // namespace
