#pragma once
// A scroll view: `content` moves inside `viewport` (the scroll view's own rect when
// empty) as the pointer drags it, on the enabled axes. Content beyond the viewport's edges
// springs back (Elastic), stops at them (Clamped) or goes anywhere (Unrestricted); after a
// release it coasts on with decaying velocity when `inertia` is set. Motion runs on real
// time, so lists scroll while the game is paused. Everything below the viewport is clipped
// to it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IDragHandler {
 public:
  enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds the spring takes to pull content back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  // Raised with the normalized position whenever the content moves.
  Event<Vector2> onValueChanged;

  RectTransform* viewRect() const;

  // 0 at the left / bottom end, 1 at the right / top end.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  // Content units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  bool AcceptsDrag(Vector2 delta) const override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  void LateUpdate() override;

 protected:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) / 2; }
  };
  // In canvas units. Content smaller than the view counts as the view's size, placed by
  // its pivot.
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far content moved by `delta` (canvas units) would have to go back to cover the view.
  Vector2 CalculateOffset(Vector2 delta) const;
  // Canvas units per anchored-position unit of the content.
  Vector2 ContentScale() const;
  void SetContentAnchoredPosition(Vector2 position);

  void OnDisable() override;

 private:
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);

  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 prevPosition_;
  Vector2 velocity_;
  bool dragging_ = false;
};

}  // namespace engine
