#pragma once
// Placed on a button that a tutorial step may highlight. Highlighted, the button's own
// canvas overrides the sorting at the settings' tutorial order, which lifts it (and its
// pointing hand, a child) above the tutorial's backdrop without moving it in the
// hierarchy; a click then also runs the step's action. A disabled button drops the lift,
// so a step lifts it again when it comes back.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace varnok {

class ActivateView;

class TutorialButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Canvas> _canvas;  // the button's own canvas
  engine::Ref<ActivateView> _hand;      // optional
  int _defaultSortingOrder = 0;
  std::function<void()> _onClick;

  // Highlights the button; a click runs `onClick` (none: nothing extra).
  void Setup(std::function<void()> onClick);
  void SetTutorialOrder();
  // Back to normal: no action, the canvas's own order, no override, no hand.
  void Complete();
  bool WasSetTutorialOrder() const;

  engine::Button* Button() const { return _button.get(); }

 protected:
  void Awake() override;
  void OnDisable() override;
};

}  // namespace varnok
