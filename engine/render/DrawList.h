#pragma once
// What a frame shows, as plain commands that any front end can draw: the window turns them
// into SDL calls, tests and benchmarks read them headless. UI commands are in canvas units
// (origin bottom-left, y up, the reference canvas 1080 x 1920); world commands are on the
// ground plane in world units (x to the right, z up the screen seen from above).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct Sprite;

// An axis-aligned rectangle: `x`, `y` its lower-left corner.
struct DrawRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool operator==(const DrawRect&) const = default;
};

enum class DrawKind : uint8_t {
  Sprite,  // a sprite (or a plain tinted rectangle when `sprite` is null) filling `rect`
  Text,    // `text` laid out in `rect`
  Line,    // from `from` to `to`, `width` wide
  Circle,  // filled, centre `from`, radius `radius`
  Ring,    // outline, centre `from`, radius `radius`, `width` wide
};

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One stretch of text in one colour, or one inline sprite (`sprite` set, `text` empty).
struct TextRun {
  std::string text;
  Color color = Color::white();
  const Sprite* sprite = nullptr;
  bool bold = false;
};

struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;
  DrawRect rect;
  Color color = Color::white();
  const Sprite* sprite = nullptr;
  // Image fill: the visible fraction and from which side (0 = left/bottom/top-of-circle).
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Raw images show part of their texture.
  DrawRect uv{0, 0, 1, 1};
  // Text.
  std::vector<TextRun> runs;
  float fontSize = 36;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  // Lines, circles and rings.
  Vector2 from, to;
  float radius = 0;
  float width = 1;
  // Only what falls inside the clip rectangle shows (scroll views); none when `clip` is false.
  bool clip = false;
  DrawRect clipRect;
};

// Commands in drawing order: later ones are drawn over earlier ones.
struct DrawList {
  std::vector<DrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace engine
