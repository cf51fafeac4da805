#pragma once
// The inline markup of UI texts, turned into coloured runs: `<color=...>` (hex or a name,
// nested, popped by `</color>`), `<b>`, inline sprites `<sprite index=N>` / `<sprite=N>`,
// `<br>` and newlines, `<noparse>` for text shown as written. Tags that text tools know
// but we do not draw (`<size>`, `<i>`, `<u>`, `<s>`, `<nobr>`, `<align>`, `<font>`) are
// consumed; anything else between angle brackets stays as literal text, so a typo shows
// on screen instead of silently vanishing. Tag names are case-insensitive.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

// Parsed markup. Sprites are not resolved yet: `spriteIndices[i]` is the sprite-atlas index
// of run i when that run is an inline sprite (its text empty), and -1 for text runs.
struct RichText {
  std::vector<TextRun> runs;
  std::vector<int> spriteIndices;

  // The plain text of every text run, sprites left out.
  std::string PlainText() const;
};

// `baseColor` is the colour outside any colour tag. A colour tag replaces red, green and
// blue and multiplies the alpha, so fading the whole text also fades its coloured parts.
// Inline sprites keep their own colours (white with the base alpha) unless the tag says
// `tint=1`. `bold` makes the whole text bold, as if wrapped in <b>.
RichText ParseRichText(std::string_view markup, Color baseColor = Color::white(), bool bold = false);

// The text a player reads: tags removed, `<br>` as a newline, inline sprites dropped.
std::string StripRichText(std::string_view markup);

// Reads a colour tag's value: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name
// (red, green, blue, yellow, white, black, orange, purple, grey/gray, cyan, magenta,
// lightblue), case-insensitive. False when it is neither.
bool ParseMarkupColor(std::string_view value, Color& out);

}  // namespace engine
