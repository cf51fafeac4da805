/*
 * Turns debug drawing calls into ground-plane commands through a per-thread pass that holds the
 * target list and the current colour. BuildGizmoDrawList points the pass at its output before each
 * client's callback, and Add stamps the colour on a command and appends it.
 */
#include "engine/render/Gizmos.h"

#include "engine/core/SafeCall.h"

namespace engine {

namespace {

struct Pass {
  DrawList* out = nullptr;
  Color color = Color::white();
};
thread_local Pass gPass;

constexpr float kLineWidth = 0.05f;

Vector2 Ground(Vector3 p) { return {p.x, p.z}; }

void Add(DrawCommand c) {
  // A null target means no pass is running on this thread, so the command is dropped.
  if (gPass.out == nullptr) return;
  c.color = gPass.color;
  gPass.out->commands.push_back(std::move(c));
}

void Line(Vector2 from, Vector2 to) {
  DrawCommand c;
  c.kind = DrawKind::Line;
  c.from = from;
  c.to = to;
  c.width = kLineWidth;
  Add(std::move(c));
}

}  // namespace

Color Gizmos::color() { return gPass.color; }
void Gizmos::SetColor(Color c) { gPass.color = c; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) { Line(Ground(from), Ground(to)); }

void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
  const Vector2 c = Ground(center);
  const Vector2 h{size.x / 2, size.z / 2};
  const Vector2 corners[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
  // The modulo closes the outline: the last side runs from corner 3 back to corner 0.
  for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4]);
}

void Gizmos::DrawSphere(Vector3 center, float radius) {
  DrawCommand c;
  c.kind = DrawKind::Circle;
  c.from = Ground(center);
  c.radius = radius;
  Add(std::move(c));
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
  DrawCommand c;
  c.kind = DrawKind::Ring;
  c.from = Ground(center);
  c.radius = radius;
  c.width = kLineWidth;
  Add(std::move(c));
}

void BuildGizmoDrawList(Scene& scene, DrawList& out) {
  // Kept and put back at the end, so a build started inside a client's callback leaves the outer
  // pass its list and colour.
  const Pass previous = gPass;
  for (Component* component : scene.FindObjectsOfType<Component>()) {
    // GizmoClient does not derive from Component, so only a dynamic cast can reach it from here.
    auto* client = dynamic_cast<GizmoClient*>(component);
    if (client == nullptr || !component->enabled()) continue;
    gPass = {&out, Color::white()};
    SafeCall([component] { return component->DebugPath() + " OnDrawGizmos"; }, [client] { client->OnDrawGizmos(); });
  }
  gPass = previous;
}

}  // namespace engine
