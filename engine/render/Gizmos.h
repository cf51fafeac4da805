#pragma once
// Debug overlays drawn on request, the way an editor draws them over the scene: components
// that implement GizmoClient draw wire boxes, spheres and lines through Gizmos while the
// overlay pass runs; outside that pass the calls draw nothing. What they draw lands on the
// ground plane as world draw commands (world x → x, world z → y), so a vertical line is a
// point seen from above.
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

// Implemented by a component that draws debug overlays.
class GizmoClient {
 public:
  virtual ~GizmoClient() = default;
  virtual void OnDrawGizmos() = 0;
};

class Gizmos {
 public:
  // The colour of what is drawn next; white at the start of every client.
  static Color color();
  static void SetColor(Color c);
  static void DrawLine(Vector3 from, Vector3 to);
  // The outline of a box seen from above (its x and z extent).
  static void DrawWireCube(Vector3 center, Vector3 size);
  static void DrawSphere(Vector3 center, float radius);
  static void DrawWireSphere(Vector3 center, float radius);
};

// Runs OnDrawGizmos of every active, enabled gizmo client of the scene in creation order,
// appending what they draw to `out`.
void BuildGizmoDrawList(Scene& scene, DrawList& out);

}  // namespace engine
