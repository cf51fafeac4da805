#pragma once
// The engine's view of the UI: the canvases that are enabled, the layout of every canvas
// (rebuilt after LateUpdate each frame, and before a draw or hit-test when something
// changed since), and a snapshot of what is visible in drawing order, layer by layer, that
// the draw-list builder and the hit-testing both read.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;
class RectTransform;
struct VisitState;

// One graphic that is drawn (or hit) this moment.
struct UIVisual {
  Graphic* graphic = nullptr;
  UIDrawContext ctx;
  bool blocksRaycasts = true;
  bool interactable = true;
};

// A canvas's layer: a root canvas, or a nested canvas that overrides the sorting.
struct UILayer {
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  std::vector<UIVisual> visuals;  // in drawing order
};

struct UISnapshot {
  std::vector<UILayer> layers;  // storage; `order` says how they stack
  std::vector<size_t> order;    // indices into `layers`, bottom layer first
  size_t used = 0;
};

class UITree : public EngineService {
 public:
  explicit UITree(Engine& engine);

  // The current engine's tree; Find returns null when none exists yet.
  static UITree* Find();
  static UITree& Get();

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // Enabled canvases whose parent is not a UI node, in the order they were enabled.
  std::vector<Canvas*> RootCanvases() const;

  void MarkLayoutDirty() { layoutValid_ = false; }
  bool layoutValid() const { return layoutValid_; }
  // Lays out every root canvas when something changed since the last pass.
  void EnsureLayout();
  // Lays out every root canvas now.
  void RebuildLayout();

  // What is visible now, in drawing order (layout brought up to date first). Valid until
  // the next call.
  const UISnapshot& Snapshot();

  void AfterLateUpdate() override { RebuildLayout(); }

 private:
  void Visit(RectTransform* node, const VisitState& state, size_t layer);
  size_t NewLayer(Canvas* canvas);

  std::vector<Canvas*> canvases_;
  bool layoutValid_ = false;
  UISnapshot snapshot_;
};

}  // namespace engine
