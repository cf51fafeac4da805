/*
 * Measures at the reference size on first use, keeps the result, and scales it to the size asked
 * for: an advance of 64 becomes 16 at size 32.
 */
#include "engine/sdl/TtfFontMetrics.h"

namespace engine::sdl {

float TtfFontMetrics::LineHeight(float fontSize) {
  if (lineHeight_ <= 0) lineHeight_ = static_cast<float>(text_.LineHeight(kReferenceSize, false));
  return lineHeight_ * fontSize / kReferenceSize;
}

float TtfFontMetrics::Advance(char32_t codepoint, float fontSize, bool bold) {
  if (codepoint == '\n' || codepoint == '\r') return 0;
  auto& cache = advances_[bold ? 1 : 0];
  auto it = cache.find(codepoint);
  if (it == cache.end()) {
    int advance = 0;
    TTF_Font* font = text_.Font(kReferenceSize, bold);
    if (font == nullptr || TTF_GlyphMetrics32(font, static_cast<Uint32>(codepoint), nullptr, nullptr, nullptr,
                                              nullptr, &advance) != 0) {
      // Without a face or a glyph, half the reference size stands in and is cached like a measured
      // width.
      advance = kReferenceSize / 2;
    }
    it = cache.emplace(codepoint, static_cast<float>(advance)).first;
  }
  return it->second * fontSize / kReferenceSize;
}

}  // namespace engine::sdl
