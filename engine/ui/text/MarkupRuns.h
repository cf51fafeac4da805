#pragma once
// The runs a markup text draws as: parsed (`<color>`, `<b>`, `<sprite index=N>`), coloured
// from a base colour, inline sprites resolved through the default sprite atlas. UI labels
// and the labels of world looks both draw through one of these, so a text reads the same
// on the canvas and in the battle scene. Labels draw every frame, so the runs are kept and
// made again only when the markup, the base colour, the boldness or the atlas changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

struct SpriteAtlas;

class MarkupRuns {
 public:
  // Valid until the next call.
  const std::vector<TextRun>& Get(const std::string& markup, Color base, bool bold);

 private:
  bool valid_ = false;
  std::string markup_;
  bool bold_ = false;
  Color base_;
  // Held so the sprites the runs point at outlive a change of the default atlas.
  std::shared_ptr<const SpriteAtlas> atlas_;
  std::vector<TextRun> runs_;
};

}  // namespace engine
