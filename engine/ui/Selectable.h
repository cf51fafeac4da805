#pragma once
// Base of the widgets a player presses. A selectable responds only while it is
// interactable: its own flag, the component enabled on an active node, and every canvas
// group above it interactable. Its target graphic is tinted by state (pressed, disabled).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

enum class SelectableTransition : uint8_t { None, ColorTint };

struct ColorBlock {
  Color normalColor = Color::white();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  // The graphic the tint goes on; the node's own graphic when empty.
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  void LateUpdate() override;

 protected:
  void OnDisable() override;
  Graphic* TargetGraphic() const;
  void ApplyTint();

 private:
  bool pressed_ = false;
};

}  // namespace engine
