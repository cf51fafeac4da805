#pragma once
// How a world object is drawn from above: a procedural shape (or a sprite asset) of a size
// in world units, a colour, an optional label and an order among the other looks. The
// window draws it through the world draw list; headless runs can read that list the same way.
// The label is markup like any UI text (`<color>`, `<sprite index=N>`) and reads the same.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/MarkupRuns.h"

namespace engine {

class Look : public Component {
 public:
  SpriteShape shape = SpriteShape::Circle;
  // When set, drawn instead of `shape`, its colours tinted by `color`.
  std::shared_ptr<Sprite> sprite;
  // Width along world x and depth along world z, before the object's scale.
  Vector2 size{1, 1};
  Color color = Color::white();
  std::string label;
  Color labelColor = Color::white();
  float labelSize = 0.5f;  // text height in world units
  // Higher orders are drawn over lower ones; equal orders keep creation order.
  int sortingOrder = 0;
  bool visible = true;

  // The sprite a draw command points at: `sprite`, else the plain shape in white so that
  // `color` tints it. Valid while the look lives and its fields are unchanged.
  const Sprite& DrawnSprite();
  // The footprint on the ground plane (x → x, z → y), centred on the object, scaled by it.
  DrawRect GroundRect() const;
  // The label's runs as drawn: markup parsed, coloured from `labelColor`, inline sprites
  // resolved. Valid until the next call.
  const std::vector<TextRun>& LabelRuns();

 private:
  Sprite shapeSprite_;
  MarkupRuns labelRuns_;
};

}  // namespace engine
