/*
 * Plays the badge by feeding the progress of one timed routine through two curves, one for the
 * group's alpha and one for a uniform scale.
 */
#include "game/ui/battle/AdsMultiplierImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

void AdsMultiplierImage::Apply(float alpha, float scale) {
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = alpha;
  transform()->SetLocalScale({scale, scale, scale});
}

engine::Routine AdsMultiplierImage::AnimateCrt() {
  const engine::Ref<AdsMultiplierImage> self(this);
  // The step resolves the Ref on each call, so a badge that is gone is skipped.
  co_await Helper::Crt(kTime, [self](float p) {
    if (AdsMultiplierImage* badge = self.get()) badge->Apply(badge->_alphaCurve.Evaluate(p), badge->_scaleCurve.Evaluate(p));
  });
}

void AdsMultiplierImage::Clear() { Apply(0, 0); }

}  // namespace varnok
