#pragma once
// A view with two looks, exactly one shown: the first when its owner can act (an enabled
// button), the second when it cannot.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace varnok {

class TwoStateView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _firstStateView;
  engine::Ref<engine::GameObject> _secondStateView;
  bool _isFirstState = true;

  bool IsFirstState() const { return _isFirstState; }
  void UpdateState(bool isFirstState);
};

}  // namespace varnok
