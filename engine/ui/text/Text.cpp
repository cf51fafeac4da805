#include "engine/ui/text/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/SpriteAtlas.h"

namespace engine {

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  SetLayoutDirty();
}

const std::vector<TextRun>& Text::RunsFor(Color base) const {
  std::shared_ptr<const SpriteAtlas> atlas = DefaultSpriteAtlas();
  if (!cache_.valid || cache_.markup != text || cache_.bold != bold || !(cache_.base == base) ||
      cache_.atlas != atlas) {
    cache_.runs = ResolveSprites(ParseRichText(text, base, bold), atlas.get());
    cache_.markup = text;
    cache_.bold = bold;
    cache_.base = base;
    // Held so the sprites the runs point at outlive a change of the default atlas.
    cache_.atlas = std::move(atlas);
    cache_.valid = true;
  }
  return cache_.runs;
}

const std::vector<TextRun>& Text::Runs() const { return RunsFor(color); }

float Text::FontSizeFor(Vector2 size) const {
  if (!autoSize) return fontSize;
  return BestFitFontSize(Runs(), fontSizeMin, fontSizeMax, size, wrap, GetFontMetrics());
}

TextLayout Text::Layout(Vector2 size) const { return LayoutText(Runs(), FontSizeFor(size), size.x, wrap); }

float Text::preferredWidth() const { return LayoutText(Runs(), LayoutFontSize(), 0, false).width; }

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  const float width = rt != nullptr ? rt->rect().width : 0;
  return LayoutText(Runs(), LayoutFontSize(), width, wrap && rt != nullptr).height;
}

void Text::AppendDrawCommands(DrawList& list, const UIDrawContext& ctx) {
  const Color tint = DrawColor(ctx);
  if (text.empty() || tint.a <= 0) return;
  const std::vector<TextRun>& runs = RunsFor(tint);
  if (runs.empty()) return;
  // Sizes are fitted in local units; the command is in canvas units like its rect.
  const float scaleX = ctx.scale.x != 0 ? std::abs(ctx.scale.x) : 1;
  const float scaleY = ctx.scale.y != 0 ? std::abs(ctx.scale.y) : 1;
  DrawCommand command = ctx.Command(DrawKind::Text);
  command.color = tint;
  command.runs = runs;
  command.fontSize = FontSizeFor({ctx.rect.width / scaleX, ctx.rect.height / scaleY}) * scaleY;
  command.align = alignment;
  command.wrap = wrap;
  list.commands.push_back(std::move(command));
}

}  // namespace engine
