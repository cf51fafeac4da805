#pragma once
// A scroll view that the player cannot drag: it moves only when code sets its position.
#include "engine/ui/ScrollRect.h"

namespace varnok {

class ScrollRectWithoutDragging : public engine::ScrollRect {
 public:
  void OnBeginDrag(const engine::PointerEventData&) override {}
  void OnDrag(const engine::PointerEventData&) override {}
  void OnEndDrag(const engine::PointerEventData&) override {}
};

}  // namespace varnok
