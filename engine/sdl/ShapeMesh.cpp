/*
 * Turns sprite shapes, lines, circles and rings into coloured triangles appended to one vertex
 * list. ShapeOutline gives a shape's edge as a loop of points; AddSprite asks for it once for the
 * rect and, where there is a ring or an outline, once more for an inset rect, then joins the loops
 * with AddFan and AddBand. ApplyFill works afterwards on vertices already in the list: it cuts the
 * tail from a given index with half-planes, so a caller notes the list's size before adding a
 * shape and fills right after. Positions have y growing upwards, and angles run counterclockwise
 * from the right.
 */
#include "engine/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr int kCircleSegments = 48;
constexpr int kCornerSegments = 6;
constexpr int kShieldCurveSegments = 10;

Vector2 OnEllipse(Vector2 centre, Vector2 radii, float degrees) {
  const float a = degrees * kDegToRad;
  return {centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)};
}

Vector2 Bezier(Vector2 a, Vector2 control, Vector2 b, float t) {
  const float u = 1 - t;
  return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

// The margin stops at half the smaller side, so the result does not turn inside out: a 10 by 4
// rect inset by 3 uses 2 and becomes 6 by 0.
DrawRect Inset(DrawRect r, float by) {
  by = std::min(by, std::min(r.width, r.height) / 2);
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// Points p with Dot(normal, p) >= offset.
struct HalfPlane {
  // Not of unit length for a radial fill, so Side gives a sign and a proportion, not a distance.
  Vector2 normal;
  float offset = 0;
  float Side(Vector2 p) const { return Vector2::Dot(normal, p) - offset; }
};

MeshVertex Lerp(const MeshVertex& a, const MeshVertex& b, float t) {
  return {Vector2::Lerp(a.position, b.position, t), Color::LerpUnclamped(a.color, b.color, t)};
}

// Sutherland-Hodgman against one half-plane; the polygon stays convex.
void Clip(std::vector<MeshVertex>& polygon, const HalfPlane& plane, std::vector<MeshVertex>& scratch) {
  scratch.clear();
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const MeshVertex& a = polygon[i];
    const MeshVertex& b = polygon[(i + 1) % n];
    const float sa = plane.Side(a.position);
    const float sb = plane.Side(b.position);
    if (sa >= 0) scratch.push_back(a);
    // The ends lie on different sides, so sa - sb cannot be zero. With sa = 3 and sb = -1 the cut
    // falls at t = 0.75, three quarters of the way to b.
    if ((sa >= 0) != (sb >= 0)) scratch.push_back(Lerp(a, b, sa / (sa - sb)));
  }
  polygon.swap(scratch);
}

}  // namespace

// The number of points depends on the shape alone, not on the rect, so an outline and its inset
// pair up point by point in AddBand.
void ShapeOutline(SpriteShape shape, DrawRect r, std::vector<Vector2>& out) {
  out.clear();
  const Vector2 c = r.center();
  const Vector2 half{r.width / 2, r.height / 2};
  switch (shape) {
    case SpriteShape::Rect:
      out = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
      break;
    case SpriteShape::RoundedRect: {
      const float radius = kCornerFraction * std::min(r.width, r.height);
      const Vector2 corners[4] = {{r.x + r.width - radius, r.y + radius},
                                  {r.x + r.width - radius, r.y + r.height - radius},
                                  {r.x + radius, r.y + r.height - radius},
                                  {r.x + radius, r.y + radius}};
      // Both ends of each arc are included, 7 points a corner; the straight sides are the gaps
      // between one arc's end and the next one's start.
      for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= kCornerSegments; ++i)
          out.push_back(OnEllipse(corners[k], {radius, radius}, -90.0f + 90.0f * k + 90.0f * i / kCornerSegments));
      break;
    }
    case SpriteShape::Circle:
    case SpriteShape::Ring:
      for (int i = 0; i < kCircleSegments; ++i) out.push_back(OnEllipse(c, half, 360.0f * i / kCircleSegments));
      break;
    case SpriteShape::Diamond:
      out = {{c.x, r.y}, {r.x + r.width, c.y}, {c.x, r.y + r.height}, {r.x, c.y}};
      break;
    case SpriteShape::Triangle:
      out = {{r.x, r.y}, {r.x + r.width, r.y}, {c.x, r.y + r.height}};
      break;
    case SpriteShape::Hexagon:
      for (int i = 0; i < 6; ++i) out.push_back(OnEllipse(c, half, 90.0f + 60.0f * i));
      break;
    case SpriteShape::Star:
      for (int i = 0; i < 10; ++i)
        out.push_back(OnEllipse(c, i % 2 == 0 ? half : half * 0.45f, 90.0f + 36.0f * i));
      break;
    case SpriteShape::Shield: {
      // Flat top, straight sides down to just above the middle, curving to a point below.
      auto at = [&](float u, float v) { return Vector2{r.x + u * r.width, r.y + v * r.height}; };
      out.push_back(at(0, 1));
      for (int i = 0; i <= kShieldCurveSegments; ++i)
        out.push_back(Bezier(at(0, 0.55f), at(0, 0.2f), at(0.5f, 0), static_cast<float>(i) / kShieldCurveSegments));
      for (int i = 1; i <= kShieldCurveSegments; ++i)
        out.push_back(Bezier(at(0.5f, 0), at(1, 0.2f), at(1, 0.55f), static_cast<float>(i) / kShieldCurveSegments));
      out.push_back(at(1, 1));
      break;
    }
  }
}

