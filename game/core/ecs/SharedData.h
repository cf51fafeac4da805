#pragma once
// What every system of the game's world receives: the world, the event bus and the scene's
// data object. Made by the bootstrap (VarnokGame), published through Facade::SharedData,
// and emptied (bus and world destroyed) when the bootstrap goes.
#include <memory>

#include "engine/core/Object.h"
#include "engine/ecs/EcsEventBus.h"
#include "engine/ecs/EcsWorld.h"

namespace varnok {

class SceneData;

class SharedData {
 public:
  std::unique_ptr<engine::ecs::EcsWorld> World;
  std::unique_ptr<engine::ecs::EcsEventBus> EventsBus;
  engine::Ref<varnok::SceneData> SceneData;
};

}  // namespace varnok
