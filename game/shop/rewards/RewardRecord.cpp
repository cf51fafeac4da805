/*
 * Turns reward records into concrete amounts, grants and display text. Unpacking works on a
 * running table of totals seeded from the player's wallet; Draw raises it with every unit, so
 * later draws see earlier ones while the wallet itself stays untouched. ApplyReward is the step
 * that changes balances, and it picks the saved items, the wallet or the running battle from the
 * record's type and whether a level is loaded.
 */
#include "game/shop/rewards/RewardRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/ui/text/NumberFormat.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/items/Item.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemStateManager.h"

namespace varnok {

namespace {

const std::string kCore(GameConstants::CurrencyCore);

// Clamping first keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128 and
// prints as 80.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

std::string HexRGB(engine::Color color) {
  return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

// Amounts by id: the player's wallet as it stands, plus what the caller adds.
using Totals = std::unordered_map<std::string, double>;

Totals WalletTotals() {
  Totals totals;
  for (const auto& [id, amount] : PlayerHolder::Instance().CurrencyHolder().State().CurrencyDictionary)
    totals[id] += amount;
  return totals;
}

// An id without a configuration, or with a cap of zero or less, counts as uncapped, and an id
// missing from the totals counts as 0. The comparison is strict: with a cap of 5, a total of 4
// still allows one more unit and a total of 5 does not.
bool BelowCap(const Totals& totals, const std::string& id) {
  const CurrencyItemConfig* config = CurrencyConfig::Find(id);
  if (config == nullptr || config->max <= 0) return true;
  const auto it = totals.find(id);
  return (it == totals.end() ? 0.0 : it->second) < config->max;
}

// The draws of one record against `totals`, which they raise as they go.
std::vector<TRewardData> Draw(const TRewardData& reward, Totals& totals, int count) {
  std::vector<TRewardData> drawn;
  if (count <= 0) return drawn;
  const CurrencyItemConfig* config = RewardCurrencyInfo(reward);
  if (config == nullptr) return drawn;
  // A fixed currency never consults the cap: it unpacks into itself in one step, however
  // large the amount.
  if (dynamic_cast<const CurrencyItemConfigRandom*>(config) == nullptr) {
    // The total is raised here too, so that a random currency unpacked later in the same list sees
    // this amount when its candidates are checked against their caps.
    totals[config->id] += count;
    drawn.emplace_back(RewardType::Currency, count, config->id, "");
    return drawn;
  }
  const auto belowCap = [&totals](const std::string& id) { return BelowCap(totals, id); };
  // Each pass draws a single unit and raises the totals before the next, so a currency can reach
  // its cap midway and drop out of the remaining draws. Three draws giving A, B, A return two
  // records: A with count 2, then B with count 1.
  for (int i = 0; i < count; ++i) {
    const std::string id = config->GetValue(belowCap);
    // An empty id means no candidate was left. The pass adds nothing, so the counts returned can
    // sum to less than `count`.
    if (id.empty()) continue;
    totals[id] += 1;
    auto it = std::find_if(drawn.begin(), drawn.end(), [&id](const TRewardData& r) { return r.data1 == id; });
    if (it == drawn.end()) drawn.emplace_back(RewardType::Currency, 1, id, "");
    else ++it->count;
  }
  return drawn;
}

}  // namespace

TRewardData RewardFromCurrency(const CurrencyItemData& amount) {
  return TRewardData{RewardType::Currency, amount.count, amount.id, ""};
}

TRewardData operator*(const TRewardData& reward, int factor) {
  TRewardData scaled = reward.Copy();
  // The copy is scaled, not the argument, and the product saturates instead of overflowing the int
  // count.
  scaled.count = SaturatingMultiply(reward.count, factor);
  return scaled;
}

const CurrencyItemConfig* RewardCurrencyInfo(const TRewardData& reward) {
  const CurrencyItemConfig* config = CurrencyConfig::Find(reward.data1);
  if (config == nullptr) engine::LogError("Not found currency config. Id = {}", reward.data1);
  return config;
}

std::shared_ptr<const ItemInfo> RewardItemInfo(const TRewardData& reward) {
  const std::shared_ptr<const ItemContent> content = ItemContent::Current();
  if (!content || !content->ItemsConfig) return nullptr;
  return content->ItemsConfig->Find(reward.data1);
}

engine::Color RewardItemColor(const TRewardData& reward) {
  // A temporary item state is built just to look up the rarity's colour; nothing here adds it to
  // the saved items. The record's `data1` serves as the item's kind and `data2` as its rarity.
  auto transient = std::make_shared<ItemState>();
  transient->Guid = reward.data1;
  transient->Rarity = reward.data2;
  const std::optional<Item> item = Item::Create(transient);
  return item ? item->RarityData().Color : engine::Color::white();
}

std::vector<TRewardData> UnpackRandomCurrency(const TRewardData& reward, const std::vector<TRewardData>& earlier,
                                              int count) {
  // The totals are rebuilt from the wallet on each call, so amounts already unpacked but not yet
  // granted have to come in through `earlier`. Item records in it are skipped because they have no
  // currency total.
  Totals totals = WalletTotals();
  for (const TRewardData& before : earlier)
    if (before.type == RewardType::Currency) totals[before.data1] += before.count;
  return Draw(reward, totals, count);
}

std::vector<TRewardData> UnpackRandomCurrency(const std::vector<TRewardData>& rewards) {
  std::vector<TRewardData> result;
  for (const TRewardData& reward : rewards) {
    if (reward.type != RewardType::Currency) {
      result.push_back(reward.Copy());
      continue;
    }
    // Passing `result` as the earlier records makes the caps hold across the list. With a wallet
    // of 8, a cap of 10 and a first record that drew 2, the second record is no longer offered
    // that currency.
    const std::vector<TRewardData> drawn = UnpackRandomCurrency(reward, result, reward.count);
    result.insert(result.end(), drawn.begin(), drawn.end());
  }
  return result;
}

void ApplyReward(const TRewardData& reward) {
  if (reward.type == RewardType::Item) {
    const std::shared_ptr<const ItemInfo> info = RewardItemInfo(reward);
    if (!info) {
      engine::LogError("ApplyReward: no item definition {}", reward.data1);
      return;
    }
    // The record's rarity only colours its icon: a granted item starts at its kind's rarity.
    ItemStateManager::CreateAndAddToSave(*info);
    return;
  }
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->Level) {
    PlayerHolder::Instance().CurrencyHolder().Add(reward.data1, reward.count);
    return;
  }
  // The check stands before both additions below, so a refused record leaves the battle's balance
  // and the session wallet as they were.
  if (!reward.CanGrantInBattle())
    throw std::logic_error(fmt::format("granting {} while a level is loaded is not implemented", reward.data1));
  // The same count goes to two places, the battle's spendable balance and the session wallet;
  // changing just one of them would make the two disagree about this reward.
  gm->SetCoreCurrency(SaturatingAdd(gm->CoreCurrency(), reward.count));
  gm->SessionWallet().Add(kCore, reward.count);
}

std::string RewardText(const TRewardData& reward) {
  if (reward.type == RewardType::Currency) {
    const CurrencyItemConfig* config = RewardCurrencyInfo(reward);
    // Without a configuration the text still shows the count, with sprite 0 in place of the
    // currency's own.
    return engine::FormatComposite("<sprite index={0}>{1}", config ? config->spriteIndex : 0, reward.count);
  }
  const std::shared_ptr<const ItemInfo> info = RewardItemInfo(reward);
  if (!info) {
    engine::LogError("RewardText: no item definition {}", reward.data1);
    return "";
  }
  return "<color=#" + HexRGB(RewardItemColor(reward)) + ">" + info->Title + "</color>";
}

}  // namespace varnok
