#pragma once
// The tabs of the battle screen's upgrade panel: a tab button with its selected, unselected
// and locked looks, and the panel it opens, whose content is stat upgrade buttons.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class Ingame_TabButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> selectGO;
  engine::Ref<engine::GameObject> unselectGO;
  engine::Ref<engine::GameObject> lockGO;
  engine::Ref<engine::Button> button;

  void UpdateSelect(bool isSelected);
  // A locked tab shows its badge and cannot be pressed.
  void UpdateLock(bool isLock);
};

class Ingame_TabPanel : public engine::Component {
 public:
  // Whether some stat upgrade button among the panel's children is switched on (rows that
  // are still locked hide their button).
  bool HasActiveUpgrade() const;
};

}  // namespace varnok
