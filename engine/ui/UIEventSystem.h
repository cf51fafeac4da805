#pragma once
// Routes the pointer to the UI. Hit-testing goes top layer first (canvases by sorting
// order, a sorting override counting as a layer of its own), then in reverse drawing order
// within a layer: the topmost graphic that is a hit target (raycastTarget, enabled on an
// active node, not under a canvas group that lets rays through, inside any clip) takes the
// press, and nothing below it sees it. The press goes to the nearest pointer handler on
// that node or above it; a click needs the press to begin and end on the same handler
// without turning into a drag. A press that moves past `dragThreshold` pixels becomes a
// drag of the nearest drag handler (a scroll view) that accepts its direction.
//
// The input phase routes the events the Input service worked through; TryPress is the
// test driver's press of one node, with the same rules and a reason when it cannot happen.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Component;

struct PressResult {
  bool pressed = false;
  // Why not: "inactive", "not a button", "not interactable", "outside the screen",
  // "not a hit target", "covered by <path>".
  std::string reason;
  explicit operator bool() const { return pressed; }
};

class UIEventSystem : public EngineService {
 public:
  explicit UIEventSystem(Engine& engine);

  static UIEventSystem* Find();
  static UIEventSystem& Get();

  float dragThreshold = 10;  // window pixels

  // The node of the topmost graphic hit at a canvas point; null over nothing (or off the
  // canvas).
  GameObject* Raycast(Vector2 canvasPoint);
  // Every graphic hit there, topmost first.
  std::vector<GameObject*> RaycastAll(Vector2 canvasPoint);
  // Whether a window-pixel position is over any UI hit target.
  bool IsPointerOverUI(Vector2 windowPixels);

  // Presses `node` at the centre of its rect, as a player would.
  PressResult TryPress(GameObject* node);

  // Pointer routing in window pixels, for drivers that bypass the input queue.
  void PointerDown(Vector2 windowPixels, int button = 0);
  void PointerMove(Vector2 windowPixels);
  void PointerUp(Vector2 windowPixels, int button = 0);

  bool pointerPressed() const { return pressed_; }
  // The object that took the current press (cleared when it turned into a drag).
  GameObject* pressedObject() const { return pressObject_.get(); }
  bool dragging() const { return dragging_; }

  void OnInput() override;

 private:
  PointerEventData Data(Vector2 windowPixels) const;
  IDragHandler* DragTarget() const;

  bool pressed_ = false;
  bool eligibleForClick_ = false;
  bool dragging_ = false;
  Ref<GameObject> pressHit_;
  Ref<GameObject> pressObject_;
  Ref<Component> dragTarget_;
  Vector2 pressPixels_;
  Vector2 pressCanvas_;
  Vector2 lastCanvas_;
};

}  // namespace engine
