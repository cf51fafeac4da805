/*
 * Turns an image into at most one draw command, and into none when its tint is fully transparent
 * or its fill is empty.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

void Image::AppendDrawCommands(DrawList& list, const UIDrawContext& ctx) {
  const Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  DrawCommand cmd = ctx.Command(DrawKind::Sprite);
  cmd.color = c;
  cmd.sprite = sprite.get();
  if (preserveAspect && sprite) {
    // Uses the shorter side and centres the square: a rect of 200 by 100 becomes 100 by 100, moved
    // right by 50.
    const float side = std::min(cmd.rect.width, cmd.rect.height);
    cmd.rect = {cmd.rect.x + (cmd.rect.width - side) / 2, cmd.rect.y + (cmd.rect.height - side) / 2, side, side};
  }
  if (type == ImageType::Filled && fillMethod != FillMethod::None) {
    cmd.fillMethod = fillMethod;
    cmd.fillAmount = Mathf::Clamp01(fillAmount);
    cmd.fillOrigin = fillOrigin;
    cmd.fillClockwise = fillClockwise;
    if (cmd.fillAmount <= 0) return;
  }
  list.commands.push_back(std::move(cmd));
}

}  // namespace engine
