#pragma once
// Base of everything the UI draws and hit-tests on a node: a tint and a hit-target flag.
// A graphic is a hit target whenever `raycastTarget` is set, also at alpha 0 (an invisible
// full-screen image is how input is blocked). Subclasses add their draw commands through
// AppendDrawCommands, which the draw-list builder calls in drawing order with the node's
// rect in canvas units and the alpha of the canvas groups above it.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

// Where and how one graphic is drawn this frame.
struct UIDrawContext {
  DrawRect rect;             // the node's rect in canvas units
  Vector2 scale{1, 1};       // canvas units per local unit (font sizes scale with it)
  float alpha = 1;           // product of the canvas-group alphas above the node
  bool clip = false;         // only what falls inside `clipRect` shows
  DrawRect clipRect;

  // A command covering `rect` with the clip applied; kind, colour and the rest are the
  // caller's.
  DrawCommand Command(DrawKind kind = DrawKind::Sprite) const {
    DrawCommand c;
    c.kind = kind;
    c.rect = rect;
    c.clip = clip;
    c.clipRect = clipRect;
    return c;
  }
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;

  // The tint to draw with: `color`, times the state tint a button puts on its target,
  // with the alpha multiplied by the context's group alpha.
  Color DrawColor(const UIDrawContext& ctx) const {
    Color c = color * stateTint_;
    c.a *= ctx.alpha;
    return c;
  }
  // Appends this graphic's commands; the base draws a plain rectangle in its colour.
  // Fully transparent graphics add nothing (they can still be hit).
  virtual void AppendDrawCommands(DrawList& list, const UIDrawContext& ctx);
  // Whether a point inside the node's rect hits this graphic (a shaped graphic may say no).
  virtual bool IsRaycastLocationValid(Vector2 canvasPoint, const DrawRect& rect) const {
    return rect.width > 0 && rect.height > 0 && rect.Contains(canvasPoint);
  }

  // The alpha the canvas groups above (and on) this node multiply into it.
  float GetInheritedAlpha() const;

  // Set by a Selectable that uses this graphic as its target (press and disabled tints).
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color stateTint() const { return stateTint_; }

  // Asks for a layout rebuild before the next draw or hit-test (a label whose text
  // changed calls this).
  void SetLayoutDirty();

 private:
  Color stateTint_ = Color::white();
};

}  // namespace engine
