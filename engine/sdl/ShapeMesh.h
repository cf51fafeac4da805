#pragma once
// Triangles for the procedural sprite shapes, lines, circles and rings, in the units of the
// draw command that asks for them (canvas or ground plane). Image fills cut the triangles
// rather than clipping pixels, so a partly filled bar or a radial cooldown keeps its shape
// whatever the projection. Plain maths: the SDL renderer maps and submits the result.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine::sdl {

struct MeshVertex {
  Vector2 position;
  Color color;
};

// Unindexed triangles: every three vertices make one.
struct ShapeMesh {
  std::vector<MeshVertex> vertices;

  void Clear() { vertices.clear(); }
  size_t size() const { return vertices.size(); }

  void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
  // A polygon that every ray from `centre` crosses once (all the sprite shapes).
  void AddFan(Vector2 centre, const std::vector<Vector2>& outline, Color color);
  // The band between two closed outlines with the same number of points.
  void AddBand(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, Color color);

  void AddSprite(const Sprite& sprite, DrawRect rect, Color tint);
  void AddRect(DrawRect rect, Color color);
  void AddLine(Vector2 from, Vector2 to, float width, Color color);
  void AddCircle(Vector2 centre, float radius, Color color, int segments = 48);
  void AddRing(Vector2 centre, float radius, float width, Color color, int segments = 48);

  // Keeps only the filled part of the triangles from index `first` on, as an image fill
  // over `rect` shows it; a full fill (or FillMethod::None) leaves them alone.
  void ApplyFill(size_t first, DrawRect rect, FillMethod method, float amount, int origin, bool clockwise);
};

// The closed outline of a shape fitted into `rect` (the outer edge for a ring), points in
// order around the rect's centre.
void ShapeOutline(SpriteShape shape, DrawRect rect, std::vector<Vector2>& out);

// The rounded rectangle's corner radius and the ring shape's band width, as fractions of
// the smaller side.
inline constexpr float kCornerFraction = 0.22f;
inline constexpr float kRingFraction = 0.2f;

}  // namespace engine::sdl
