/*
 * Lays out text in two passes: Split turns the runs into a flat list of measured atoms, and
 * LayoutText walks that list, cutting it into ranges that MakeLine regroups into pieces per run.
 * BestFitFontSize repeats the whole layout at different sizes, and LineOrigin places the finished
 * lines in a rect.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/ui/text/Utf8.h"

namespace engine {

namespace {

// Breaking lines works on code points tagged with their run, since a word may cross runs
// ("<color=red>5</color>/10" is one word).
struct Atom {
  enum Kind { Glyph, Space, Newline } kind = Glyph;
  size_t run = 0;
  size_t begin = 0, end = 0;  // bytes of the run's text; empty for a sprite
  float advance = 0;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

std::vector<Atom> Split(const std::vector<TextRun>& runs, float fontSize, FontMetrics& metrics) {
  std::vector<Atom> atoms;
  for (size_t r = 0; r < runs.size(); ++r) {
    const TextRun& run = runs[r];
    if (run.sprite != nullptr) {
      atoms.push_back({Atom::Glyph, r, 0, 0, fontSize});
      continue;
    }
    size_t i = 0;
    while (i < run.text.size()) {
      const size_t begin = i;
      const char32_t c = DecodeUtf8(run.text, i);
      // Dropped, so "\r\n" counts as one line break.
      if (c == '\r') continue;
      const Atom::Kind kind = c == '\n' ? Atom::Newline : IsSpace(c) ? Atom::Space : Atom::Glyph;
      atoms.push_back({kind, r, begin, i, kind == Atom::Newline ? 0 : metrics.Advance(c, fontSize, run.bold)});
    }
  }
  return atoms;
}

TextLine MakeLine(const std::vector<TextRun>& runs, const std::vector<Atom>& atoms, size_t from, size_t to) {
  TextLine line;
  for (size_t i = from; i < to; ++i) {
    const Atom& a = atoms[i];
    const bool sprite = runs[a.run].sprite != nullptr;
    TextPiece* last = line.pieces.empty() ? nullptr : &line.pieces.back();
    // Neighbouring atoms of one text run merge into one piece; a sprite, or a change of run,
    // starts a new one at the line's current width.
    if (last != nullptr && !sprite && last->run == a.run && runs[last->run].sprite == nullptr) {
      last->text.append(runs[a.run].text, a.begin, a.end - a.begin);
      last->width += a.advance;
    } else {
      line.pieces.push_back({a.run, runs[a.run].text.substr(a.begin, a.end - a.begin), line.width, a.advance});
    }
    line.width += a.advance;
  }
  return line;
}

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, bool wrap,
                      FontMetrics& metrics) {
  TextLayout layout;
  layout.lineHeight = metrics.LineHeight(fontSize);
  const std::vector<Atom> atoms = Split(runs, fontSize, metrics);
  // A text without atoms has no lines and zero height, though lineHeight is set.
  if (atoms.empty()) return layout;

  // A hair of slack so a text measured for its preferred width fits that width again.
  const float limit = wrapWidth + 1e-3f * std::max(1.0f, fontSize);
  size_t start = 0;
  float width = 0;
  size_t breakAt = SIZE_MAX;  // first space of the last gap between words on this line
  const auto finish = [&](size_t end) { layout.lines.push_back(MakeLine(runs, atoms, start, end)); };

  // With a limit of 50 and advances of 10, "aa bbbb" overflows at the third b (50 + 10). The line
  // ends at the space as "aa", start moves to the first b, width is recounted as 20 for the two
  // b's already passed, and the loop goes on.
  for (size_t i = 0; i < atoms.size(); ++i) {
    const Atom& a = atoms[i];
    if (a.kind == Atom::Newline) {
      finish(i);
      start = i + 1;
      width = 0;
      breakAt = SIZE_MAX;
      continue;
    }
    if (a.kind == Atom::Space) {
      // Only a space right after a glyph of this line counts, so leading spaces never cause an
      // empty line and a gap of several spaces is cut at its first.
      if (i > start && atoms[i - 1].kind == Atom::Glyph) breakAt = i;
      width += a.advance;
      continue;
    }
    // Without a gap on the line there is nowhere to break, so a long word runs over the limit.
    if (wrap && breakAt != SIZE_MAX && width + a.advance > limit) {
      // Spaces at the break vanish; the word in progress moves down with this glyph.
      finish(breakAt);
      start = breakAt;
      while (atoms[start].kind == Atom::Space) ++start;
      width = 0;
      for (size_t k = start; k < i; ++k) width += atoms[k].advance;
      breakAt = SIZE_MAX;
    }
    width += a.advance;
  }
  // The last line is added even when empty, so "a\n" has two lines.
  finish(atoms.size());

  for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
  layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
  return layout;
}

TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, bool wrap) {
  return LayoutText(runs, fontSize, wrapWidth, wrap, GetFontMetrics());
}

// For two lines of height 20 centred in a rect from y 0 to 100, the block's top is (100 + 40) / 2
// = 70, and the lines start at 50 and 30. The left and top alignments keep the initial x and top.
Vector2 TextLayout::LineOrigin(size_t index, const DrawRect& rect, TextAlign align) const {
  const float lineWidth = index < lines.size() ? lines[index].width : 0;
  float x = rect.x;
  float top = rect.y + rect.height;
  switch (align) {
    case TextAlign::Top:
    case TextAlign::Center:
    case TextAlign::Bottom: x = rect.x + (rect.width - lineWidth) / 2; break;
    case TextAlign::TopRight:
    case TextAlign::Right:
    case TextAlign::BottomRight: x = rect.x + rect.width - lineWidth; break;
    default: break;
  }
  switch (align) {
    case TextAlign::Left:
    case TextAlign::Center:
    case TextAlign::Right: top = rect.y + (rect.height + height) / 2; break;
    case TextAlign::BottomLeft:
    case TextAlign::Bottom:
    case TextAlign::BottomRight: top = rect.y + height; break;
    default: break;
  }
  return {x, top - lineHeight * static_cast<float>(index + 1)};
}

float BestFitFontSize(const std::vector<TextRun>& runs, float minSize, float maxSize, Vector2 box, bool wrap,
                      FontMetrics& metrics) {
  const auto fits = [&](float size) {
    const TextLayout layout = LayoutText(runs, size, box.x, wrap, metrics);
    const float slack = 1e-3f * std::max(1.0f, size);
    return layout.width <= box.x + slack && layout.height <= box.y + slack;
  };
  if (maxSize <= minSize) return minSize;
  if (fits(maxSize)) return maxSize;
  float low = minSize, high = maxSize;
  // Halves the range, keeping high at a size that does not fit; 18 to 72 takes ten steps. low is a
  // size that fitted, or minSize, which is returned without being tested.
  while (high - low > 0.1f) {
    const float mid = (low + high) / 2;
    (fits(mid) ? low : high) = mid;
  }
  return low;
}

}  // namespace engine
