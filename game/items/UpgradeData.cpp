/*
 * Computes a row's values and prices and answers whether its next level can be bought. A price
 * query finds the current level of the chosen ladder, then asks that ladder's cache, which extends
 * itself when the level is new. Values are summed again on every call and are not cached. The
 * configuration at the end supplies the rows and outlives its replacement for as long as someone
 * holds the shared pointer.
 */
#include "game/items/UpgradeData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/ui/text/NumberFormat.h"
#include "game/GameApp.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/items/ProxyUpgrades.h"
#include "game/items/RunningBattle.h"

namespace varnok {

namespace {

// Halves go to the even neighbour (the rounding mode in force is round-to-nearest-even);
// beyond the int range the price saturates instead of wrapping.
int RoundPrice(float value) { return SaturateToInt(std::nearbyint(static_cast<double>(value))); }

}  // namespace

// --- PriceCache ------------------------------------------------------------------------

PriceCache::PriceCache(const PriceCache& other) {
  std::shared_lock lock(other.mutex_);
  prices_ = other.prices_;
}

PriceCache& PriceCache::operator=(const PriceCache& other) {
  if (this == &other) return *this;
  std::vector<int> copy;
  {
    // The source is copied under its own lock, which is released before this cache is locked.
    // Holding both could deadlock two threads that assign a pair of caches to each other.
    std::shared_lock lock(other.mutex_);
    copy = other.prices_;
  }
  std::unique_lock lock(mutex_);
  prices_ = std::move(copy);
  return *this;
}

size_t PriceCache::Size() const {
  std::shared_lock lock(mutex_);
  return prices_.size();
}

// Entries are found by step alone, so a cache must always be asked with the same base, step value
// and multiplier. With 10, 2 and 1.2 the running sums are 12, 14.4 and 17.28, so steps 1 to 3 cost
// 12, 14 and 17, while step 0 costs the base, 10.
int PriceCache::Price(int step, float base, float stepValue, float mult) const {
  if (step <= 0) return SaturateToInt(static_cast<double>(base));
  if (step > kMaxPricedLevel) return std::numeric_limits<int>::max();
  const size_t wanted = static_cast<size_t>(step);
  {
    std::shared_lock lock(mutex_);
    if (wanted <= prices_.size()) return prices_[wanted - 1];
  }
  std::unique_lock lock(mutex_);
  // Another thread may have grown the table between the two locks; the loop then only
  // walks the cached part again without appending.
  if (wanted > prices_.size()) {
    prices_.reserve(wanted);
    // The walk restarts from the base because the table keeps only rounded prices; continuing from
    // those would build up rounding error and make a price depend on the order of queries.
    float a = stepValue;
    float b = base;
    for (size_t i = 0; i < wanted; ++i) {
      b = b + a;
      if (i >= prices_.size()) prices_.push_back(RoundPrice(b));
      a = a * mult;
    }
  }
  return prices_[wanted - 1];
}

// --- UpgradeData -----------------------------------------------------------------------

float UpgradeData::GetValue(int step) const {
  float a = valueBase;
  float s = valueStep;
  // With base 5, step 2, multiplier 1 and cap 8, levels 0, 1 and 2 give 5, 7 and 8. A negative
  // level gives the base.
  for (int i = 0; i < step; ++i) {
    a = a + s;
    s = s * valueStepMult;
  }
  return valueMax > 0 ? std::min(a, valueMax) : a;
}

int UpgradeData::GetCoreCurrencyCost(int step) const {
  return coreCostCache.Price(step, coreCurrencyCostBase, coreCurrencyCostStep, coreCurrencyCostMult);
}

int UpgradeData::GetMetaCurrencyCost(int step) const {
  return metaCostCache.Price(step, metaCurrencyCostBase, metaCurrencyCostStep, metaCurrencyCostMult);
}

int UpgradeData::GetCost(bool isStatic) const {
  return isStatic ? GetMetaCurrencyCost(ProxyUpgrades::GetStaticIndex(*this))
                  : GetCoreCurrencyCost(ProxyUpgrades::GetSessionIndex(*this));
}

bool UpgradeData::CanBuyUpgrade(bool isStatic) const {
  const int cost = GetCost(isStatic);
  if (isStatic) {
    return PlayerHolder::Instance().CurrencyHolder().GetValue(std::string(GameConstants::CurrencyMeta)) >= cost;
  }
  return RunningBattle::Current().CoreCurrency() >= cost;
}

bool UpgradeData::IsMax(bool isStatic) const {
  if (valueMax <= 0) return false;
  int level = ProxyUpgrades::GetStaticIndex(*this);
  // The battle ladder adds to the lobby one, so 3 lobby and 2 battle levels are tested as level 5.
  if (!isStatic) level = SaturatingAdd(level, ProxyUpgrades::GetSessionIndex(*this));
  return GetValue(level) >= valueMax;
}

std::string UpgradeData::FormatValue(float value) const { return engine::FormatComposite(formatStr, value * displayMod); }

// --- UpgradesList, UpgradesConfig -------------------------------------------------------

const UpgradeData* UpgradesList::operator[](::varnok::StatType type) const {
  // The pointer refers into the vector, so it lasts only while the list is alive and unchanged.
  for (const UpgradeData& row : upgradeData)
    if (row._statType == type) return &row;
  return nullptr;
}

namespace {

std::shared_ptr<const UpgradesConfig>& InstalledUpgrades() {
  static std::shared_ptr<const UpgradesConfig> installed;
  return installed;
}

}  // namespace

std::shared_ptr<const UpgradesConfig> UpgradesConfig::Current() {
  // An installed configuration takes precedence over the game's asset; installing null brings the
  // asset back.
  if (const auto& installed = InstalledUpgrades()) return installed;
  GameApp* app = GameApp::Current();
  return app != nullptr ? app->assets().TryGet<UpgradesConfig>(kPath) : nullptr;
}

void UpgradesConfig::SetCurrent(std::shared_ptr<const UpgradesConfig> config) {
  InstalledUpgrades() = std::move(config);
}

}  // namespace varnok
