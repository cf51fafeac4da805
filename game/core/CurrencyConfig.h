#pragma once
// The currency definitions: each currency's look (title, inline sprite index, icon,
// colours) and cap, plus the kinds a reward can name instead of a fixed currency: one
// that drops only while a condition holds, and one drawn at random by weight.
//
// The active configuration is set once at start-up from the settings (SetCurrent); wallets
// read their caps there and texts their sprite indices.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace varnok {

class Condition;

class CurrencyItemConfig {
 public:
  virtual ~CurrencyItemConfig() = default;

  std::string id;
  std::string title = "???";
  int spriteIndex = 0;  // the currency's index in the sprite set of rich text
  std::shared_ptr<engine::Sprite> texture;
  engine::Color rewardColorBack = engine::Color::white();
  engine::Color flyTextColor = engine::Color::white();
  int max = 0;  // below 1: no cap

  // The currency id this entry gives; `extCondition` (when set) filters the ids a random
  // entry may draw.
  virtual std::string GetValue(const std::function<bool(const std::string&)>& extCondition) const;
  virtual bool CanDrop() const { return true; }
};

// Drops only while its condition holds (an absent condition always holds).
class CurrencyItemConfigCharacter : public CurrencyItemConfig {
 public:
  std::shared_ptr<Condition> condition;

  bool CanDrop() const override;
};

struct ItemWithWeight {
  std::shared_ptr<CurrencyItemConfig> item;
  float weight = 1;
};

// Names one of its entries, drawn by weight from those that pass the filter and can drop;
// a drawn random entry is resolved in turn. "" when no entry qualifies.
class CurrencyItemConfigRandom : public CurrencyItemConfig {
 public:
  std::vector<ItemWithWeight> randomList;

  const std::vector<ItemWithWeight>& RandomList() const { return randomList; }
  std::string GetValue(const std::function<bool(const std::string&)>& extCondition) const override;

  // True when drawing from `this` can come back to `this`: such a configuration would
  // never finish resolving, so loading rejects it.
  bool DrawsItself() const;
};

class CurrencyConfig {
 public:
  std::vector<std::shared_ptr<CurrencyItemConfig>> data;

  const std::vector<std::shared_ptr<CurrencyItemConfig>>& All() const { return data; }
  // The first entry with that id; null when none.
  const CurrencyItemConfig* operator[](std::string_view id) const;

  // The configuration of the running game.
  static const std::shared_ptr<const CurrencyConfig>& Current();
  static void SetCurrent(std::shared_ptr<const CurrencyConfig> config);
  // Current()[id], null when there is no configuration or no such currency.
  static const CurrencyItemConfig* Find(std::string_view id);
  // The currency's configured picture; without one its inline sprite (<sprite index=N>),
  // so a counter looks like the prices in texts. Null for an unknown currency.
  static std::shared_ptr<engine::Sprite> Icon(std::string_view id);
};

}  // namespace varnok
