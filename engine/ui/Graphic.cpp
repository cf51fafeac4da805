/*
 * Supplies a graphic's default drawing, one sprite command in its draw colour, plus its links to
 * group alpha and layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

void Graphic::AppendDrawCommands(DrawList& list, const UIDrawContext& ctx) {
  const Color c = DrawColor(ctx);
  // A fully transparent graphic adds no command.
  if (c.a <= 0) return;
  DrawCommand cmd = ctx.Command(DrawKind::Sprite);
  cmd.color = c;
  list.commands.push_back(std::move(cmd));
}

// Climbs the ancestors on each call; nothing is cached here.
float Graphic::GetInheritedAlpha() const {
  return gameObject() ? CanvasGroup::Resolve(gameObject()).alpha : 1.0f;
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

}  // namespace engine
