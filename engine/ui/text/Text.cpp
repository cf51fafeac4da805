/*
 * Connects the label's fields to the markup cache, the layout code and the draw list. Measuring
 * takes runs in the label's own colour, drawing takes them in the tinted one, and both go through
 * RunsFor.
 */
#include "engine/ui/text/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string value) {
  // An unchanged text returns early, so setting it every frame does not dirty the layout.
  if (value == text) return;
  text = std::move(value);
  SetLayoutDirty();
}

const std::vector<TextRun>& Text::RunsFor(Color base) const { return runs_.Get(text, base, bold); }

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
  // Without a RectTransform there is no width to wrap at, so lines break at newlines alone.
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
  // With a scale of 2, a rect 200 wide is fitted as 100 local units, and a fitted size of 20 is
  // drawn as 40.
  command.fontSize = FontSizeFor({ctx.rect.width / scaleX, ctx.rect.height / scaleY}) * scaleY;
  command.align = alignment;
  command.wrap = wrap;
  list.commands.push_back(std::move(command));
}

}  // namespace engine
