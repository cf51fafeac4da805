#pragma once
// The lobby's shop page: it shows and hides its parts by their conditions, records that a
// chest key ever arrived (a condition of tutorials and tabs), and knows the shop stage, the
// row of the crystal table the player's progress has reached.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/shop/frame/ConditionVisibleCheck.h"

namespace engine {
class Transform;
}  // namespace engine

namespace varnok {

class ShopConfig;

class ShopUI : public engine::Component {
 public:
  engine::Ref<engine::Transform> parent;  // where offer tiles go
  engine::TemplateRef itemTemplate;       // an offer tile
  std::vector<ConditionVisibleCheck> conditionVisibility;

  // Runs every visibility check in list order.
  void UpdateContent();
  // min(levels won, stages − 1) of the crystal table.
  static int ShopStage();
  // The settings' crystal table; null without one.
  static const ShopConfig* Config();

 protected:
  void Start() override;

 private:
  void OnKeyGain();
};

}  // namespace varnok
