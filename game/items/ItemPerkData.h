#pragma once
// The configured perks of items and item sets. A perk acts only in battle and only for
// equipped items; at a level's start each active one becomes a live ItemPerk. Three kinds:
// stat entries that apply while a condition holds, a chance to multiply the hero's shot
// damage, and a heal every N occurrences of a battle event.
#include <memory>
#include <string>
#include <vector>

#include "game/core/Condition.h"
#include "game/core/Stats.h"
#include "game/core/Trigger.h"

namespace varnok {

class Item;
class ItemPerk;

class ItemPerkData {
 public:
  virtual ~ItemPerkData() = default;

  // A format whose {0} and {1} the screens fill with colour codes.
  std::string Description;
  std::shared_ptr<Condition> PlayCondition;  // absent: always holds
  std::shared_ptr<Trigger> PlayTrigger;      // absent: the perk never re-evaluates

  // A new live perk of the matching kind, sharing `data`.
  static std::unique_ptr<ItemPerk> Create(const std::shared_ptr<const ItemPerkData>& data);

  // The item's rarity is at least `perkIndex` ranks above the one its definition names as
  // the start of its perks. False when either rarity cannot be ranked (logged).
  bool IsAvailable(const Item& item, int perkIndex) const;

 protected:
  virtual std::unique_ptr<ItemPerk> MakePerk(std::shared_ptr<const ItemPerkData> self) const = 0;
};

class StatsPerkData : public ItemPerkData {
 public:
  std::vector<StatData> StatDatas;

 protected:
  std::unique_ptr<ItemPerk> MakePerk(std::shared_ptr<const ItemPerkData> self) const override;
};

class ChanceStatPerkData : public ItemPerkData {
 public:
  float chance = 0;  // 0 to 1, drawn per hit
  std::vector<StatData> StatDatas;

 protected:
  std::unique_ptr<ItemPerk> MakePerk(std::shared_ptr<const ItemPerkData> self) const override;
};

class RegenHpPerkData : public ItemPerkData {
 public:
  int TriggerCountPerRegen = 1;  // at least 1
  float RegenPercent = 0;        // a fraction of MaxHp

 protected:
  std::unique_ptr<ItemPerk> MakePerk(std::shared_ptr<const ItemPerkData> self) const override;
};

// One perk of an item or a set, as configuration names it.
class ItemPerkInfo {
 public:
  std::string id;
  std::shared_ptr<ItemPerkData> PerkData;
};

}  // namespace varnok
