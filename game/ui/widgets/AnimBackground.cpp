/*
 * Each frame shifts the image's `uvRect` by `speed` times the frame's length: 0.3 over 0.02 s
 * moves both axes by 0.006.
 */
#include "game/ui/widgets/AnimBackground.h"

#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace varnok {

void AnimBackground::Update() {
  engine::RawImage* image = animBackground.get();
  if (image == nullptr) return;
  const float step = speed * engine::Time::deltaTime();
  image->uvRect.x -= step;
  image->uvRect.y += step;
}

}  // namespace varnok
