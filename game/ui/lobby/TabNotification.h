#pragma once
// The red-dot badge of a lobby tab: shown, it switches its marks on and bounces them.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/shell/ActivateView.h"

namespace varnok {

class BouncingObject;

namespace Lobby {

class TabNotification : public ActivateView {
 public:
  std::vector<engine::Ref<engine::GameObject>> notifications;
  std::vector<engine::Ref<BouncingObject>> bouncingObjects;

 protected:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace Lobby
}  // namespace varnok
