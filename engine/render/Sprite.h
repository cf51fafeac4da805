#pragma once
// A sprite as a configuration asset. Art is procedural: a shape in colours with an optional
// glyph on top, so every currency, perk, item and hero has a distinct icon without image
// files; `image` may name a PNG under assets/ for front ends that can load one.
#include <string>

#include "engine/math/Color.h"

namespace engine {

enum class SpriteShape : uint8_t { Rect, RoundedRect, Circle, Diamond, Triangle, Hexagon, Star, Shield, Ring };

struct Sprite {
  SpriteShape shape = SpriteShape::RoundedRect;
  Color fill = Color::white();
  Color outline = Color::clear();
  float outlineWidth = 0;  // a fraction of the sprite's smaller side
  std::string glyph;       // UTF-8 text drawn centred over the shape ("⚡", "$", "II")
  Color glyphColor = Color::black();
  std::string image;       // optional PNG path relative to assets/
  // Nine-slice border for panels, as a fraction of the smaller side (0 = stretch).
  float border = 0;
};

}  // namespace engine
