/*
 * Emits one sprite command that samples `uvRect` of the texture, or none when the resulting colour
 * is fully transparent.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::AppendDrawCommands(DrawList& list, const UIDrawContext& ctx) {
  const Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  DrawCommand cmd = ctx.Command(DrawKind::Sprite);
  cmd.color = c;
  cmd.sprite = texture.get();
  cmd.uv = uvRect;
  list.commands.push_back(std::move(cmd));
}

}  // namespace engine
