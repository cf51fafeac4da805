/*
 * Derives rectangles and frames from the anchored values on demand, walking up the cached parents
 * to the root canvas. The local position is a written copy: `syncedPosition_` remembers the last
 * write, and a difference found later is folded into the anchored position. Setters that affect
 * placement fold that difference in, change a value and rewrite the node's own position, and those
 * that can affect the layout mark it. The Drive methods leave both the writing and the marking to
 * their caller.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Works parent first and hands each rectangle down, so children need no walk back up. A child
// without a RectTransform ends the walk on its branch.
void SyncTree(RectTransform* node, const DrawRect& parentRect) {
  node->SyncLocalPosition(parentRect);
  const DrawRect own = node->IsRootCanvas() ? RectTransform::RootCanvasFrame().rect
                                            : node->ComputeRect({parentRect.width, parentRect.height});
  for (GameObject* child : node->gameObject()->children())
    if (auto* rt = RectTransform::Of(child->transform())) SyncTree(rt, own);
}

}  // namespace

// A negative scale swaps the edges, hence min and abs: origin 100, scale -2, x -10 and width 30
// give edges 120 and 60, so x 60 and width 60.
DrawRect RectFrame::WorldRect() const {
  const float x0 = origin.x + scale.x * rect.x;
  const float x1 = origin.x + scale.x * (rect.x + rect.width);
  const float y0 = origin.y + scale.y * rect.y;
  const float y1 = origin.y + scale.y * (rect.y + rect.height);
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Vector2 RectTransform::PendingMove() const {
  if (!adopted_) return {};
  const Vector3 p = localPosition();
  return {p.x - syncedPosition_.x, p.y - syncedPosition_.y};
}

void RectTransform::ApplyPendingMove() {
  if (!adopted_) return;
  anchoredPosition_ += PendingMove();
  // Moves the baseline too, or the same shift would be added again next time.
  syncedPosition_ = localPosition();
}

Vector2 RectTransform::anchoredPosition() const { return anchoredPosition_ + PendingMove(); }

void RectTransform::SetAnchorMin(Vector2 v) {
  ApplyPendingMove();
  anchorMin_ = v;
  WriteOwnPosition();
  Changed();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  ApplyPendingMove();
  anchorMax_ = v;
  WriteOwnPosition();
  Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ApplyPendingMove();
  anchorMin_ = min;
  anchorMax_ = max;
  WriteOwnPosition();
  Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Folding in first matters here: a pending shift of 30 left for WriteOwnPosition to find would
  // turn a requested 100 into 130.
  ApplyPendingMove();
  anchoredPosition_ = v;
  WriteOwnPosition();
}

// The pivot's place does not depend on the size delta, so the local position needs no rewrite;
// children catch up at the next pass.
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  Changed();
}

void RectTransform::SetPivot(Vector2 v) {
  ApplyPendingMove();
  pivot_ = v;
  WriteOwnPosition();
  Changed();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Keeps the upper-right corner still. With size delta 100, pivot 0.5 and anchored position 0,
// moving the corner from -50 to -30 gives size delta 80 and position 10, and offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  ApplyPendingMove();
  const Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
  WriteOwnPosition();
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  ApplyPendingMove();
  const Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  WriteOwnPosition();
  Changed();
}

// With stretched anchors the size delta is a difference: a parent 1080 wide, anchors 0 to 1 and a
// delta of -40 give a width of 1040.
DrawRect RectTransform::ComputeRect(Vector2 parentSize) const {
  const float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference(const DrawRect& parentRect) const {
  // Where the pivot would sit between the two anchors.
  return {parentRect.x + parentRect.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          parentRect.y + parentRect.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vector2 RectTransform::ComputeLocalPivot(const DrawRect& parentRect) const {
  return AnchorReference(parentRect) + anchoredPosition();
}

RectFrame RectTransform::RootCanvasFrame() {
  RectFrame f;
  f.origin = kCanvasReferenceSize / 2;
  f.rect = {-kCanvasReferenceSize.x / 2, -kCanvasReferenceSize.y / 2, kCanvasReferenceSize.x, kCanvasReferenceSize.y};
  return f;
}

RectFrame RectTransform::ComputeFrame(const RectFrame& parent) const {
  if (IsRootCanvas()) return RootCanvasFrame();
  const Vector2 local = ComputeLocalPivot(parent.rect);
  const Vector3 s = localScale();
  RectFrame f;
  // The position is scaled by the parent only; the node's own scale applies to its rectangle and
  // children. Rotation plays no part in frames.
  f.origin = parent.origin + Vector2::Scale(parent.scale, local);
  f.scale = Vector2::Scale(parent.scale, {s.x, s.y});
  f.rect = ComputeRect({parent.rect.width, parent.rect.height});
  return f;
}

RectTransform* RectTransform::ParentRect() const {
  if (!parentKnown_) {
    parentRect_ = Of(parent());
    // A lookup made before the node belongs to a game object is repeated next time rather than
    // cached.
    parentKnown_ = gameObject() != nullptr;
  }
  return parentRect_;
}

DrawRect RectTransform::rect() const {
  if (IsRootCanvas()) return RootCanvasFrame().rect;
  const RectTransform* p = ParentRect();
  if (p == nullptr) return ComputeRect({0, 0});
  const DrawRect pr = p->rect();
  return ComputeRect({pr.width, pr.height});
}

RectFrame RectTransform::GetFrame() const {
  if (IsRootCanvas()) return RootCanvasFrame();
  const RectTransform* p = ParentRect();
  // A UI node outside any canvas is placed as if under an empty rectangle at the origin.
  return ComputeFrame(p ? p->GetFrame() : RectFrame{});
}

DrawRect RectTransform::GetWorldRect() const { return GetFrame().WorldRect(); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  DriveSizeAxis(static_cast<int>(axis), size);
  Changed();
}

void RectTransform::DriveSizeAxis(int axis, float size) {
  const RectTransform* p = ParentRect();
  Vector2 parentSize;
  if (p != nullptr && !IsRootCanvas()) {
    const DrawRect pr = p->rect();
    parentSize = {pr.width, pr.height};
  }
  // Inverse of ComputeRect: size 1000 in a 1080 parent with anchors 0 to 1 stores -80.
  At(sizeDelta_, axis) = size - At(parentSize, axis) * (At(anchorMax_, axis) - At(anchorMin_, axis));
}

// Both anchors collapse to one point, so the size delta is the size itself. The local position is
// left for SyncLocalPosition; until then it still equals `syncedPosition_`, so no outside move is
// seen.
void RectTransform::DriveAxis(int axis, float anchor, float size, float position) {
  ApplyPendingMove();
  At(anchorMin_, axis) = anchor;
  At(anchorMax_, axis) = anchor;
  At(sizeDelta_, axis) = size;
  At(anchoredPosition_, axis) = position;
}

void RectTransform::DrivePositionAxis(int axis, float anchor, float position) {
  ApplyPendingMove();
  At(anchorMin_, axis) = anchor;
  At(anchorMax_, axis) = anchor;
  At(anchoredPosition_, axis) = position;
}

// An outside move is absorbed before the new position is computed, and the write is then recorded
// so that it is not taken for an outside move later. z is kept. A root canvas returns to its fixed
// origin whatever moved it.
void RectTransform::SyncLocalPosition(const DrawRect& parentRect) {
  ApplyPendingMove();
  const Vector2 local = IsRootCanvas() ? RootCanvasFrame().origin : ComputeLocalPivot(parentRect);
  const Vector3 current = localPosition();
  const Vector3 p{local.x, local.y, current.z};
  if (!(p == current)) SetLocalPosition(p);
  syncedPosition_ = p;
  adopted_ = true;
}

void RectTransform::WriteOwnPosition() {
  if (gameObject() == nullptr) return;
  const RectTransform* p = ParentRect();
  SyncLocalPosition(p ? p->rect() : DrawRect{});
}

void RectTransform::ForceUpdateRectTransforms() {
  const RectTransform* p = ParentRect();
  SyncTree(this, p ? p->rect() : DrawRect{});
}

void RectTransform::Changed() { LayoutRebuilder::MarkLayoutForRebuild(this); }

Canvas* RectTransform::rootCanvas() const {
  const RectTransform* top = this;
  while (const RectTransform* up = top->ParentRect()) top = up;
  return top->IsRootCanvas() ? top->parts().canvas : nullptr;
}

bool RectTransform::IsRootCanvas() const { return ParentRect() == nullptr && parts().canvas != nullptr; }

void RectTransform::RefreshParts(size_t count, uint64_t last) const {
  partsCount_ = count;
  partsLast_ = last;
  parts_ = UINodeParts{};
  // For the single slots the first component of a kind wins, enabled or not; one component can
  // also land in several lists.
  for (const auto& owned : gameObject()->components()) {
    Component* c = owned.get();
    if (!parts_.canvas) parts_.canvas = dynamic_cast<Canvas*>(c);
    if (!parts_.group) parts_.group = dynamic_cast<CanvasGroup*>(c);
    if (!parts_.graphic) parts_.graphic = dynamic_cast<Graphic*>(c);
    if (!parts_.mask) parts_.mask = dynamic_cast<RectMask2D*>(c);
    if (!parts_.scroll) parts_.scroll = dynamic_cast<ScrollRect*>(c);
    if (auto* e = dynamic_cast<ILayoutElement*>(c)) parts_.elements.emplace_back(c, e);
    // Self controllers are layout controllers too, so they are tested first and kept out of
    // `controllers`.
    if (auto* s = dynamic_cast<ILayoutSelfController*>(c)) parts_.selfControllers.emplace_back(c, s);
    else if (auto* l = dynamic_cast<ILayoutController*>(c)) parts_.controllers.emplace_back(c, l);
    if (auto* i = dynamic_cast<ILayoutIgnorer*>(c)) parts_.ignorers.emplace_back(c, i);
  }
}

void RectTransform::Awake() {
  // Whatever the local position is when the node comes alive is taken as in step: a
  // template's "position" (or a clone's copy of the synced one) never adds to the anchors.
  syncedPosition_ = localPosition();
  adopted_ = true;
}

void RectTransform::OnEnable() { Changed(); }
void RectTransform::OnDisable() { Changed(); }

void RectTransform::OnParentChanged() {
  // Dropped first, as the ParentRect call below must find the new parent.
  parentKnown_ = false;
  // Reparenting that keeps the world position moved the local position: re-express it as an
  // anchored position under the new parent. Otherwise the anchored values stay as they are.
  if (adopted_) {
    const Vector3 p = localPosition();
    if (p.x != syncedPosition_.x || p.y != syncedPosition_.y) {
      const RectTransform* up = ParentRect();
      const Vector2 reference = AnchorReference(up ? up->rect() : DrawRect{});
      // Inverse of ComputeLocalPivot: local x 500 with the anchor reference at 540 gives -40.
      anchoredPosition_ = {p.x - reference.x, p.y - reference.y};
      syncedPosition_ = p;
    }
  }
  Changed();
}

}  // namespace engine
