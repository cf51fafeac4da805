#include "game/core/CustomEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace varnok {

void CustomEffect::Awake() {
  engine::GameObject* self = gameObject();
  auto destroySelf = [self = engine::Ref<engine::GameObject>(self)] { engine::Destroy(self); };
  if (!effect) {
    engine::LogError("CustomEffect {} _effect is null", name());
    // A broken effect must not linger in the scene for ever.
    Invoke(destroySelf, lifeTime);
    return;
  }
  effect->Play();
  if (!IsEndless) Invoke(destroySelf, lifeTime);
}

}  // namespace varnok
