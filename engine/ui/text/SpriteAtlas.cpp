/*
 * Holds the process-wide default atlas and turns parsed markup into drawable runs. ResolveSprites
 * walks the runs beside their sprite indices, moves text runs over unchanged, and looks sprites up
 * with Find; a failed lookup drops the run and goes to WarnMissing.
 */
#include "engine/ui/text/SpriteAtlas.h"

#include <mutex>
#include <set>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::shared_ptr<SpriteAtlas>& Installed() {
  static std::shared_ptr<SpriteAtlas> atlas;
  return atlas;
}

// Labels are rebuilt whenever their text changes, often every frame; one line per missing
// index says what is wrong without burying the log.
void WarnMissing(int index) {
  static std::mutex mutex;
  static std::set<int> warned;
  {
    std::lock_guard lock(mutex);
    // insert reports false for an index already warned about. The lock ends with this block, so
    // logging happens outside it.
    if (!warned.insert(index).second) return;
  }
  LogWarning("text sprite index {} is not in the sprite atlas; the sprite is left out", index);
}

}  // namespace

const Sprite* SpriteAtlas::Find(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return nullptr;
  return sprites[static_cast<size_t>(index)].get();
}

void SetDefaultSpriteAtlas(std::shared_ptr<SpriteAtlas> atlas) { Installed() = std::move(atlas); }

std::shared_ptr<const SpriteAtlas> DefaultSpriteAtlas() { return Installed(); }

std::vector<TextRun> ResolveSprites(RichText text, const SpriteAtlas* atlas) {
  std::vector<TextRun> runs;
  runs.reserve(text.runs.size());
  for (size_t i = 0; i < text.runs.size(); ++i) {
    const int index = text.spriteIndices[i];
    if (index < 0) {
      runs.push_back(std::move(text.runs[i]));
      continue;
    }
    const Sprite* sprite = atlas != nullptr ? atlas->Find(index) : nullptr;
    if (sprite == nullptr) {
      WarnMissing(index);
      continue;
    }
    runs.push_back(std::move(text.runs[i]));
    // A plain pointer that owns nothing: the atlas must outlive the runs.
    runs.back().sprite = sprite;
  }
  return runs;
}

}  // namespace engine
