#pragma once
// The name of one rarity, drawn in its own colours; a screen holds one per rarity and
// shows only the title of the item's rarity.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/items/EnumValue.h"

namespace varnok {

class RarityTitleUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _gameObject;  // this node when unset
  ItemRarityDataType _rarity;

  // Shown exactly when `currentRarity` is this title's rarity.
  void UpdateContent(const std::string& currentRarity);
};

}  // namespace varnok
