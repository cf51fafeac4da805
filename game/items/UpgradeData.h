#pragma once
// One stat upgrade row: the stat it raises, its texts, and the progressions of its value
// and of its two prices (Meta in the lobby, Core in battle). The hero's value of the stat is
// the row's value at the sum of the lobby and battle levels bought.
//
// Prices are memoised per row and shared by every caller for the whole run. The battle
// simulator reads battle prices from its worker threads while the main thread may ask for
// a longer ladder, so each cache is read and extended under its own lock.
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/StatType.h"

namespace varnok {

// The memoised prices of one ladder: entry k is the price of level k + 1.
class PriceCache {
 public:
  // Levels past this are never priced by the progression: the price saturates there, so a
  // wild level cannot make the cache grow without bound.
  static constexpr int kMaxPricedLevel = 100000;

  PriceCache() = default;
  PriceCache(const PriceCache& other);
  PriceCache& operator=(const PriceCache& other);

  // price(0) = base truncated; price(n) = base + step × (1 + m + … + m^(n−1)) summed in
  // single precision and rounded half to even; both saturate at the int range.
  int Price(int step, float base, float stepValue, float mult) const;
  // The number of prices computed so far.
  size_t Size() const;

 private:
  mutable std::shared_mutex mutex_;
  mutable std::vector<int> prices_;
};

class UpgradeData {
 public:
  std::string name;  // the key of the row's saved levels
  ::varnok::StatType _statType = ::varnok::StatType::Unknown;
  std::string displayName;
  std::string description;
  bool _isUnlockedOnStart = false;
  bool _ignoreUnlockForUsing = false;  // the value counts for the hero even while locked
  float coreCurrencyCostBase = 10;
  float coreCurrencyCostStep = 2;
  float coreCurrencyCostMult = 1.2f;
  float metaCurrencyCostBase = 10;
  float metaCurrencyCostStep = 2;
  float metaCurrencyCostMult = 1.2f;
  float valueBase = 0;
  float valueStepMult = 1;
  float valueStep = 0;
  float valueMax = 0;  // 0: no cap
  std::shared_ptr<engine::Sprite> icon;
  std::string formatStr = "{0}";  // composite format of the shown value, argument 0: "{0:F1}", "+{0:0}%"
  float displayMod = 1;           // the shown value is the value times this
  PriceCache coreCostCache;
  PriceCache metaCostCache;

  const std::string& Name() const { return name; }
  ::varnok::StatType StatType() const { return _statType; }
  const std::string& DisplayName() const { return displayName; }
  const std::string& Description() const { return description; }
  const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
  const std::string& FormatStr() const { return formatStr; }
  float DisplayMod() const { return displayMod; }
  bool IsUnlockedOnStart() const { return _isUnlockedOnStart; }
  bool IgnoreUnlockForUsing() const { return _ignoreUnlockForUsing; }
  float ValueMax() const { return valueMax; }

  // The value at a total level: valueBase plus valueStep × valueStepMult^i for i below
  // `step`, summed term by term in single precision, then capped by a positive valueMax.
  float GetValue(int step) const;
  // The price of the level after `step` on the battle / lobby ladder. Safe on any thread.
  int GetCoreCurrencyCost(int step) const;
  int GetMetaCurrencyCost(int step) const;

  // The next price on the lobby ladder (isStatic) or on the running battle's.
  int GetCost(bool isStatic) const;
  // The player's Meta (lobby) or the battle's Core covers GetCost. Ignores IsMax.
  bool CanBuyUpgrade(bool isStatic) const;
  // The capped value at the lobby level (isStatic) or at lobby + battle level has reached
  // a set valueMax. Never true without a cap.
  bool IsMax(bool isStatic) const;
  // The shown value: FormatStr applied to value × DisplayMod. A malformed item of the
  // format is logged and shown as written, so a typo shows on the button.
  std::string FormatValue(float value) const;
};

// The rows, with the lookup by stat type.
struct UpgradesList {
  std::vector<UpgradeData> upgradeData;

  // The first row of `type`; null when none.
  const UpgradeData* operator[](::varnok::StatType type) const;
  const std::vector<UpgradeData>& List() const { return upgradeData; }
};

class UpgradesConfig {
 public:
  static constexpr const char* kPath = "upgrades/upgrades";

  UpgradesList Upgrades;

  // The installed configuration, else the booted game's asset at kPath; null without either.
  // Look it up on the main thread and hand the rows to worker threads.
  static std::shared_ptr<const UpgradesConfig> Current();
  static void SetCurrent(std::shared_ptr<const UpgradesConfig> config);
};

}  // namespace varnok
