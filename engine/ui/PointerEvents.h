#pragma once
// What the UI event system sends to components under the pointer. A component takes part
// by deriving from one of the handler interfaces; the event system looks for handlers on
// the topmost hit node and then up through its parents, on enabled components only.
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vector2 position;        // canvas units
  Vector2 pressPosition;   // canvas units, where the press began
  Vector2 delta;           // canvas units since the previous pointer event
  Vector2 screenPosition;  // window pixels
  int button = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A click: the press began and ended over the same handler, without turning into a drag.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Once a press moves far enough it becomes a drag of the nearest handler that accepts the
// direction, and the press no longer clicks.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // `delta` is the movement so far; a one-axis scroll view turns down drags across it so a
  // parent can take them.
  virtual bool AcceptsDrag(Vector2 /*delta*/) const { return true; }
  virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
  virtual void OnDrag(const PointerEventData& data) = 0;
  virtual void OnEndDrag(const PointerEventData& /*data*/) {}
};

}  // namespace engine
