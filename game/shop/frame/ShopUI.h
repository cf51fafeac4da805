#pragma once
// The lobby's shop page: a tile for every active offer, its parts shown and hidden by
// their conditions; it records that a chest key ever arrived (a condition of tutorials and
// tabs), and knows the shop stage, the row of the crystal table the player's progress has
// reached.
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
class ShopItemUI;
struct Offer;

class ShopUI : public engine::Component {
 public:
  engine::Ref<engine::Transform> parent;  // where offer tiles go
  engine::TemplateRef itemTemplate;       // an offer tile
  std::vector<ConditionVisibleCheck> conditionVisibility;
  std::vector<engine::Ref<ShopItemUI>> items;  // the tiles, one per active offer

  // One tile per active offer (their holder shown only while there is one), then every
  // visibility check in list order.
  void UpdateContent();
  // A tile of `offer` under `parent`, shown.
  void CreateItem(const Offer& offer);
  // min(levels won, stages − 1) of the crystal table.
  static int ShopStage();
  // The settings' crystal table; null without one.
  static const ShopConfig* Config();

 protected:
  void Start() override;

 private:
  void OnKeyGain();
  void UpdateOfferTiles();
};

}  // namespace varnok
