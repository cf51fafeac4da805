#pragma once
// The scene's data object, handed to the systems by injection. It carries nothing yet; a
// scene that needs data of its own for its systems derives from it.
#include "engine/core/Component.h"

namespace varnok {

class SceneData : public engine::Component {
 protected:
  SceneData() = default;
};

class VarnokSceneData : public SceneData {};

}  // namespace varnok
