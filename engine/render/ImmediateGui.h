#pragma once
// The immediate-mode GUI pass: components that implement GuiClient draw labels in screen
// pixels (origin top-left, y down) every time the front end builds the pass, on top of the
// scene and the UI canvas. Calls outside the pass draw nothing.
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

// A rectangle in screen pixels: `x`, `y` its top-left corner, y growing down.
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct GuiStyle {
  Color textColor = Color::white();
  float fontSize = 16;  // pixels
  TextAlign alignment = TextAlign::TopLeft;
};

// Implemented by a component that draws in the GUI pass.
class GuiClient {
 public:
  virtual ~GuiClient() = default;
  virtual void OnGUI() = 0;
};

class Gui {
 public:
  static void Label(GuiRect rect, const std::string& text, const GuiStyle& style = {});
  // Clients drawing at a lower depth are drawn over those at a higher one; 0 at the start
  // of each client's pass.
  static int depth();
  static void SetDepth(int depth);
};

// Runs OnGUI of every active, enabled GUI client of the scene and appends what they draw
// to `out`, in pixels of a screen `screenPixels` big with y running up from the bottom
// (the draw list's convention), deeper clients first.
void BuildGuiDrawList(Scene& scene, Vector2 screenPixels, DrawList& out);

}  // namespace engine
