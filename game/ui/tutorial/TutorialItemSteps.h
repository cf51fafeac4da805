#pragma once
// Steps of the items page: tap an item of the inventory (the first one not equipped is
// lifted above the backdrop) until its details open, then close the details, normally by
// equipping it.
#include "engine/core/Object.h"
#include "game/ui/tutorial/TutorialHighlight.h"
#include "game/ui/tutorial/TutorialStep.h"

namespace varnok {

class ItemIcon;

// Done when the item details are open.
class TutorialStep_ItemClick : public TutorialStep {
 public:
  bool _isDarkBackground = false;
  engine::Ref<ItemIcon> _icon;

  void Setup() override;
  void OnUpdate() override;
  bool IsComplete() override;
  void Complete() override;

 private:
  TutorialHighlight highlight_;
};

// Done when the item details are closed (equipping closes them).
class TutorialStep_ItemEquipClick : public TutorialStep {
 public:
  bool IsComplete() override;
};

}  // namespace varnok