void ShapeMesh::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  vertices.push_back({a, color});
  vertices.push_back({b, color});
  vertices.push_back({c, color});
}

void ShapeMesh::AddFan(Vector2 centre, const std::vector<Vector2>& outline, Color color) {
  const size_t n = outline.size();
  // SDL's software renderer takes two neighbouring triangles whose corners line up on x
  // and y for a rectangle and fills its box; a hub off the shape's axes by a hair (far
  // below a pixel) keeps a diamond's or a circle's fan from looking like one.
  float extent = 0;
  for (const Vector2& p : outline) extent = std::max(extent, std::fabs(p.x - centre.x) + std::fabs(p.y - centre.y));
  const Vector2 hub = centre + Vector2{0.7f, 0.3f} * (extent * 1e-4f);
  for (size_t i = 0; i < n; ++i) AddTriangle(hub, outline[i], outline[(i + 1) % n], color);
}

// Each pair of neighbouring points spans a quad, cut into two triangles; the last point joins the
// first. Extra points in the longer loop are ignored.
void ShapeMesh::AddBand(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, Color color) {
  const size_t n = std::min(outer.size(), inner.size());
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    AddTriangle(outer[i], outer[j], inner[j], color);
    AddTriangle(outer[i], inner[j], inner[i], color);
  }
}

void ShapeMesh::AddSprite(const Sprite& sprite, DrawRect rect, Color tint) {
  if (rect.width <= 0 || rect.height <= 0) return;
  const Color fill = sprite.fill * tint;
  const Color outline = sprite.outline * tint;
  const float side = std::min(rect.width, rect.height);
  std::vector<Vector2> outer;
  std::vector<Vector2> inner;
  ShapeOutline(sprite.shape, rect, outer);

  if (sprite.shape == SpriteShape::Ring) {
    // On a 200 by 100 rect the band is 20 wide and the hole 160 by 60. A ring ignores the sprite's
    // outline.
    ShapeOutline(SpriteShape::Ring, Inset(rect, kRingFraction * side), inner);
    if (fill.a > 0) AddBand(outer, inner, fill);
    return;
  }
  const float outlineWidth = sprite.outlineWidth * side;
  if (outlineWidth <= 0 || outline.a <= 0) {
    if (fill.a > 0) AddFan(rect.center(), outer, fill);
    return;
  }
  ShapeOutline(sprite.shape, Inset(rect, outlineWidth), inner);
  // The fill stops where the outline begins, so a translucent outline does not blend over it. An
  // outline of half the smaller side or more squeezes the inner loop flat.
  if (fill.a > 0) AddFan(rect.center(), inner, fill);
  AddBand(outer, inner, outline);
}

void ShapeMesh::AddRect(DrawRect r, Color color) {
  const Vector2 a{r.x, r.y}, b{r.x + r.width, r.y}, c{r.x + r.width, r.y + r.height}, d{r.x, r.y + r.height};
  AddTriangle(a, b, c, color);
  AddTriangle(a, c, d, color);
}

void ShapeMesh::AddLine(Vector2 from, Vector2 to, float width, Color color) {
  const Vector2 dir = (to - from).normalized();
  if (dir == Vector2::zero() || width <= 0) return;
  const Vector2 side = Vector2{-dir.y, dir.x} * (width / 2);
  AddTriangle(from + side, to + side, to - side, color);
  AddTriangle(from + side, to - side, from - side, color);
}

void ShapeMesh::AddCircle(Vector2 centre, float radius, Color color, int segments) {
  if (radius <= 0) return;
  segments = std::max(segments, 8);
  std::vector<Vector2> outline;
  for (int i = 0; i < segments; ++i) outline.push_back(OnEllipse(centre, {radius, radius}, 360.0f * i / segments));
  AddFan(centre, outline, color);
}

