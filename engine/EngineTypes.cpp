#include "engine/EngineTypes.h"

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WalkingAgent.h"
#include "engine/templates/Template.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterRawType(kTemplateType);

  Describe<Component>("Component");
  Describe<Transform>("Transform").Base<Component>();

  Describe<Collider>("Collider").Base<Component>().Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
  Describe<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius).Min(0);
  Describe<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);

  Describe<WalkingAgent>("WalkingAgent")
      .Base<Component>()
      .Field("speed", &WalkingAgent::speed).Min(0)
      .Field("angularSpeed", &WalkingAgent::angularSpeed).Min(0)
      .Field("stoppingDistance", &WalkingAgent::stoppingDistance).Min(0)
      .Field("isStopped", &WalkingAgent::isStopped)
      .Field("updateRotation", &WalkingAgent::updateRotation);
}

}  // namespace engine
