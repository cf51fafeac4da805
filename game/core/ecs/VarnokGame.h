#pragma once
// The game's bootstrap on the main scene: its shared data carries an event bus, and its
// per-frame group removes last frame's NewTag, then runs the battle, common and destroy
// features and clears the bus's events; the overlay group draws the debug requests.
#include "engine/core/Object.h"
#include "game/core/ecs/Game.h"
#include "game/core/ecs/SceneData.h"

namespace varnok {

class VarnokGame final : public Game {
 public:
  engine::Ref<VarnokSceneData> _sceneData;

 protected:
  std::shared_ptr<SharedData> CreateSharedData(std::unique_ptr<engine::ecs::EcsWorld> world) override;
  void SetupSystems() override;
  void OnPreDestroy() override {}
};

}  // namespace varnok
