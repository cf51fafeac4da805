/*
 * Moves the content under the viewport by drag, inertia and spring-back. Bounds and pointer
 * positions are in canvas units, while anchored positions and velocity are in the units of the
 * content's parent, so values cross over through ContentScale. OnDrag places the content while
 * LateUpdate measures its speed; after release LateUpdate coasts, springs back or clamps.
 * CalculateOffset is the shared test for how far the content has left its edges.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content follows a drag past the edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches the view size without reaching it: with a view of 1000, a pull of 100
  // gives about 52 and one of 1000 about 355.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// One step of a damped spring, updating `velocity` in place; `dt` must be above 0, which
// LateUpdate checks.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Catches a step that would pass the target, from either side, and ends it there with zero
  // velocity.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = (output - target) / dt;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return RectTransform::Of(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* v = viewRect();
  if (v == nullptr) return {};
  const DrawRect r = v->GetWorldRect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* c = content.get();
  if (c == nullptr) return {};
  const DrawRect r = c->GetWorldRect();
  Bounds b{{r.x, r.y}, {r.x + r.width, r.y + r.height}};
  const Vector2 view = ViewBounds().size();
  for (int axis = 0; axis < 2; ++axis) {
    // Content smaller than the view counts as view-sized, padded by its pivot: 600 in a view of
    // 1000 with pivot 1 gains 400 below min and none above max, so it rests against its max edge.
    const float excess = At(view, axis) - At(b.size(), axis);
    if (excess > 0) {
      const float pivot = At(c->pivot(), axis);
      At(b.min, axis) -= excess * pivot;
      At(b.max, axis) += excess * (1 - pivot);
    }
  }
  return b;
}

// Returns the canvas shift that would bring the content back to its edges after moving by `delta`.
// View 0 to 1000 and content 0 to 3000 moved by 50 leave a gap at the min edge, giving -50.
// ContentBounds is at least view-sized, so both edges cannot gap at once.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float min = At(c.min, axis) + At(delta, axis);
    const float max = At(c.max, axis) + At(delta, axis);
    const float maxOffset = At(view.max, axis) - max;
    const float minOffset = At(view.min, axis) - min;
    if (minOffset < -0.001f) At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
  }
  return offset;
}

Vector2 ScrollRect::ContentScale() const {
  const RectTransform* c = content.get();
  const auto* up = c ? RectTransform::Of(c->parent()) : nullptr;
  Vector2 s = up ? up->GetFrame().scale : Vector2::one();
  // Callers divide by this, so a collapsed scale counts as 1.
  if (std::fabs(s.x) < 1e-6f) s.x = 1;
  if (std::fabs(s.y) < 1e-6f) s.y = 1;
  return s;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = At(c.size(), axis) - At(view.size(), axis);
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0.001f) return At(view.min, axis) > At(c.min, axis) + 0.001f ? 1.0f : 0.0f;
  // View 0 to 1000 over content -500 to 2500: 500 of 2000 hidden units gives 0.25.
  return (At(view.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

// Writes the position directly, so it also moves an axis that is locked for dragging, and `value`
// is not clamped to 0..1.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Bounds view = ViewBounds();
  const Bounds b = ContentBounds();
  const float hidden = At(b.size(), axis) - At(view.size(), axis);
  const float wantedMin = At(view.min, axis) - value * hidden;
  Vector2 position = c->anchoredPosition();
  const float step = (wantedMin - At(b.min, axis)) / At(ContentScale(), axis);
  if (std::fabs(step) <= 0.001f) return;
  At(position, axis) += step;
  c->SetAnchoredPosition(position);
  // Otherwise leftover inertia would carry the content away from the set position.
  At(velocity_, axis) = 0;
  onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::AcceptsDrag(Vector2 delta) const {
  if (horizontal && !vertical) return std::fabs(delta.x) >= std::fabs(delta.y);
  if (vertical && !horizontal) return std::fabs(delta.y) >= std::fabs(delta.x);
  return horizontal || vertical;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (data.button != 0 || !isActiveAndEnabled() || content.get() == nullptr) return;
  pointerStart_ = data.position;
  contentStart_ = content->anchoredPosition();
  prevPosition_ = contentStart_;
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* c = content.get();
  if (!dragging_ || c == nullptr) return;
  const Vector2 s = ContentScale();
  const Vector2 moved = data.position - pointerStart_;
  // Measured from the drag's start, so edge corrections do not build up from event to event.
  Vector2 position = contentStart_ + Vector2{moved.x / s.x, moved.y / s.y};
  const Vector2 current = c->anchoredPosition();
  const Vector2 offsetCanvas = CalculateOffset(Vector2::Scale(position - current, s));
  const Vector2 offset{offsetCanvas.x / s.x, offsetCanvas.y / s.y};
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vector2 view = ViewBounds().size();
    // `position` is at the edge now; this lets it out again by the damped amount.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x / s.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y / s.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
  if (data.button != 0) return;
  // `velocity_` is kept for LateUpdate to coast on.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  const float dt = Time::unscaledDeltaTime();
  if (c == nullptr || dt <= 0) return;
  const Vector2 s = ContentScale();
  const Vector2 offsetCanvas = CalculateOffset({});
  const Vector2 offset{offsetCanvas.x / s.x, offsetCanvas.y / s.y};
  if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    const Vector2 current = c->anchoredPosition();
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
      // An axis past its edge springs back, starting from its present speed, instead of coasting.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) = SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // half a second leaves half.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Tests the position about to be written, so coasting stops at the edge.
      const Vector2 back = CalculateOffset(Vector2::Scale(position - current, s));
      position += Vector2{back.x / s.x, back.y / s.y};
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia) {
    const Vector2 now = c->anchoredPosition();
    const Vector2 measured = (now - prevPosition_) / dt;
    // Blends in a share of the newest speed, which evens out jerky frames: at 0.02 s the share is
    // 20%.
    velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
  }
  prevPosition_ = c->anchoredPosition();
}

}  // namespace engine
