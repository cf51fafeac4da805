/*
 * Creates the world with its shared data and four system groups, runs each group from its engine
 * callback, and dismantles everything in reverse dependency order. Derived classes supply the
 * shared data and fill the groups through CreateSharedData and SetupSystems.
 */
#include "game/core/ecs/Game.h"

#include "game/core/Facade.h"
#include "game/core/ecs/SharedData.h"

namespace varnok {

// By now the derived part is gone, so OnPreDestroy would resolve to Game's empty version; a
// derived override runs only through OnDestroy.
Game::~Game() { TearDown(); }

void Game::Awake() { CreateWorld(); }

void Game::CreateWorld() {
  if (_sharedData) return;
  _sharedData = CreateSharedData(std::make_unique<engine::ecs::EcsWorld>());
  Facade::SharedData() = _sharedData;
  engine::ecs::EcsWorld& world = *_sharedData->World;
  _frameSystems = std::make_unique<engine::ecs::EcsSystems>(world, _sharedData.get());
  _physicsStepSystems = std::make_unique<engine::ecs::EcsSystems>(world, _sharedData.get());
  _lateFrameSystems = std::make_unique<engine::ecs::EcsSystems>(world, _sharedData.get());
  _debugDrawSystems = std::make_unique<engine::ecs::EcsSystems>(world, _sharedData.get());
  // The groups must exist and be filled before Init runs on them.
  SetupSystems();
  _frameSystems->Init();
  _physicsStepSystems->Init();
  _lateFrameSystems->Init();
  _debugDrawSystems->Init();
}

void Game::Update() {
  if (_frameSystems) _frameSystems->Run();
}

void Game::FixedUpdate() {
  if (_physicsStepSystems) _physicsStepSystems->Run();
}

void Game::LateUpdate() {
  if (_lateFrameSystems) _lateFrameSystems->Run();
}

void Game::OnDrawGizmos() {
  if (_debugDrawSystems) _debugDrawSystems->Run();
}

void Game::OnDestroy() { TearDown(); }

void Game::TearDown() {
  // Lets OnDestroy and the destructor both call this: the second call finds nothing left.
  if (!_sharedData && !_frameSystems) return;
  OnPreDestroy();
  for (auto* group : {&_frameSystems, &_physicsStepSystems, &_lateFrameSystems, &_debugDrawSystems}) {
    if (*group) (*group)->Destroy();
    group->reset();
  }
  // Others may still share this data, so the bus and world are destroyed explicitly, after the
  // groups built on them.
  if (_sharedData) {
    if (_sharedData->EventsBus) _sharedData->EventsBus->Destroy();
    _sharedData->EventsBus.reset();
    if (_sharedData->World) _sharedData->World->Destroy();
    _sharedData->World.reset();
  }
  // A later bootstrap may have published its own data meanwhile: that stays.
  if (Facade::SharedData() == _sharedData) Facade::SharedData().reset();
  _sharedData.reset();
}

}  // namespace varnok
