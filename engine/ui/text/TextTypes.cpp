/*
 * Registers the alignment names, the sprite atlas and the label with their fields, so
 * configuration can refer to them by the strings given here. These strings are separate from the
 * C++ names: renaming a member does not rename its field.
 */
#include "engine/ui/text/TextTypes.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/text/SpriteAtlas.h"
#include "engine/ui/text/Text.h"

namespace engine {

void RegisterTextTypes() {
  DescribeEnum<TextAlign>("TextAlign", {{"TopLeft", TextAlign::TopLeft},
                                        {"Top", TextAlign::Top},
                                        {"TopRight", TextAlign::TopRight},
                                        {"Left", TextAlign::Left},
                                        {"Center", TextAlign::Center},
                                        {"Right", TextAlign::Right},
                                        {"BottomLeft", TextAlign::BottomLeft},
                                        {"Bottom", TextAlign::Bottom},
                                        {"BottomRight", TextAlign::BottomRight}});
  Describe<SpriteAtlas>("SpriteAtlas").Field("sprites", &SpriteAtlas::sprites);
  Describe<Text>("Text")
      .Base<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize).Min(0)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("bold", &Text::bold)
      .Field("autoSize", &Text::autoSize)
      .Field("fontSizeMin", &Text::fontSizeMin).Min(0)
      .Field("fontSizeMax", &Text::fontSizeMax).Min(0)
      .Check([](const Text& t, CheckContext& ctx) {
        // Checked only with autoSize on, because the two sizes are unused otherwise. Equal sizes
        // pass; BestFitFontSize then returns that size without measuring.
        if (t.autoSize && t.fontSizeMin > t.fontSizeMax)
          ctx.Error("/fontSizeMin", "at most fontSizeMax", std::to_string(t.fontSizeMin));
      });
}

}  // namespace engine
