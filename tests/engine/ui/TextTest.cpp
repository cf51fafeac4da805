/*
 * Checks the text pipeline from markup to draw command. Markup is parsed into styled runs, sprite
 * indices are resolved against an atlas, and the runs are broken into lines using replaceable font
 * metrics; the Text component ties these steps together for layout and drawing. The number
 * formatting functions are tested on their own with tables of values. Most layout expectations
 * rest on MonoMetrics, which makes widths simple multiples of the font size. The metrics and the
 * default atlas are global, so tests that replace them must put them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/UITree.h"
#include "engine/ui/text/FontMetrics.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/SpriteAtlas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextTypes.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------------------------------
// Markup

struct RunView {
  std::string text;
  Color color;
  bool bold;
  int sprite;
};

std::vector<RunView> View(const RichText& parsed) {
  std::vector<RunView> out;
  // The parser keeps sprite indices in a list parallel to the runs, so the same i must be used for
  // both.
  for (size_t i = 0; i < parsed.runs.size(); ++i)
    out.push_back({parsed.runs[i].text, parsed.runs[i].color, parsed.runs[i].bold, parsed.spriteIndices[i]});
  return out;
}

void ExpectRuns(std::string_view markup, Color base, const std::vector<RunView>& expected) {
  SCOPED_TRACE(std::string(markup));
  const std::vector<RunView> runs = View(ParseRichText(markup, base));
  // A fatal check leaves this helper at once, which keeps the loop below from indexing past the
  // shorter list. The trace above adds the markup to each failure message.
  ASSERT_EQ(runs.size(), expected.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, expected[i].text) << "run " << i;
    EXPECT_EQ(runs[i].sprite, expected[i].sprite) << "run " << i;
    EXPECT_EQ(runs[i].bold, expected[i].bold) << "run " << i;
    EXPECT_NEAR(runs[i].color.r, expected[i].color.r, 1e-3) << "run " << i;
    EXPECT_NEAR(runs[i].color.g, expected[i].color.g, 1e-3) << "run " << i;
    EXPECT_NEAR(runs[i].color.b, expected[i].color.b, 1e-3) << "run " << i;
    EXPECT_NEAR(runs[i].color.a, expected[i].color.a, 1e-3) << "run " << i;
  }
}

const Color kWhite = Color::white();
const Color kRed{1, 0, 0, 1};

TEST(RichText, NestedColoursPopBackToTheEnclosingOne) {
  // The inner tag's last two digits are its alpha: 0x80 is 128, so 128 / 255. The second closing
  // tag finds nothing left to pop; it is dropped without splitting the text, which is why "d" and
  // "e" form one run.
  ExpectRuns("Hi <color=red>a<color=#00FF0080>b</color>c</color>d</color>e", kWhite,
             {{"Hi ", kWhite, false, -1},
              {"a", kRed, false, -1},
              {"b", {0, 1, 0, 128 / 255.0f}, false, -1},
              {"c", kRed, false, -1},
              {"de", kWhite, false, -1}});
}

TEST(RichText, ColourFormsAndTheBaseAlpha) {
  // A tag keeps the base alpha so a fading label fades its coloured words too.
  ExpectRuns("<color=#F00>a</color><color=\"Yellow\">b</color><COLOR=#0000ff>c", {1, 1, 1, 0.5f},
             {{"a", {1, 0, 0, 0.5f}, false, -1}, {"b", {1, 1, 0, 0.5f}, false, -1}, {"c", {0, 0, 1, 0.5f}, false, -1}});
  Color c;
  EXPECT_TRUE(ParseMarkupColor("#11223344", c));
  EXPECT_NEAR(c.a, 0x44 / 255.0f, 1e-6);
  for (const char* name : {"green", "blue", "white", "black", "orange", "purple", "grey", "gray", "cyan", "magenta"})
    EXPECT_TRUE(ParseMarkupColor(name, c)) << name;
  for (const char* bad : {"#12345", "#GG0000", "reddish", ""}) EXPECT_FALSE(ParseMarkupColor(bad, c)) << bad;
}

TEST(RichText, InlineSpritesBoldAndBreaks) {
  // A sprite stays white under a coloured base unless tint=1 gives it the text colour, as the last
  // one shows. The break turns into a newline inside the text, and since "y" has the same style it
  // shares that run.
  ExpectRuns("+5<sprite index=3> <sprite=0><b>x</b><br>y<sprite index=\"2\" tint=1>", kRed,
             {{"+5", kRed, false, -1},
              {"", kWhite, false, 3},
              {" ", kRed, false, -1},
              {"", kWhite, false, 0},
              {"x", kRed, true, -1},
              {"\ny", kRed, false, -1},
              {"", kRed, false, 2}});
}

TEST(RichText, UnknownOrMalformedTagsStayLiteral) {
  // A tag that can't be read is kept as typed, so the player sees it instead of losing text. In
  // "<<b>x</b>" just the first bracket is literal and the tag after it still works. The size and
  // italic tags are recognised and removed without effect on the plain text, and noparse protects
  // the markup inside it.
  const std::pair<const char*, const char*> cases[] = {
      {"a <foo> b", "a <foo> b"},
      {"<color=notacolor>x", "<color=notacolor>x"},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<<b>x</b>", "<x"},
      {"<sprite index=-1>", "<sprite index=-1>"},
      {"<sprite>", "<sprite>"},
      {"open <color=red", "open <color=red"},
      {"<size=50%>small</size> <i>it</i>", "small it"},
      {"<noparse><b></noparse>", "<b>"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(StripRichText(markup), plain) << markup;
}

TEST(RichText, StripKeepsUtf8AndDropsSprites) {
  EXPECT_EQ(StripRichText("<color=red>5</color>/10<sprite index=1>"), "5/10");
  EXPECT_EQ(StripRichText("⚡ <color=#FF0000>été</color>\n日本"), "⚡ été\n日本");
}

TEST(RichText, ResolvingDropsUnknownSpritesWithOneWarning) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->sprites = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
  LogCapture log;
  // The atlas has two sprites, so index 917 has no match and its run is left out, giving three
  // runs instead of four. The second pass repeats the same lookup to show that the warning isn't
  // raised again.
  for (int pass = 0; pass < 2; ++pass) {
    const std::vector<TextRun> runs = ResolveSprites(ParseRichText("<sprite=1>a<sprite=917>b"), atlas.get());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].sprite, atlas->sprites[1].get());
    EXPECT_EQ(runs[1].text, "a");
    EXPECT_EQ(runs[2].text, "b");
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("917", LogLevel::Warning));
}

// ---------------------------------------------------------------------------------------
// Number formats

TEST(NumberFormat, FixedRoundsTheExactValueHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // Rounding looks at the binary value, not at the decimal literal. 0.125 is stored exactly, so it
  // is a true tie and goes up to 0.13, while 1.005 is stored slightly below and gives 1.00. In the
  // same way 0.15 falls to 0.1 but 0.05, stored slightly above, rises to 0.1. A negative value
  // keeps its sign even when it rounds to zero.
  const Case cases[] = {
      {2.5, 0, "3"},       {0.5, 0, "1"},        {1.5, 0, "2"},      {-2.5, 0, "-3"},
      {0.125, 2, "0.13"},  {1.005, 2, "1.00"},   {2.675, 2, "2.67"}, {0.15, 1, "0.1"},
      {0.05, 1, "0.1"},    {2.45, 1, "2.5"},     {9.995, 2, "9.99"}, {99.95, 1, "100.0"},
      {-0.0, 0, "-0"},     {-0.4, 0, "-0"},      {-0.001, 2, "-0.00"}, {0.0, 2, "0.00"},
      {1234567.891, 0, "1234568"}, {1e21, 1, "1000000000000000000000.0"},
      {5e-324, 3, "0.000"}, {std::nan(""), 1, "NaN"}, {-INFINITY, 0, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
}

TEST(NumberFormat, ThousandsPercentAndInteger) {
  EXPECT_EQ(FormatThousands(1234567, 0), "1,234,567");
  // Rounding comes before grouping: 999.5 becomes 1000 and so gains a separator.
  EXPECT_EQ(FormatThousands(999.5, 0), "1,000");
  EXPECT_EQ(FormatThousands(-1234.5, 0), "-1,235");
  EXPECT_EQ(FormatThousands(1234.5, 2), "1,234.50");
  EXPECT_EQ(FormatThousands(123, 0), "123");
  EXPECT_EQ(FormatPercent(0.125, 1), "12.5%");
  EXPECT_EQ(FormatPercent(0.0005, 1), "0.1%");  // stored just above 0.0005
  EXPECT_EQ(FormatPercent(12.5, 0), "1,250%");
  // The second argument is the least number of digits; the minus sign isn't counted, so -7 with 3
  // gives -007.
  EXPECT_EQ(FormatInteger(7, 2), "07");
  EXPECT_EQ(FormatInteger(-7, 3), "-007");
}

TEST(NumberFormat, DefaultTextIsTheShortestRoundTrip) {
  // The text has just enough digits to read back as the same double. 1e15 switches to an exponent
  // while the 15 digits of 123456789012345 stay plain, and small values switch between 0.0001 and
  // 1e-5.
  const std::pair<double, const char*> doubles[] = {
      {0.1, "0.1"},        {3.0, "3"},          {-0.0, "-0"},       {7.5, "7.5"},
      {1e15, "1E+15"},     {123456789012345.0, "123456789012345"},  {1e-5, "1E-05"},
      {0.0001, "0.0001"},  {1.5e300, "1.5E+300"}, {-2.25, "-2.25"}, {0.30000000000000004, "0.30000000000000004"},
  };
  for (const auto& [value, text] : doubles) EXPECT_EQ(FormatGeneral(value), text) << value;
  // These must stay floats to reach the float overload: widened to double, 0.1f would need many
  // more digits than "0.1". Size alone doesn't choose the exponent form, since 1e7f gets one while
  // the larger 16777216, with eight significant digits, is written out.
  const std::pair<float, const char*> floats[] = {
      {0.1f, "0.1"}, {3.4f, "3.4"}, {1e7f, "1E+07"}, {16777216.0f, "16777216"}, {2.4f * 3, "7.2000003"},
  };
  for (const auto& [value, text] : floats) EXPECT_EQ(FormatGeneral(value), text) << value;
}

TEST(NumberFormat, CompositeFillsItemsWithTheirFormats) {
  EXPECT_EQ(FormatComposite("Wave {0} Cleared", 3), "Wave 3 Cleared");
  // Doubled braces stand for one literal brace, so the first {0} is text and just the second is
  // filled in.
  EXPECT_EQ(FormatComposite("{{0}} is {0}", 5), "{0} is 5");
  EXPECT_EQ(FormatComposite("{0:F1} / {1:N0}", 2.25, 12345), "2.3 / 12,345");
  EXPECT_EQ(FormatComposite("{0:00}:{1:00}", 2, 5), "02:05");
  EXPECT_EQ(FormatComposite("{0:00}", 125), "125");
  // The first colon ends the item's index and the later one belongs to the picture. The digits of
  // 125 fill the four zeros from the right, giving 01:25; this isn't a conversion to minutes.
  EXPECT_EQ(FormatComposite("{0:00:00}", 125), "01:25");
  EXPECT_EQ(FormatComposite("{0:D2}:{1:D2}", 61, 7), "61:07");
  EXPECT_EQ(FormatComposite("{0:f0}-{1:f0}: {2}", 4.5, 9.49f, 3), "5-9: 3");
  EXPECT_EQ(FormatComposite("Wins: {0} ({1:P1})", 3, 0.375f), "Wins: 3 (37.5%)");
  EXPECT_EQ(FormatComposite("<sprite index={0}>{1}", 2, 25), "<sprite index=2>25");
  EXPECT_EQ(FormatComposite("{0}|{1}|{2}", 0.1f, 7.5, "txt"), "0.1|7.5|txt");
  // The number after the comma is a minimum width: positive pads on the left, negative on the
  // right.
  EXPECT_EQ(FormatComposite("[{0,5}|{1,-3}]", "ab", 1), "[   ab|1  ]");
  // A # prints nothing for a missing digit, so 0.5 becomes .5. A percent sign scales by 100 (0.256
  // gives 25.6, then 26%), and the section after the semicolon is used for negatives and replaces
  // the minus sign.
  EXPECT_EQ(FormatComposite("{0:0.0#}|{1:#,0}|{2:0%}|{3:#.##}|{4:0;(0)}", 2.5, 1234567, 0.256, 0.5, -7),
            "2.5|1,234,567|26%|.5|(7)");
  // Pictures round the first 15 significant digits, where "F2" rounds the exact value.
  EXPECT_EQ(FormatComposite("{0:0.00}|{0:F2}|{1:0.0}", 2.675, 0.25f), "2.68|2.67|0.3");
  EXPECT_EQ(FormatComposite("{0:F1}|{1:G3}|{2:X4}|{3:00}", 5, 3.14159, 255, std::nan("")), "5.0|3.14|00FF|NaN");
}

TEST(NumberFormat, CompositeKeepsBadItemsAndWarnsOnce) {
  LogCapture log;
  // Both calls use the same format and differ just in their argument, so together they add one
  // warning. The third call adds two, for its stray brace and its malformed item.
  EXPECT_EQ(FormatComposite("{0} and {1}", "x"), "x and {1}");
  EXPECT_EQ(FormatComposite("{0} and {1}", "y"), "y and {1}");
  EXPECT_EQ(FormatComposite("a } b {x} {", 1), "a } b {x} {");
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);  // missing argument, stray brace, malformed item
}

TEST(NumberFormat, TimeTexts) {
  EXPECT_EQ(FormatTime(27 * 3600), "1d:3h");
  // Two units are shown, starting from the largest that applies, and the rest is cut off and not
  // rounded: the 59 seconds here don't turn 5m into 6m.
  EXPECT_EQ(FormatTime(2 * 3600 + 5 * 60 + 59), "2h:5m");
  EXPECT_EQ(FormatTime(4 * 60 + 9.9), "4m:9s");
  EXPECT_EQ(FormatTime(0), "0m:0s");
  // The items are minutes, seconds and milliseconds: 125.5 seconds give 2, 5 and 500. Cutting off
  // fractions also keeps 3599.99 at 59:59.
  EXPECT_EQ(AsTime(125.5f, "{0:00}:{1:00}"), "02:05");
  EXPECT_EQ(AsTime(125.5f, "{2}"), "500");
  EXPECT_EQ(AsTime(3599.99f, "{0:D2}:{1:D2}"), "59:59");
}

// ---------------------------------------------------------------------------------------
// Layout

// Every character one em wide, lines 1.2 em apart: widths read as character counts.
struct MonoMetrics final : FontMetrics {
  float LineHeight(float fontSize) override { return 1.2f * fontSize; }
  float Advance(char32_t, float fontSize, bool bold) override { return fontSize * (bold ? 2.0f : 1.0f); }
};

// Joins the pieces of each line into a string, with # standing for a sprite. The runs must be the
// same ones the layout was made from, because a piece refers to its run by index.
std::vector<std::string> Lines(const TextLayout& layout, const std::vector<TextRun>& runs) {
  std::vector<std::string> out;
  for (const TextLine& line : layout.lines) {
    std::string text;
    for (const TextPiece& piece : line.pieces) text += runs[piece.run].sprite != nullptr ? "#" : piece.text;
    out.push_back(text);
  }
  return out;
}

std::vector<TextRun> Plain(std::string text) { return {TextRun{std::move(text)}}; }

TEST(TextLayout, WrapsAtSpacesAndLetsLongWordsOverflow) {
  MonoMetrics metrics;
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // At size 10 a character is 10 wide, so "aaa bbb" takes 70 and fits in 75, but adding " ccc"
  // would need 110. A word wider than the box, such as "abcdefgh" at 80 in 50, is never split; it
  // gets a line of its own.
  const Case cases[] = {
      {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},  // exactly full still fits
      {"aaa bbb ccc", 20, {"aaa", "bbb", "ccc"}},
      {"abcdefgh ij", 50, {"abcdefgh", "ij"}},
      {"aaa    bbb", 40, {"aaa", "bbb"}},  // the gap vanishes at the break
      {"  lead", 30, {"  lead"}},  // no break before the first word
      {"a\n\nb c", 1000, {"a", "", "b c"}},
      {"", 10, {}},
  };
  for (const Case& c : cases) {
    const std::vector<TextRun> runs = Plain(c.text);
    EXPECT_EQ(Lines(LayoutText(runs, 10, c.width, true, metrics), runs), c.lines) << c.text << " in " << c.width;
  }
  const std::vector<TextRun> runs = Plain("abcdefgh ij");
  const TextLayout layout = LayoutText(runs, 10, 50, true, metrics);
  EXPECT_FLOAT_EQ(layout.width, 80);  // the overflowing word sets the width
  EXPECT_FLOAT_EQ(layout.height, 24);
  const TextLayout unwrapped = LayoutText(runs, 10, 50, false, metrics);
  EXPECT_EQ(unwrapped.lines.size(), 1u);
  EXPECT_FLOAT_EQ(unwrapped.width, 110);
}

TEST(TextLayout, WordsSpanRunsAndSpritesAreOneEmSquares) {
  MonoMetrics metrics;
  // The runs below hold a plain pointer to this sprite, so it has to outlive them.
  Sprite icon;
  const std::vector<TextRun> runs = {
      {"ab", kRed}, {"cd"}, {"", kWhite, &icon}, {" ef"}, {"g", kWhite, nullptr, true}};
  // In ems: "abcd" is 4, the sprite 1, " ef" 3 and the bold "g" 2, which makes 10 ems or 100
  // units. The sprite is the third piece and starts after four letters, at 40.
  const TextLayout wide = LayoutText(runs, 10, 1000, true, metrics);
  ASSERT_EQ(wide.lines.size(), 1u);
  EXPECT_FLOAT_EQ(wide.width, 10 * 8 + 20);  // eight glyphs, the sprite, a bold glyph
  ASSERT_EQ(wide.lines[0].pieces.size(), 5u);
  EXPECT_FLOAT_EQ(wide.lines[0].pieces[2].x, 40);
  EXPECT_FLOAT_EQ(wide.lines[0].pieces[2].width, 10);
  // "abcd#" is one word: the break comes at the space after the sprite.
  EXPECT_EQ(Lines(LayoutText(runs, 10, 60, true, metrics), runs), (std::vector<std::string>{"abcd#", "efg"}));
}

TEST(TextLayout, LinesAlignInTheirBox) {
  MonoMetrics metrics;
  const std::vector<TextRun> runs = Plain("ab\nabcd");
  const TextLayout layout = LayoutText(runs, 10, 0, false, metrics);
  const DrawRect box{100, 200, 100, 60};
  // The origin is a line's lower left corner, with y pointing up. The first line is 20 wide, so it
  // starts at 100 + (100 - 20) / 2 = 140, and its bottom is 12 below the block's top at 242.
  const Vector2 centre0 = layout.LineOrigin(0, box, TextAlign::Center);
  EXPECT_FLOAT_EQ(centre0.x, 140);
  EXPECT_FLOAT_EQ(centre0.y, 230);  // the 24-high block centred: top at 242
  // The second line is 40 wide and ends at the right edge, 200 - 40 = 160. Its bottom is two line
  // heights below the box top: 260 - 24 = 236.
  const Vector2 topRight1 = layout.LineOrigin(1, box, TextAlign::TopRight);
  EXPECT_FLOAT_EQ(topRight1.x, 160);
  EXPECT_FLOAT_EQ(topRight1.y, 236);
  const Vector2 bottomLeft1 = layout.LineOrigin(1, box, TextAlign::BottomLeft);
  EXPECT_FLOAT_EQ(bottomLeft1.x, 100);
  EXPECT_FLOAT_EQ(bottomLeft1.y, 200);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
  MonoMetrics metrics;
  const std::vector<TextRun> runs = Plain("abcd");
  // Four characters are 4 times the font size wide. At 30 that is 120 and fits in 200; a width of
  // 80 limits the size to 20; a width of 8 can't be met, so the minimum of 10 is used and the text
  // overflows.
  EXPECT_FLOAT_EQ(BestFitFontSize(runs, 10, 30, {200, 100}, false, metrics), 30);
  EXPECT_NEAR(BestFitFontSize(runs, 10, 30, {80, 100}, false, metrics), 20, 0.1);
  EXPECT_FLOAT_EQ(BestFitFontSize(runs, 10, 30, {8, 100}, false, metrics), 10);
}

TEST(FontMetrics, ApproximationRanksCharacterWidthsAndCanBeReplaced) {
  FontMetrics& metrics = GetFontMetrics();
  // Widths are copied out now because the metrics are replaced further down. The last check asks
  // for the metrics afresh and compares them with this saved value.
  const float i = metrics.Advance('i', 10, false), a = metrics.Advance('a', 10, false);
  const float seven = metrics.Advance('7', 10, false), big = metrics.Advance('A', 10, false);
  const float cjk = metrics.Advance(U'日', 10, false);
  EXPECT_LT(i, a);
  EXPECT_LT(a, seven);
  EXPECT_LT(seven, big);
  EXPECT_FLOAT_EQ(cjk, 10);
  EXPECT_GT(metrics.Advance('a', 10, true), a);
  EXPECT_NEAR(metrics.LineHeight(10), 11.7, 1e-4);

  // LayoutText is called without metrics here, so it has to pick up the installed ones: three
  // characters of 10. Passing null brings the built-in approximation back for later tests.
  SetFontMetrics(std::make_shared<MonoMetrics>());
  EXPECT_FLOAT_EQ(LayoutText(Plain("iii"), 10, 0, false).width, 30);
  SetFontMetrics(nullptr);
  EXPECT_FLOAT_EQ(GetFontMetrics().Advance('i', 10, false), i);
}

// ---------------------------------------------------------------------------------------
// The Text component

class TextTest : public varnok::test::UIFixture {
 protected:
  TextTest() {
    // The constructor runs again for every test, so registering the types has to be repeatable.
    RegisterEngineTypes();
    RegisterUITypes();
    RegisterTextTypes();
    SetFontMetrics(std::make_shared<MonoMetrics>());
    atlas = std::make_shared<SpriteAtlas>();
    atlas->sprites = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    SetDefaultSpriteAtlas(atlas);
    GameObject* node = Placed("Label", canvas, {200, 300}, {35, 100});
    rect = Rt(node);
    label = node->AddComponent<Text>();
    label->fontSize = 10;
  }
  // Both settings are global and would otherwise carry over into tests that expect the built-in
  // metrics or no atlas.
  ~TextTest() override {
    SetFontMetrics(nullptr);
    SetDefaultSpriteAtlas(nullptr);
  }

  std::shared_ptr<SpriteAtlas> atlas;
  RectTransform* rect = nullptr;
  Text* label = nullptr;
};

TEST_F(TextTest, PreferredSizeGrowsWithTheText) {
  label->SetText("aaa");
  EXPECT_FLOAT_EQ(label->preferredWidth(), 30);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 12);
  // The preferred width ignores wrapping: seven characters and the sprite are 80. The height does
  // wrap at the current width, with "aaa" on one line and "bbb" plus the sprite on the next, so it
  // is 2 x 12.
  label->SetText("aaa bbb<sprite index=1>");
  EXPECT_FLOAT_EQ(label->preferredWidth(), 80);   // the sprite adds one em
  EXPECT_FLOAT_EQ(label->preferredHeight(), 24);  // wrapped at the node's 35 units
  label->wrap = false;
  EXPECT_FLOAT_EQ(label->preferredHeight(), 12);
  // The layout system reads the label as the node's layout element.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 80);
}

TEST_F(TextTest, DrawsOneCommandWithTheResolvedRuns) {
  // The label's alpha and the context's are multiplied, 0.5 x 0.5 = 0.25, and the red run must
  // fade by the same amount.
  label->color = {1, 1, 1, 0.5f};
  label->alignment = TextAlign::Left;
  label->SetText("<color=red>5</color><sprite index=1>");
  UIDrawContext ctx;
  ctx.rect = {10, 20, 70, 200};
  ctx.scale = {2, 2};
  ctx.alpha = 0.5f;
  DrawList list;
  label->AppendDrawCommands(list, ctx);
  ASSERT_EQ(list.commands.size(), 1u);
  const DrawCommand& c = list.commands[0];
  EXPECT_EQ(c.kind, DrawKind::Text);
  EXPECT_EQ(c.rect, ctx.rect);
  EXPECT_EQ(c.align, TextAlign::Left);
  EXPECT_FLOAT_EQ(c.fontSize, 20);  // canvas units at scale 2
  EXPECT_FLOAT_EQ(c.color.a, 0.25f);
  ASSERT_EQ(c.runs.size(), 2u);
  EXPECT_EQ(c.runs[0].text, "5");
  EXPECT_EQ(c.runs[0].color, (Color{1, 0, 0, 0.25f}));
  EXPECT_EQ(c.runs[1].sprite, atlas->sprites[1].get());

  // Fully transparent or empty labels draw nothing.
  ctx.alpha = 0;
  label->AppendDrawCommands(list, ctx);
  ctx.alpha = 1;
  label->SetText("");
  label->AppendDrawCommands(list, ctx);
  EXPECT_EQ(list.commands.size(), 1u);
}

TEST_F(TextTest, AFitterSizesTheNodeToItsTextForTheDrawList) {
  // Wrapping is still on, so the fitted width must be in place before the height is measured. At
  // 80 wide the text fits on one line of 12; measured at the old width of 35 it would take two
  // lines and 24.
  auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  label->SetText("aaa bbb<sprite index=1>");
  DrawList list;
  BuildUIDrawList(scene(), list);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].kind, DrawKind::Text);
  EXPECT_EQ(list.commands[0].rect, (DrawRect{160, 294, 80, 12}));  // one line, centred on (200, 300)
  EXPECT_EQ(list.commands[0].runs.size(), 2u);
}

TEST_F(TextTest, AutoSizeShrinksToTheRect) {
  // Four characters in a width of 80 allow a size of 20, inside the 5 to 40 range. The fixture's
  // font size of 10 isn't used while auto size is on.
  label->autoSize = true;
  label->fontSizeMin = 5;
  label->fontSizeMax = 40;
  label->wrap = false;
  label->SetText("abcd");
  UIDrawContext ctx;
  ctx.rect = {0, 0, 80, 100};
  DrawList list;
  label->AppendDrawCommands(list, ctx);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_NEAR(list.commands[0].fontSize, 20, 0.1);
}

TEST_F(TextTest, ChangingTheTextAsksForALayout) {
  UITree& tree = UITree::Get();
  label->SetText("one");
  // The tree must be valid first, otherwise the checks below couldn't tell a change that asks for
  // layout from one that doesn't.
  tree.RebuildLayout();
  ASSERT_TRUE(tree.layoutValid());
  label->SetText("one");
  EXPECT_TRUE(tree.layoutValid());  // the same text changes nothing
  label->SetText("two");
  EXPECT_FALSE(tree.layoutValid());
}

TEST_F(TextTest, LoadsFromJsonWithItsFields) {
  // This label belongs to no node: its fields can be read from JSON without a scene.
  Text loaded;
  ReadContext ctx;
  ASSERT_TRUE(ReadObject(Json::parse(R"({"text": "<b>Hi</b>", "fontSize": 48, "alignment": "TopRight",
                                         "wrap": false, "autoSize": true, "fontSizeMin": 12, "fontSizeMax": 60})"),
                         loaded, ctx));
  EXPECT_EQ(loaded.text, "<b>Hi</b>");
  EXPECT_FLOAT_EQ(loaded.fontSize, 48);
  EXPECT_EQ(loaded.alignment, TextAlign::TopRight);
  EXPECT_FALSE(loaded.wrap);
  EXPECT_TRUE(loaded.autoSize);
  EXPECT_FLOAT_EQ(loaded.fontSizeMax, 60);

  // The atlas lists sprite assets by reference.
  RegisterEngineTypes();
  AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory({{"ui/coin", R"({"$type": "Sprite", "shape": "Circle", "glyph": "$"})"},
                                 {"ui/atlas", R"({"$type": "SpriteAtlas", "sprites": [null, {"$ref": "ui/coin"}]})"}}))
      << db.ErrorReport();
  const std::shared_ptr<SpriteAtlas> table = db.Get<SpriteAtlas>("ui/atlas");
  ASSERT_NE(table, nullptr);
  // A null entry keeps its place in the list, so the sprite after it is still found at index 1.
  // The reference resolves to the very object the database returns for the asset, not to a copy.
  EXPECT_EQ(table->Find(0), nullptr);
  EXPECT_EQ(table->Find(1), db.Get<Sprite>("ui/coin").get());
}

}  // namespace