void ShapeMesh::AddRing(Vector2 centre, float radius, float width, Color color, int segments) {
  const float outer = radius + width / 2;
  // A band wider than the radius allows closes into a disc: radius 2 and width 6 give 5 outside
  // and 0 inside.
  const float inner = std::max(0.0f, radius - width / 2);
  if (outer <= 0 || width <= 0) return;
  segments = std::max(segments, 8);
  std::vector<Vector2> a, b;
  for (int i = 0; i < segments; ++i) {
    const float degrees = 360.0f * i / segments;
    a.push_back(OnEllipse(centre, {outer, outer}, degrees));
    b.push_back(OnEllipse(centre, {inner, inner}, degrees));
  }
  AddBand(a, b, color);
}

void ShapeMesh::ApplyFill(size_t first, DrawRect rect, FillMethod method, float amount, int origin,
                          bool clockwise) {
  if (method == FillMethod::None || first >= vertices.size()) return;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount >= 1) return;
  if (amount <= 0 || rect.width <= 0 || rect.height <= 0) {
    // An empty fill drops the tail; an empty rect does too, which also keeps the divisions by
    // width and height below from zero.
    vertices.resize(first);
    return;
  }

  // Each region is a convex set of half-planes; the filled part is the union of regions.
  std::vector<std::vector<HalfPlane>> regions;
  const float x0 = rect.x, y0 = rect.y, w = rect.width, h = rect.height;
  if (method == FillMethod::Horizontal) {
    // With x0 = 10, w = 100 and an amount of 0.25, origin 1 keeps x >= 85 and the others keep x <=
    // 35.
    regions.push_back({origin == 1 ? HalfPlane{{1, 0}, x0 + w * (1 - amount)} : HalfPlane{{-1, 0}, -(x0 + w * amount)}});
  } else if (method == FillMethod::Vertical) {
    regions.push_back({origin == 1 ? HalfPlane{{0, 1}, y0 + h * (1 - amount)} : HalfPlane{{0, -1}, -(y0 + h * amount)}});
  } else {
    // Angles are taken in the rect's own unit square, so half a fill is half the image
    // whatever its proportions. Origin 0 starts at the top, then right, bottom, left.
    static constexpr float kStart[4] = {90, 0, 270, 180};
    const float start = kStart[((origin % 4) + 4) % 4];
    const float sweep = amount * 360;
    const float low = clockwise ? start - sweep : start;
    const Vector2 c = rect.center();
    auto plane = [&](Vector2 n) {
      // Dividing the normal by the rect's size gives the same sign as stretching the rect to a
      // unit square first.
      const Vector2 scaled{n.x / w, n.y / h};
      return HalfPlane{scaled, Vector2::Dot(scaled, c)};
    };
    auto wedge = [&](float from, float to) {
      const Vector2 a{std::cos(from * kDegToRad), std::sin(from * kDegToRad)};
      const Vector2 b{std::cos(to * kDegToRad), std::sin(to * kDegToRad)};
      // Left of the ray at `from` and right of the ray at `to`; two half-planes describe this up
      // to 180 degrees. A quarter clockwise from the top is the wedge 0 to 90, the upper right.
      regions.push_back({plane({-a.y, a.x}), plane({b.y, -b.x})});
    };
    // Beyond 180 degrees the part is no longer convex, so it is split: 270 becomes 180 and 90.
    wedge(low, low + std::min(sweep, 180.0f));
    if (sweep > 180) wedge(low + 180, low + sweep);
  }

  // Copied out first, because a triangle may come back as none, one or several and would overwrite
  // those still to be read.
  std::vector<MeshVertex> kept(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
  vertices.resize(first);
  std::vector<MeshVertex> polygon, scratch;
  for (size_t t = 0; t + 2 < kept.size(); t += 3) {
    for (const auto& region : regions) {
      polygon.assign(kept.begin() + static_cast<std::ptrdiff_t>(t), kept.begin() + static_cast<std::ptrdiff_t>(t) + 3);
      for (const HalfPlane& p : region) {
        Clip(polygon, p, scratch);
        if (polygon.size() < 3) break;
      }
      // Fanned from its first corner, a four-cornered piece gives two triangles; fewer than three
      // corners give none.
      for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        vertices.push_back(polygon[0]);
        vertices.push_back(polygon[i]);
        vertices.push_back(polygon[i + 1]);
      }
    }
  }
}

}  // namespace engine::sdl
