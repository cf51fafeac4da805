/*
 * Switches the title's object on or off by comparing its rarity with the given string.
 */
#include "game/items/ui/RarityTitleUI.h"

namespace varnok {

void RarityTitleUI::UpdateContent(const std::string& currentRarity) {
  engine::GameObject* target = _gameObject ? _gameObject.get() : gameObject();
  target->SetActive(_rarity.value == currentRarity);
}

}  // namespace varnok
