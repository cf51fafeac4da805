/*
 * Each frame flips the fitter's flag once, or twice at a height of exactly 0, which leaves the
 * flag as the frame found it.
 */
#include "game/ui/widgets/LayoutFixer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace varnok {

void LayoutFixer::Start() {
  RT = dynamic_cast<engine::RectTransform*>(transform());
  csf = GetComponent<engine::ContentSizeFitter>();
}

void LayoutFixer::Update() {
  engine::ContentSizeFitter* fitter = csf.get();
  if (fitter == nullptr) return;
  if (RT && RT->sizeDelta().y == 0) fitter->SetEnabled(!fitter->enabled());
  fitter->SetEnabled(!fitter->enabled());
}

}  // namespace varnok
