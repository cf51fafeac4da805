/*
 * Keeps the list of canvases and flattens their node trees into the snapshot that drawing and
 * hit-testing share. Snapshot brings the layout up to date, gives each active root canvas a layer,
 * and lets Visit walk the nodes depth first, handing frame, group effect and clip down to
 * children. Layers are then ordered by index rather than moved. The snapshot's storage is reused,
 * so each call overwrites the previous result.
 */
#include "engine/ui/UITree.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// What a node hands down to its children while the snapshot is built.
struct VisitState {
  RectFrame frame;
  CanvasGroup::Effect effect;
  bool clip = false;
  DrawRect clipRect;
  // A scroll view above asked to clip at this node, its viewport.
  const RectTransform* pendingViewport = nullptr;
};

namespace {

// Narrows the inherited clip to its overlap with r. Clip (0, 0, 100, 100) with r (60, 20, 80, 50)
// gives corners (60, 20) and (100, 70), so (60, 20, 40, 50). Rects that don't overlap give size 0
// rather than a negative one.
void Clip(VisitState& state, const DrawRect& r) {
  if (!state.clip) {
    state.clip = true;
    state.clipRect = r;
    return;
  }
  const float x0 = std::max(state.clipRect.x, r.x);
  const float y0 = std::max(state.clipRect.y, r.y);
  const float x1 = std::min(state.clipRect.x + state.clipRect.width, r.x + r.width);
  const float y1 = std::min(state.clipRect.y + state.clipRect.height, r.y + r.height);
  state.clipRect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

UITree::UITree(Engine& /*engine*/) {}

UITree* UITree::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindService<UITree>() : nullptr;
}

UITree& UITree::Get() { return Engine::Current()->Service<UITree>(); }

void UITree::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
  layoutValid_ = false;
}

void UITree::Unregister(Canvas* canvas) {
  std::erase(canvases_, canvas);
  layoutValid_ = false;
}

std::vector<Canvas*> UITree::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases_)
    if (c->isRootCanvas()) roots.push_back(c);
  return roots;
}

void UITree::EnsureLayout() {
  if (!layoutValid_) RebuildLayout();
}

void UITree::RebuildLayout() {
  for (Canvas* canvas : RootCanvases())
    if (canvas->isActiveAndEnabled()) LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
  // Set last, so a dirty mark raised by the layout pass itself does not cause another pass.
  layoutValid_ = true;
}

// Reuses an old layer, and its visuals' capacity, when one is free. It returns an index because
// growing the vector can move the layers and break references to them.
size_t UITree::NewLayer(Canvas* canvas) {
  if (snapshot_.used == snapshot_.layers.size()) snapshot_.layers.emplace_back();
  UILayer& layer = snapshot_.layers[snapshot_.used];
  layer.canvas = canvas;
  layer.sortingOrder = canvas->sortingOrder;
  layer.visuals.clear();
  return snapshot_.used++;
}

const UISnapshot& UITree::Snapshot() {
  EnsureLayout();
  snapshot_.used = 0;
  for (Canvas* canvas : RootCanvases()) {
    if (!canvas->isActiveAndEnabled()) continue;
    const size_t layer = NewLayer(canvas);
    Visit(canvas->rectTransform(), VisitState{}, layer);
  }
  // Layers stack by sorting order; equal orders keep the order they were met in.
  snapshot_.order.resize(snapshot_.used);
  std::iota(snapshot_.order.begin(), snapshot_.order.end(), size_t{0});
  std::stable_sort(snapshot_.order.begin(), snapshot_.order.end(), [this](size_t a, size_t b) {
    return snapshot_.layers[a].sortingOrder < snapshot_.layers[b].sortingOrder;
  });
  return snapshot_;
}

void UITree::Visit(RectTransform* node, const VisitState& parent, size_t layer) {
  // Each node works on its own copy, so a clip or group effect added here reaches its subtree but
  // not its siblings.
  VisitState state = parent;
  node->SyncLocalPosition(parent.frame.rect);
  state.frame = node->ComputeFrame(parent.frame);
  const DrawRect world = state.frame.WorldRect();
  const UINodeParts& parts = node->parts();

  if (parts.group && parts.group->isActiveAndEnabled()) parts.group->Apply(state.effect);
  // layer is passed by value: the override moves this node and its subtree, and later siblings
  // stay in the parent's layer.
  if (parts.canvas && parts.canvas->overrideSorting && parts.canvas->isActiveAndEnabled() && !node->IsRootCanvas())
    layer = NewLayer(parts.canvas);
  // Viewport and mask clips are applied before the graphic is recorded, so they cut this node's
  // own graphic too.
  if (state.pendingViewport == node) {
    Clip(state, world);
    state.pendingViewport = nullptr;
  }
  if (parts.mask && parts.mask->isActiveAndEnabled()) Clip(state, world);

  if (parts.graphic && parts.graphic->isActiveAndEnabled()) {
    UIVisual v;
    v.graphic = parts.graphic;
    v.ctx.rect = world;
    v.ctx.scale = state.frame.scale;
    v.ctx.alpha = state.effect.alpha;
    v.ctx.clip = state.clip;
    v.ctx.clipRect = state.clipRect;
    v.blocksRaycasts = state.effect.blocksRaycasts;
    v.interactable = state.effect.interactable;
    snapshot_.layers[layer].visuals.push_back(v);
  }

  // This comes after the graphic is recorded, so a scroll view acting as its own viewport clips
  // its children but not its own background. Otherwise the clip waits in pendingViewport until the
  // walk reaches the viewport.
  if (parts.scroll && parts.scroll->isActiveAndEnabled()) {
    const RectTransform* viewport = parts.scroll->viewRect();
    if (viewport == node) Clip(state, world);
    else state.pendingViewport = viewport;
  }

  // Children follow their parent, so they draw over it and are hit before it.
  for (GameObject* child : node->gameObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    if (auto* rt = RectTransform::Of(child->transform())) Visit(rt, state, layer);
  }
}

}  // namespace engine
