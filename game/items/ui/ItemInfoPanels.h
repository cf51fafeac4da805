#pragma once
// The parts of the item details screen that show one thing each: the item's stat, one of
// its perks (locked or active, in the colour of the rarity that unlocks it) and one perk of
// its set (active once enough of the set is equipped).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/items/Item.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace varnok {

class ItemPerkData;

class ItemStatPanelUI : public engine::Component {
 public:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _valueText;
  std::string _valueStringFormat = "+{0}";

  // The value is shown truncated to a whole number.
  void UpdateContent(const std::shared_ptr<engine::Sprite>& texture, const std::string& title, float value);
};

class ItemPerkPanelUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _unlockIconGO;
  engine::Ref<engine::GameObject> _lockIconGO;
  std::vector<engine::Ref<engine::Image>> _backgrounds;
  engine::Ref<engine::Text> _descriptionText;
  engine::Color _lockColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
  engine::Color _unlockColor = engine::Color::white();
  engine::Color _valueUnlockColor = engine::Color::green();

  void UpdateContent(const Item& item, const ItemPerkData& data, int perkIndex);
  // The colour of the rarity perk `perkIndex` unlocks at: that many ranks above the item's
  // PerkRarityTypeStart, or the top rarity's when the ladder ends sooner.
  static engine::Color UnlockRarityColor(const Item& item, int perkIndex);
};

class ItemPerkSetPanelUI : public engine::Component {
 public:
  engine::Ref<engine::Text> _numText;
  engine::Ref<engine::Text> _descriptionText;
  engine::Color _activeColor = engine::Color::green();
  engine::Color _disableColor = engine::Color(0.5f, 0.5f, 0.5f, 1);

  void UpdateContent(int n, const std::string& desc, bool bActive);
};

}  // namespace varnok
