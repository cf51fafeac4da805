#pragma once
// Keeps other objects switched on exactly while this one is (a shadow or badge kept
// elsewhere in the hierarchy).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace varnok {

class FollowVisibility : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_Follows;

 protected:
  void OnEnable() override { SetAll(true); }
  void OnDisable() override { SetAll(false); }

 private:
  void SetAll(bool active) {
    for (const auto& follow : m_Follows)
      if (engine::GameObject* o = follow.get()) o->SetActive(active);
  }
};

}  // namespace varnok
