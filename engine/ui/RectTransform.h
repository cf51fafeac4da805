#pragma once
// The transform of a UI node: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent), an anchored position (of the pivot, from the anchor
// reference point), a size delta (the size beyond the anchors' span) and a pivot (a
// fraction of its own size). A root canvas is always the 1080 x 1920 reference rectangle.
//
// The anchored values are the truth; the Transform's local position is kept in step with
// them (the position of the pivot in the parent's rectangle, canvas units at the root), so
// world positions and position tweens work on UI nodes too. A move of the local position
// from outside (a tween, SetPosition) shifts the anchored position by the same amount.
// Children's local positions are brought up to date by every layout pass (once a frame,
// and by ForceUpdateRectTransforms / LayoutRebuilder::ForceRebuildLayoutImmediate).
//
// Create UI nodes with `scene.CreateObject(name, parent, std::make_unique<RectTransform>())`;
// in templates the first component is {"$type": "RectTransform", ...}.
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenFit.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class RectMask2D;
class ScrollRect;

// The canvas is the reference screen: it fills the same letterbox as the main camera.
inline constexpr Vector2 kCanvasReferenceSize = kReferenceScreenSize;

// The UI parts of one node, looked up once and refreshed when its component list changes.
// Users check `isActiveAndEnabled()` of each before use.
struct UINodeParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Graphic* graphic = nullptr;
  RectMask2D* mask = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<std::pair<Component*, ILayoutElement*>> elements;
  std::vector<std::pair<Component*, ILayoutController*>> selfControllers;
  std::vector<std::pair<Component*, ILayoutController*>> controllers;
  std::vector<std::pair<Component*, ILayoutIgnorer*>> ignorers;
};

// Where a node is in canvas space: the pivot's canvas position, canvas units per local
// unit, and its local rect (origin at the pivot).
struct RectFrame {
  Vector2 origin;
  Vector2 scale{1, 1};
  DrawRect rect;
  // The local rect in canvas units, with a positive size whatever the scale's sign.
  DrawRect WorldRect() const;
};

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // The rect transform of a node, or null for a plain transform; cheaper than a
  // dynamic_cast on the layout's hot paths.
  static RectTransform* Of(Transform* t) {
    if (t == nullptr) return nullptr;
    // Comparing the type_info objects by address is exact within one program; anything
    // else (a subclass) takes the dynamic_cast.
    const std::type_info* type = &typeid(*t);
    if (type == &typeid(RectTransform)) return static_cast<RectTransform*>(t);
    if (type == &typeid(Transform)) return nullptr;
    return dynamic_cast<RectTransform*>(t);
  }
  static const RectTransform* Of(const Transform* t) { return Of(const_cast<Transform*>(t)); }

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 pivot() const { return pivot_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetPivot(Vector2 v);
  // The lower-left and upper-right corners relative to the anchors (stretching nodes).
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local units, origin at the pivot.
  DrawRect rect() const;
  // The rectangle in canvas units (origin bottom-left, y up), scales included.
  DrawRect GetWorldRect() const;
  RectFrame GetFrame() const;
  // Sets the size along an axis, keeping the anchors (the size delta absorbs it).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Brings the local positions of this node and its subtree in step with their anchors now.
  void ForceUpdateRectTransforms();

  // The Canvas of the root this node is drawn under, or null.
  Canvas* rootCanvas() const;
  // Whether this node is a root canvas (a Canvas whose parent is not a UI node).
  bool IsRootCanvas() const;

  // This node's UI components, cached; looked up again whenever the component list changed
  // (its length or its last component differs: components only ever append or go).
  const UINodeParts& parts() const {
    const GameObject* go = gameObject();
    if (go != nullptr) {
      const auto& list = go->components();
      const uint64_t last = list.empty() ? 0 : list.back()->GetInstanceID();
      if (list.size() != partsCount_ || last != partsLast_) RefreshParts(list.size(), last);
    }
    return parts_;
  }

  // For layout controllers: place a child along one axis, anchored to this node's top-left,
  // without marking the layout dirty (the pass that calls it is the rebuild).
  void DriveAxis(int axis, float anchor, float size, float position);
  void DrivePositionAxis(int axis, float anchor, float position);
  void DriveSizeAxis(int axis, float size);

  // Rect maths on plain values, shared by every pass.
  DrawRect ComputeRect(Vector2 parentSize) const;
  Vector2 ComputeLocalPivot(const DrawRect& parentRect) const;
  RectFrame ComputeFrame(const RectFrame& parent) const;
  static RectFrame RootCanvasFrame();

  // Takes over an outside move of the local position into the anchored position, then
  // writes the local position the anchors give in `parentRect`.
  void SyncLocalPosition(const DrawRect& parentRect);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnSiblingOrderChanged() override { Changed(); }

 private:
  friend void RegisterUITypes();

  RectTransform* ParentRect() const;
  Vector2 AnchorReference(const DrawRect& parentRect) const;
  Vector2 PendingMove() const;
  void ApplyPendingMove();
  void Changed();         // a value moved: the layout is stale
  void WriteOwnPosition();
  void RefreshParts(size_t count, uint64_t last) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};

  // The local position last written from the anchors; a difference is an outside move.
  Vector3 syncedPosition_;
  bool adopted_ = false;

  mutable RectTransform* parentRect_ = nullptr;  // cached until the parent changes
  mutable bool parentKnown_ = false;
  mutable UINodeParts parts_;
  mutable size_t partsCount_ = ~size_t{0};
  mutable uint64_t partsLast_ = 0;
};

}  // namespace engine
