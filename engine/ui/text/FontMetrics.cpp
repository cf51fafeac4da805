/*
 * Keeps the one process-wide metrics object that texts are measured with and supplies the built-in
 * approximation. Installed holds it in a function-local static built on first use, so
 * GetFontMetrics works before anything calls SetFontMetrics.
 */
#include "engine/ui/text/FontMetrics.h"

#include <string_view>

namespace engine {

namespace {

bool In(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// Order matters: the character sets come before the ranges, so 'i' gets 0.3 and never reaches the
// lower-case 0.56.
float EmWidth(char32_t c) {
  if (c == ' ' || c == 0xA0) return 0.32f;
  if (c == '\t') return 4 * 0.32f;
  if (c == '\n' || c == '\r' || c == 0x200B) return 0;
  if (In(c, U"il.,:;'!|`ijI")) return 0.3f;
  if (In(c, U"ftr()[]{}\"-")) return 0.4f;
  if (In(c, U"mwMW%@")) return 0.9f;
  if (c >= '0' && c <= '9') return 0.64f;
  if (c >= 'A' && c <= 'Z') return 0.7f;
  if (c >= 'a' && c <= 'z') return 0.56f;
  if (c < 0x80) return 0.5f;  // the remaining ASCII punctuation
  // Symbols and pictographs (⚡, ★), CJK and emoji take a full square.
  if ((c >= 0x2190 && c <= 0x2BFF) || c >= 0x2E80) return 1.0f;
  return 0.6f;  // accented Latin, Greek, Cyrillic and the like
}

std::shared_ptr<FontMetrics>& Installed() {
  static std::shared_ptr<FontMetrics> metrics = std::make_shared<ApproximateFontMetrics>();
  return metrics;
}

}  // namespace

float ApproximateFontMetrics::LineHeight(float fontSize) { return 1.17f * fontSize; }

float ApproximateFontMetrics::Advance(char32_t codepoint, float fontSize, bool bold) {
  return EmWidth(codepoint) * fontSize * (bold ? 1.1f : 1.0f);
}

void SetFontMetrics(std::shared_ptr<FontMetrics> metrics) {
  Installed() = metrics ? std::move(metrics) : std::make_shared<ApproximateFontMetrics>();
}

// The reference stays good only until the next SetFontMetrics, unless another owner holds the old
// object.
FontMetrics& GetFontMetrics() { return *Installed(); }

}  // namespace engine
