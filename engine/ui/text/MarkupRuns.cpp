/*
 * Parses a markup text into drawable runs and hands back the kept result while all four inputs
 * compare equal.
 */
#include "engine/ui/text/MarkupRuns.h"

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/SpriteAtlas.h"

namespace engine {

const std::vector<TextRun>& MarkupRuns::Get(const std::string& markup, Color base, bool bold) {
  std::shared_ptr<const SpriteAtlas> atlas = DefaultSpriteAtlas();
  if (!valid_ || markup_ != markup || bold_ != bold || !(base_ == base) || atlas_ != atlas) {
    runs_ = ResolveSprites(ParseRichText(markup, base, bold), atlas.get());
    markup_ = markup;
    bold_ = bold;
    base_ = base;
    // Replaced only once runs_ no longer points into the old atlas.
    atlas_ = std::move(atlas);
    valid_ = true;
  }
  return runs_;
}

}  // namespace engine
