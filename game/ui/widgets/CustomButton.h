#pragma once
// A button that plays view actions (a scale pop, a looping pulse) on every click, in the
// order they are configured.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/ButtonViewAction.h"

namespace engine {
class Button;
}

namespace varnok {

class CustomButton : public engine::Component {
 public:
  // This node's button when unset.
  engine::Ref<engine::Button> _button;
  std::vector<std::shared_ptr<ButtonViewActionData>> ActionDatas;

  void OnButtonClicked();

 protected:
  void Awake() override;

 private:
  std::vector<std::unique_ptr<ButtonViewAction>> _actions;
};

}  // namespace varnok
