#include "engine/ui/Canvas.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UITree.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

bool Canvas::isRootCanvas() const {
  const RectTransform* rt = rectTransform();
  return rt != nullptr && RectTransform::Of(rt->parent()) == nullptr;
}

void Canvas::OnEnable() {
  // A canvas brings the UI services with it, so pointer events reach its buttons.
  UIEventSystem::Get();
  UITree::Get().Register(this);
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Canvas::OnDisable() {
  if (UITree* tree = UITree::Find()) tree->Unregister(this);
}

}  // namespace engine
