#pragma once
// The numbered icons that texts show inline with `<sprite index=N>`: currencies, keys and
// tokens keep their index here, so a price reads as icon and amount in one label. The
// game's atlas is a configuration asset whose entries are references to sprite assets;
// the one installed as the default serves every Text.
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/RichText.h"

namespace engine {

struct SpriteAtlas {
  std::vector<std::shared_ptr<Sprite>> sprites;

  // Null for an index outside the table or an empty entry.
  const Sprite* Find(int index) const;
};

void SetDefaultSpriteAtlas(std::shared_ptr<SpriteAtlas> atlas);
// Null until one is installed. Holders of resolved runs keep the atlas alive with this.
std::shared_ptr<const SpriteAtlas> DefaultSpriteAtlas();

// The runs ready to draw: each inline sprite points at its atlas entry. A sprite the atlas
// lacks (or any, with no atlas) is dropped, with one warning per index for the process.
std::vector<TextRun> ResolveSprites(RichText text, const SpriteAtlas* atlas);

}  // namespace engine
