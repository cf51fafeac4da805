#pragma once
// A label: markup text (`<color>`, `<b>`, `<sprite index=N>`) drawn in its node's rect,
// aligned, optionally wrapped at the rect's width, optionally shrunk to fit between two
// font sizes. As a layout element it reports the size its text needs, so layout groups
// and content-size fitters can grow around it. Change the text with SetText, which also
// asks for a layout rebuild; assigning `text` directly draws the new text but leaves the
// layout as it was.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/text/MarkupRuns.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  std::string text;
  float fontSize = 36;
  TextAlign alignment = TextAlign::Center;
  bool wrap = true;  // break lines at the rect's width
  bool bold = false;
  // Best fit: the largest size between the two whose text fits the rect; `fontSize` is
  // then not used.
  bool autoSize = false;
  float fontSizeMin = 18;
  float fontSizeMax = 72;

  void SetText(std::string value);

  // The parsed runs, inline sprites resolved through the default sprite atlas, coloured
  // from `color`.
  const std::vector<TextRun>& Runs() const;
  // The font size the text is laid out with in a rect of `size` local units.
  float FontSizeFor(Vector2 size) const;
  // The text laid out at the size it would be drawn in a rect of `size` local units.
  TextLayout Layout(Vector2 size) const;

  // The unwrapped width of the text, and its height wrapped at the node's current width
  // (the layout sets widths before it asks for heights).
  float preferredWidth() const override;
  float preferredHeight() const override;

  // One text command over the node's rect carrying the runs; none for an empty or fully
  // transparent text.
  void AppendDrawCommands(DrawList& list, const UIDrawContext& ctx) override;

 private:
  const std::vector<TextRun>& RunsFor(Color base) const;
  float LayoutFontSize() const { return autoSize ? fontSizeMax : fontSize; }

  mutable MarkupRuns runs_;
};

}  // namespace engine
