#pragma once
// Breaking runs of text into lines and measuring them: the preferred size of a label, the
// font size that fits a box, and where each stretch of a run goes when it is drawn. Lines
// break at newlines and, when wrapping, at spaces; a word wider than the box stays whole
// and overflows. An inline sprite is a square one font size wide.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/text/FontMetrics.h"

namespace engine {

// A stretch of one run on one line: `text` a slice of the run's text (empty for a sprite).
struct TextPiece {
  size_t run = 0;
  std::string text;
  float x = 0;  // from the line's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;   // of the widest line
  float height = 0;  // every line's height, lines × lineHeight
  float lineHeight = 0;

  // The lower-left corner of line `index` when the whole block is aligned in `rect`
  // (canvas units, y up).
  Vector2 LineOrigin(size_t index, const DrawRect& rect, TextAlign align) const;
};

// `wrapWidth` only matters when `wrap` is set.
TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, bool wrap,
                      FontMetrics& metrics);
TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, bool wrap);

// The largest font size in [minSize, maxSize] whose layout fits `box`, found to within a
// tenth of a point; `minSize` when even that overflows.
float BestFitFontSize(const std::vector<TextRun>& runs, float minSize, float maxSize, Vector2 box, bool wrap,
                      FontMetrics& metrics);

}  // namespace engine
