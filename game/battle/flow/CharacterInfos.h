#pragma once
// The hero list: every hero the player can own, in the order of the hero index the saved
// game keeps (PlayerState.CurrentCharacter), with its price, battle template and the
// perks it brings to a level-up beside the level's own.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"
#include "game/core/CurrencyItemsData.h"

namespace varnok {

class APerk;
class PurchaseAsset;
struct GameState;

class CharacterInfos {
 public:
  class CharInfo {
   public:
    std::string id;  // the key kept in PlayerState.OpenHeroes
    std::string title;
    std::shared_ptr<engine::Sprite> icon;
    bool isOpenAtStart = false;
    // Shown locked: the hero cannot be obtained.
    bool isLocked = false;
    // The hero's product; null when it has none.
    std::shared_ptr<PurchaseAsset> buyAsset;
    CurrencyItemsData buyCurrency;
    engine::TemplateRef levelTemplate;    // the hero's battle unit
    engine::TemplateRef previewTemplate;  // the lobby preview
    std::vector<std::shared_ptr<APerk>> perks;

    // Open at start, bought through its product, or unlocked with its id.
    bool IsOpen(const GameState& state) const;
    bool IsOpen() const;
    // The product's in-game id; empty without a product record.
    std::string BuyInGameId() const;
  };

  std::vector<std::shared_ptr<CharInfo>> infos;

  // The hero at `index`; null when the list has none there.
  const std::shared_ptr<CharInfo>& At(int index) const;
  // The index of `hero` in the list; -1 when it is not listed.
  int IndexOf(const CharInfo* hero) const;
};

using CharInfo = CharacterInfos::CharInfo;

}  // namespace varnok
