#pragma once
// A polygon on a scene object, kept as data for tools and level layout: its corner points
// and whether the last one joins the first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace varnok {

class Polygon3D : public engine::Component {
 public:
  std::vector<engine::Vector3> points{{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
  bool IsLoop = false;
};

// How a polygon is drawn as a wall in the editor views: its height and line width.
class Polygon3DHelper : public engine::Component {
 public:
  float boxHeight = 2;
  float lineWidth = 1;
};

}  // namespace varnok
