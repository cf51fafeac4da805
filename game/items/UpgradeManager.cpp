/*
 * Turns upgrade levels into the hero's stats and handles the purchases that raise those levels.
 * Lobby levels live in the saved game and battle levels in the running session, and both ladders
 * index the same config rows. A purchase takes its price before it raises a level and fires its
 * event last, so subscribers see the finished state. A battle purchase also rebuilds the hero at
 * once, while a lobby purchase or an unlock writes the save instead.
 */
#include "game/items/UpgradeManager.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "game/battle/BattleSession.h"
#include "game/battle/units/Unit.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"
#include "game/core/ProxyStats.h"
#include "game/core/Saturate.h"
#include "game/core/SaveManager.h"
#include "game/items/Item.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ProxyUpgrades.h"
#include "game/items/RunningBattle.h"
#include "game/items/UpgradeButtons.h"
#include "game/services/ProxyAnalytics.h"

namespace varnok {

namespace {

// Null when no config is current. Callers check the result and treat a missing row as value 0 or
// level 0. The pointer does not own the row.
const UpgradeData* Row(StatType type) {
  const std::shared_ptr<const UpgradesConfig> config = UpgradesConfig::Current();
  return config != nullptr ? config->Upgrades[type] : nullptr;
}

// Fills one level per reported stat through `levelOf`, which picks the ladder: the lobby index or
// the battle index.
template <class LevelOf>
StatUpgradeLevels Levels(LevelOf levelOf) {
  auto level = [&](StatType type) {
    const UpgradeData* row = Row(type);
    return row != nullptr ? levelOf(*row) : 0;
  };
  StatUpgradeLevels levels;
  levels.damage = level(StatType::BonusDamage);
  levels.attackSpeed = level(StatType::AttackSpeed);
  levels.health = level(StatType::MaxHp);
  levels.hpRegen = level(StatType::RegenHp);
  levels.crit = level(StatType::CriticalDamageChance);
  levels.critMult = level(StatType::CriticalDamageMultiplier);
  return levels;
}

}  // namespace

UpgradeManager& UpgradeManager::Instance() {
  static UpgradeManager manager;
  return manager;
}

// A row open from the start returns before the saved state is touched, so asking about it creates
// no entry.
bool UpgradeManager::IsUpgradeUnlocked(const UpgradeData& data) const {
  return data.IsUnlockedOnStart() || Facade::State().StaticUpgradesState.GetOrCreateState(data.name).IsUnlocked;
}

bool UpgradeManager::StaticUpgrade(const UpgradeData& data) {
  // The price comes from the row found by the stat type, the level from the row's name.
  const UpgradeData* priced = Row(data.StatType());
  // A stat type with no row in the table is priced by the row passed in.
  if (priced == nullptr) priced = &data;
  UpgradeState& state = Facade::State().StaticUpgradesState.GetOrCreateState(data.name);
  // Priced at the level held before the purchase: going from level 3 to 4 costs the price at index
  // 3.
  const int price = priced->GetMetaCurrencyCost(state.Level);
  if (!PlayerHolder::Instance().CurrencyHolder().TrySpend(std::string(GameConstants::CurrencyMeta), price)) {
    engine::LogWarning("Upgrade {}: {} Meta needed, not bought", data.name, price);
    return false;
  }
  state.Level = SaturatingAdd(state.Level, 1);
  PlayerState& player = Facade::State().PlayerState;
  player.BuyStaticUpgradeCount = SaturatingAdd(player.BuyStaticUpgradeCount, 1);
  // Sent after the raise, so the report is built from the levels that include this purchase.
  ProxyAnalytics::MetaUpgrade(LobbyLevels());
  // The items tab's totals follow OnStaticUpgrade.
  OnStaticUpgrade.Invoke();
  // Bought with lasting currency: a game killed before the next autosave must keep it.
  SaveManager::SaveNow();
  return true;
}

// A free upgrade skips only the price; it still needs a running battle and rebuilds the hero in
// the same way.
bool UpgradeManager::SessionUpgrade(const UpgradeData& data, bool isFree) {
  RunningBattle& battle = RunningBattle::Current();
  BattleSession* session = battle.Session();
  if (session == nullptr) {
    engine::LogWarning("Upgrade {}: no battle is running", data.name);
    return false;
  }
  UpgradeState& state = session->State().UpgradesState.GetOrCreateState(data.name);
  if (!isFree) {
    const int price = data.GetCoreCurrencyCost(state.Level);
    const int core = battle.CoreCurrency();
    // A negative price is refused because subtracting it below would add Core. With 50 held, a
    // price of 30 leaves 20.
    if (price < 0 || core < price) {
      engine::LogWarning("Upgrade {}: {} Core needed, {} held, not bought", data.name, price, core);
      return false;
    }
    battle.SetCoreCurrency(core - price);
  }
  state.Level = SaturatingAdd(state.Level, 1);
  // Needs the raised level, so it follows the increment. Without a hero it only logs, and the
  // purchase still stands.
  CalculateHeroStats();
  battle.AfterSessionUpgrade();
  OnSessionUpgrade.Invoke();
  return true;
}

// Takes no payment and does not test for an earlier unlock: a repeated call reports, fires the
// event and saves again.
void UpgradeManager::UnlockUpgrade(const UpgradeData& data) {
  Facade::State().StaticUpgradesState.GetOrCreateState(data.name).IsUnlocked = true;
  ProxyAnalytics::MetaUnlock(data.displayName);
  OnUnlockUpgrade.Invoke();
  SaveManager::SaveNow();
}

// Stops at the first match. Without a config the answer is false.
bool UpgradeManager::CanAnyUpgrade(bool isStatic) const {
  const std::shared_ptr<const UpgradesConfig> config = UpgradesConfig::Current();
  if (config == nullptr) return false;
  for (const UpgradeData& row : config->Upgrades.List())
    if (IsUpgradeUnlocked(row) && row.CanBuyUpgrade(isStatic)) return true;
  return false;
}

Stats UpgradeManager::BuildHeroStats(const std::vector<StatData>& perkStats) const {
  Stats stats;
  for (StatType type : ProxyStats::IterateStatTypes()) stats[type] = GetTotalValueIfUnlocked(type);
  stats.Add(perkStats);
  stats.Add(GetEquippedItemStats());
  // Multipliers come last so that they also scale what perks and items added. With 100 MaxHp from
  // upgrades, 20 from items and a multiplier of 0.5, the result is 120 × 1.5 = 180; applied before
  // the items it would be 170.
  ProxyStats::ApplyOwnMultipliers(stats);
  return stats;
}

void UpgradeManager::CalculateHeroStats() {
  RunningBattle& battle = RunningBattle::Current();
  Unit* hero = battle.Hero();
  if (hero == nullptr) {
    engine::LogError("CalculateHeroStats: there is no hero");
    return;
  }
  BattleSession* session = battle.Session();
  // Used when a hero exists without a session: the stats then come from upgrades and items alone.
  static const std::vector<StatData> kNoPerkStats;
  const Stats stats = BuildHeroStats(session != nullptr ? session->PerkStats : kNoPerkStats);

  // Both values are read before the new set replaces the old one, so the fraction is taken against
  // the old maximum: 60 of 120 becomes 75 of 150.
  const float oldMaxHp = hero->MaxHp();
  const float health = hero->HPTotal();
  hero->CurrentStats = stats;
  // Keep the health fraction across a change of MaxHp; from a MaxHp of 0 there is none.
  if (std::fabs(stats.MaxHp() - oldMaxHp) > std::numeric_limits<float>::denorm_min() && oldMaxHp != 0)
    hero->SetHPTotal(health / oldMaxHp * stats.MaxHp());
  hero->UpdateSpeedByStats();
  OnHeroStatsUpdated.Invoke();
}

float UpgradeManager::GetTotalValue(StatType type) const {
  const UpgradeData* row = Row(type);
  if (row == nullptr) return 0;
  // The two levels are added first and looked up once, so lobby 3 and battle 2 read the value at
  // level 5, not the sum of two values.
  return row->GetValue(SaturatingAdd(ProxyUpgrades::GetStaticIndex(*row), ProxyUpgrades::GetSessionIndex(*row)));
}

float UpgradeManager::GetTotalValueIfUnlocked(StatType type) const {
  const UpgradeData* row = Row(type);
  if (row == nullptr) return 0;
  // A locked row still counts when it is marked to ignore the lock.
  if (!IsUpgradeUnlocked(*row) && !row->IgnoreUnlockForUsing()) return 0;
  return GetTotalValue(type);
}

Stats UpgradeManager::GetEquippedItemStats() const {
  Stats stats;
  for (const Item& item : ItemStateManager::EquippedItems()) stats.Add(item.GetCurrentStats());
  return stats;
}

std::vector<const UpgradeData*> UpgradeManager::UnlockedRows(UpgradeGroup group) const {
  std::vector<const UpgradeData*> rows;
  for (StatType type : UpgradeGroupTypes(group))
    if (const UpgradeData* row = Row(type); row != nullptr && IsUpgradeUnlocked(*row)) rows.push_back(row);
  return rows;
}

StatUpgradeLevels UpgradeManager::LobbyLevels() const { return Levels(ProxyUpgrades::GetStaticIndex); }

StatUpgradeLevels UpgradeManager::BattleLevels() const { return Levels(ProxyUpgrades::GetSessionIndex); }

FreeUpgradeLevels UpgradeManager::FreeBattleLevels() const {
  auto level = [](StatType type) {
    const UpgradeData* row = Row(type);
    return row != nullptr ? ProxyUpgrades::GetSessionIndex(*row) : 0;
  };
  // The order must match the fields of FreeUpgradeLevels: attack, defense, economy.
  return {level(StatType::FreeAttackUpgradeChance), level(StatType::FreeDefenseUpgradeChance),
          level(StatType::FreeEconomyUpgradeChance)};
}

}  // namespace varnok
