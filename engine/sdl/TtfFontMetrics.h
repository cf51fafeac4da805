#pragma once
// Font metrics read from the window's TrueType faces, so UI layouts measure texts with the
// widths they are drawn with. Measured once per code point at a reference size and scaled.
#include <unordered_map>

#include "engine/sdl/SdlText.h"
#include "engine/ui/text/FontMetrics.h"

namespace engine::sdl {

class TtfFontMetrics final : public FontMetrics {
 public:
  // `text` must outlive the metrics' installation.
  explicit TtfFontMetrics(SdlText& text) : text_(text) {}

  float LineHeight(float fontSize) override;
  float Advance(char32_t codepoint, float fontSize, bool bold) override;

 private:
  static constexpr int kReferenceSize = 128;

  SdlText& text_;
  float lineHeight_ = 0;  // at the reference size
  std::unordered_map<char32_t, float> advances_[2];
};

}  // namespace engine::sdl
