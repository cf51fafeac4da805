/*
 * Supplies the shared data and fills the system groups for the bootstrap in Game, which calls
 * CreateSharedData first and SetupSystems once the groups exist. The order of the Add calls is the
 * order of the frame.
 */
#include "game/core/ecs/VarnokGame.h"

#include "engine/ecs/EcsDelHereSystem.h"
#include "game/core/ecs/EcsComponents.h"
#include "game/core/ecs/Feature.h"
#include "game/core/ecs/SharedData.h"

namespace varnok {

namespace {
constexpr int kEventCapacity = 8;
constexpr int kSingleEventCapacity = 8;
constexpr int kDestroyEventsCapacity = 16;
}  // namespace

std::shared_ptr<SharedData> VarnokGame::CreateSharedData(std::unique_ptr<engine::ecs::EcsWorld> world) {
  auto shared = std::make_shared<SharedData>();
  shared->World = std::move(world);
  shared->SceneData = _sceneData.get();
  shared->EventsBus = std::make_unique<engine::ecs::EcsEventBus>(kEventCapacity, kSingleEventCapacity);
  return shared;
}

void VarnokGame::SetupSystems() {
  SharedData* shared = _sharedData.get();
  // Placed first, so a NewTag added later in the frame survives until the next frame's run.
  engine::ecs::DelHere<NewTag>(*_frameSystems, shared->World.get());
  ProxyFeature::Add(*_frameSystems, BattleFeature(shared));
  ProxyFeature::Add(*_frameSystems, CommonFeature(shared));
  ProxyFeature::Add(*_frameSystems, DestroyFeature(shared));
  // Added last, after the features, so events are still there while those run.
  _frameSystems->Add(shared->EventsBus->DestroyEventsSystem(kDestroyEventsCapacity));
  // Injection follows the last Add of the group, so the whole list is in place by then.
  _frameSystems->Inject(_sceneData.get());

  _physicsStepSystems->Inject();
  _lateFrameSystems->Inject();

  ProxyFeature::Add(*_debugDrawSystems, DebugDrawFeature(shared));
  _debugDrawSystems->Inject();
}

}  // namespace varnok
