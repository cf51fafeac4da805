#pragma once
// How wide characters are and how far apart lines sit, so texts can be measured for
// layouts and wrapped the same way headless as in the window. The desktop window installs
// metrics read from its TrueType font; everything else uses an approximation shaped like
// DejaVu Sans, close enough for layout and stable for tests.
#include <memory>

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Distance from one baseline to the next.
  virtual float LineHeight(float fontSize) = 0;
  // Horizontal advance of one code point.
  virtual float Advance(char32_t codepoint, float fontSize, bool bold) = 0;
};

// Average widths by kind of character, in em: narrow marks and i/l 0.3, digits 0.64,
// upper case 0.7, lower case 0.56, space 0.32, wide capitals and m/w 0.9, CJK and emoji 1;
// bold is a tenth wider; lines 1.17 em apart.
class ApproximateFontMetrics final : public FontMetrics {
 public:
  float LineHeight(float fontSize) override;
  float Advance(char32_t codepoint, float fontSize, bool bold) override;
};

// Installs the metrics every text measures with; null restores the approximation.
void SetFontMetrics(std::shared_ptr<FontMetrics> metrics);
FontMetrics& GetFontMetrics();

}  // namespace engine
