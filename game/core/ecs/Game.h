#pragma once
// The scene's entity-component-system bootstrap. When its object is created it makes the
// world, the shared data (published through Facade::SharedData) and four system groups:
// per frame, per physics step, late in the frame and for the debug overlays, each driven
// from the matching engine callback. When its object is destroyed it tears all of that
// down again, and clears Facade::SharedData if that still holds its own data.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/render/Gizmos.h"

namespace varnok {

class SharedData;

class Game : public engine::Component, public engine::GizmoClient {
 public:
  ~Game() override;

  const std::shared_ptr<SharedData>& sharedData() const { return _sharedData; }
  engine::ecs::EcsSystems* frameSystems() const { return _frameSystems.get(); }
  engine::ecs::EcsSystems* physicsStepSystems() const { return _physicsStepSystems.get(); }
  engine::ecs::EcsSystems* lateFrameSystems() const { return _lateFrameSystems.get(); }
  engine::ecs::EcsSystems* debugDrawSystems() const { return _debugDrawSystems.get(); }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDrawGizmos() override;
  void OnDestroy() override;

 protected:
  virtual std::shared_ptr<SharedData> CreateSharedData(std::unique_ptr<engine::ecs::EcsWorld> world) = 0;
  virtual void SetupSystems() = 0;
  virtual void OnPreDestroy() {}

  std::unique_ptr<engine::ecs::EcsSystems> _frameSystems;
  std::unique_ptr<engine::ecs::EcsSystems> _physicsStepSystems;
  std::unique_ptr<engine::ecs::EcsSystems> _lateFrameSystems;
  std::unique_ptr<engine::ecs::EcsSystems> _debugDrawSystems;
  std::shared_ptr<SharedData> _sharedData;

 private:
  void CreateWorld();
  void TearDown();
};

}  // namespace varnok
