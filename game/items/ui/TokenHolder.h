#pragma once
// The row of slot-token counters beside the items page: "x12" and the token's picture for
// each token currency, refreshed whenever one of them changes. Each counter knows which
// way a description bubble over it would point (its column in the row's grid); the game
// opens no bubble from the row yet.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/items/ItemContent.h"
#include "game/items/ui/InventoryDescriptionUI.h"

namespace engine {
class GridLayoutGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace varnok {

struct CurrencyItemConfig;

class TokenHolderItem : public engine::Component {
 public:
  using ClickHandler = std::function<void(const ItemSlotData*, UIDirection, engine::GameObject*)>;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> uiPoint;  // where a bubble would point

  void Setup(const CurrencyItemConfig* data, const std::string& currency, UIDirection direction, ClickHandler onClick);
  UIDirection Direction() const { return _direction; }
  void OnButtonClicked() {}

 private:
  const CurrencyItemConfig* _data = nullptr;
  UIDirection _direction = UIDirection::Left;
  ClickHandler _onButtonClicked;
};

class TokenHolder : public engine::Component {
 public:
  engine::TemplateRef itemTemplate;
  engine::Ref<engine::Transform> holder;
  // Its fixed column count decides the counters' directions; loading requires one.
  engine::Ref<engine::GridLayoutGroup> _gridLayoutGroup;
  std::vector<std::string> tokens = {"TokenAccesory", "TokenArmor", "TokenBackpack",
                                     "TokenBoots",    "TokenHelmet", "TokenWeapon"};

  void UpdateContent();
  void HideDescriptionUI();
  void ShowDescriptionUI(const ItemSlotData* /*data*/, UIDirection /*direction*/, engine::GameObject* /*anchor*/) {}

  // Left in the first column, right in the last, middle between.
  static UIDirection DirectionOf(int index, int columns);

 protected:
  void Awake() override;

 private:
  int Columns() const;

  std::optional<ItemSlotType> _currentData;
};

}  // namespace varnok
