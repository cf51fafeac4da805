#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/fx/EffectRecorder.h"
#include "engine/fx/LineEffect.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/RingEffect.h"
#include "engine/render/Look.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

namespace {

// A label keeps a margin inside its look's width, and shrinks at most to this share of its size.
constexpr float kLabelRoom = 0.9f;
constexpr float kSmallestLabel = 0.25f;

Vector2 Ground(Vector3 world) { return {world.x, world.z}; }

void AddLook(Look& look, DrawList& out) {
  DrawCommand shape;
  shape.kind = DrawKind::Sprite;
  shape.rect = look.GroundRect();
  shape.color = look.color;
  shape.sprite = &look.DrawnSprite();
  out.commands.push_back(shape);
  if (look.label.empty() || look.labelColor.a <= 0) return;
  const std::vector<TextRun>& runs = look.LabelRuns();
  if (runs.empty()) return;

  DrawCommand text;
  text.kind = DrawKind::Text;
  text.rect = shape.rect;
  text.color = look.labelColor;
  text.runs = runs;
  // A long name is set smaller rather than spilling past its look over its neighbours
  // (text widths grow in proportion to the font size).
  const float room = shape.rect.width * kLabelRoom;
  const float width = LayoutText(text.runs, look.labelSize, 0, false).width;
  text.fontSize = width > room ? std::max(look.labelSize * room / width, look.labelSize * kSmallestLabel)
                               : look.labelSize;
  text.align = TextAlign::Center;
  text.wrap = false;
  out.commands.push_back(std::move(text));
}

void AddLine(const LineEffect& line, DrawList& out) {
  static thread_local std::vector<Vector3> points;
  line.GetPoints(points);
  for (size_t i = 1; i < points.size(); ++i) {
    DrawCommand c;
    c.kind = DrawKind::Line;
    c.from = Ground(points[i - 1]);
    c.to = Ground(points[i]);
    c.width = line.width;
    c.color = line.color;
    out.commands.push_back(c);
  }
}

void AddRing(const RingEffect& ring, DrawList& out) {
  DrawCommand c;
  c.kind = ring.filled ? DrawKind::Circle : DrawKind::Ring;
  c.from = Ground(ring.transform()->position());
  c.radius = ring.worldRadius();
  c.width = ring.thickness;
  c.color = ring.color;
  out.commands.push_back(c);
}

// No particle state is simulated: a handful of dots drift outwards on fixed spokes and fade
// over a particle's lifetime, staggered so the effect reads as a steady spray.
void AddParticles(const ParticleEffect& fx, DrawList& out) {
  constexpr int kDots = 6;
  constexpr float kGoldenAngle = 2.39996323f;
  const float life = std::max(fx.startLifetime, 0.05f);
  const Vector2 centre = Ground(fx.transform()->position());
  const float radius = std::max(fx.startSize * 0.25f, 0.02f);
  for (int i = 0; i < kDots; ++i) {
    const float age = std::fmod(fx.time() + life * static_cast<float>(i) / kDots, life) / life;
    const float angle = kGoldenAngle * static_cast<float>(i);
    const float distance = std::fabs(fx.startSpeed) * life * age;
    DrawCommand c;
    c.kind = DrawKind::Circle;
    c.from = centre + Vector2{std::cos(angle), std::sin(angle)} * distance;
    c.radius = radius * (1 - 0.5f * age);
    c.color = fx.startColor();
    c.color.a *= 1 - age;
    out.commands.push_back(c);
  }
}

// The aim an animator's IK pass placed: the weapon from the body to the right hand, as
// strong as the hand's weight.
void AddAim(const Animator& animator, DrawList& out) {
  constexpr float kWeaponWidth = 0.14f;
  const Color kWeapon{0.82f, 0.84f, 0.88f, 1};
  const float weight = std::clamp(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f, 1.0f);
  if (weight <= 0) return;
  DrawCommand c;
  c.kind = DrawKind::Line;
  c.from = Ground(animator.transform()->position());
  c.to = Ground(animator.GetIKPosition(AvatarIKGoal::RightHand));
  c.width = kWeaponWidth;
  c.color = kWeapon;
  c.color.a *= weight;
  out.commands.push_back(c);
}

}  // namespace

void BuildWorldDrawList(Scene& scene, DrawList& out) {
  std::vector<Look*> looks = scene.FindObjectsOfType<Look>();
  std::erase_if(looks, [](const Look* l) { return !l->visible || !l->enabled(); });
  std::stable_sort(looks.begin(), looks.end(),
                   [](const Look* a, const Look* b) { return a->sortingOrder < b->sortingOrder; });
  for (Look* look : looks) AddLook(*look, out);
  for (Animator* animator : scene.FindObjectsOfType<Animator>())
    if (animator->enabled()) AddAim(*animator, out);

  Engine* engine = Engine::Current();
  if (engine == nullptr || &engine->scene() != &scene) return;
  for (Effect* effect : engine->Service<EffectRecorder>().LiveEffects()) {
    if (!effect->gameObject()->activeInHierarchy()) continue;
    if (auto* line = dynamic_cast<LineEffect*>(effect)) AddLine(*line, out);
    else if (auto* ring = dynamic_cast<RingEffect*>(effect)) AddRing(*ring, out);
    else if (auto* particles = dynamic_cast<ParticleEffect*>(effect)) AddParticles(*particles, out);
  }
}

}  // namespace engine
