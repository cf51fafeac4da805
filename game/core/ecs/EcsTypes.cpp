/*
 * Describes the scene components of the world to the engine's type descriptions, each with its
 * direct base. The bases from this namespace come before the classes derived from them: SceneData
 * before VarnokSceneData, AEcsComponent before SceneEcsComponent, and that before the holders.
 */
#include "game/core/ecs/EcsTypes.h"

#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "game/core/ecs/AEcsComponent.h"
#include "game/core/ecs/Game.h"
#include "game/core/ecs/HolderComponents.h"
#include "game/core/ecs/SceneData.h"
#include "game/core/ecs/VarnokGame.h"

namespace varnok {

void RegisterEcsTypes() {
  using engine::Describe;
  Describe<SceneData>("SceneData").Base<engine::Component>();
  Describe<VarnokSceneData>("VarnokSceneData").Base<SceneData>();
  Describe<Game>("Game").Base<engine::Component>();
  // The quoted field name is separate from the C++ member, so renaming the member does not rename
  // the described field.
  Describe<VarnokGame>("VarnokGame").Base<Game>().Field("_sceneData", &VarnokGame::_sceneData);

  Describe<AEcsComponent>("AEcsComponent").Base<engine::Component>();
  Describe<SceneEcsComponent>("SceneEcsComponent").Base<AEcsComponent>();
  Describe<EntityEcsComponent>("EntityEcsComponent").Base<AEcsComponent>();
  Describe<AnimatorHolderComponent>("AnimatorHolderComponent").Base<SceneEcsComponent>();
  Describe<LightHolderComponent>("LightHolderComponent").Base<SceneEcsComponent>();
  Describe<TransformRotatorHolderComponent>("TransformRotatorHolderComponent").Base<SceneEcsComponent>();
}

}  // namespace varnok
