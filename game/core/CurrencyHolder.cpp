/*
 * Holds currency amounts in a state that may be shared with other code, and changes single amounts
 * through Add(id, value), which clamps, stores and then notifies. Spending, removing and merging
 * wallets end in that method, while the constructor from counts, Copy and Clear write the state
 * directly and so skip caps and listeners. Caps come from CurrencyConfig when an id first needs
 * one and stay cached in the wallet, so the configuration has to be set before the first Add.
 */
#include "game/core/CurrencyHolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/CurrencyConfig.h"

namespace varnok {

CurrencyHolder::CurrencyHolder() : state_(std::make_shared<CurrenciesState>()) {}

CurrencyHolder::CurrencyHolder(std::shared_ptr<CurrenciesState> state)
    : state_(state != nullptr ? std::move(state) : std::make_shared<CurrenciesState>()) {}

// Aliasing an empty shared_ptr gives a pointer without ownership, so destroying the wallet never
// deletes the caller's state.
CurrencyHolder::CurrencyHolder(CurrenciesState& state)
    : state_(std::shared_ptr<CurrenciesState>(std::shared_ptr<CurrenciesState>(), &state)) {}

CurrencyHolder::CurrencyHolder(const CurrencyItemsData& items) : CurrencyHolder() {
  for (const CurrencyItemData& entry : items.values) state_->CurrencyDictionary[entry.id] += entry.count;
}

double CurrencyHolder::GetValue(const std::string& id) { return state_->CurrencyDictionary[id]; }

void CurrencyHolder::Add(const std::string& id, double value) {
  // A stored NaN would turn every later sum for this id into NaN, and an infinite value would jump
  // straight to the cap.
  if (!std::isfinite(value)) {
    engine::LogError("CurrencyHolder: refused to add {} to {}", value, id);
    return;
  }
  double& amount = state_->CurrencyDictionary[id];
  const double old = amount;
  // With a cap of 100, 90 + 25 stores 100 and 10 - 25 stores 0.
  const double updated = std::clamp(old + value, 0.0, GetMaxValue(id));
  // Stored before the listeners run, so they read the new amount.
  amount = updated;
  if (updated == old) return;
  if (const auto* event = onChange_.Find(id); event != nullptr && *event != nullptr) {
    // Held by a copy: a listener may add a listener for this id, or drop the last one.
    std::shared_ptr<engine::Event<>> keep = *event;
    keep->Invoke();
  }
}

void CurrencyHolder::Add(const CurrencyItemsData& items) {
  for (const CurrencyItemData& entry : items.values) Add(entry.id, entry.count);
}

void CurrencyHolder::Add(CurrencyHolder& holder) {
  if (&holder == this) {
    // Adding a wallet to itself doubles it; walk a snapshot, the map is being written.
    std::vector<std::pair<std::string, double>> pairs(holder.State().CurrencyDictionary.begin(),
                                                      holder.State().CurrencyDictionary.end());
    for (const auto& [id, amount] : pairs) Add(id, amount);
    return;
  }
  for (const auto& [id, amount] : holder.State().CurrencyDictionary) Add(id, amount);
}

void CurrencyHolder::Remove(const CurrencyItemsData& items) {
  // Widening before negating keeps the lowest int from overflowing.
  for (const CurrencyItemData& entry : items.values) Add(entry.id, -static_cast<double>(entry.count));
}

// Asking about an id the state lacks stores it with 0, because GetValue inserts it.
bool CurrencyHolder::HasEnough(const std::string& id, double needValue) { return needValue <= GetValue(id); }

bool CurrencyHolder::HasEnough(const CurrencyItemsData& items) {
  for (const CurrencyItemData& entry : items.values)
    if (!HasEnough(entry.id, entry.count)) return false;
  return true;
}

bool CurrencyHolder::TrySpend(const std::string& id, double price) {
  // The negated comparison also catches NaN. A negative price has to stop here, since subtracting
  // it below would pay the wallet.
  if (!(price >= 0) || !std::isfinite(price)) return false;
  if (!HasEnough(id, price)) return false;
  Add(id, -price);
  return true;
}

bool CurrencyHolder::TrySpend(const CurrencyItemsData& price) {
  // Entries are summed per id first: with 10 Core held, a price of 5 Core and 7 Core passes entry
  // by entry but fails as 12. The totals are doubles, so adding counts cannot overflow int.
  std::vector<std::pair<std::string, double>> totals;
  for (const CurrencyItemData& entry : price.values) {
    if (entry.count < 0) return false;
    auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == entry.id; });
    if (it == totals.end()) totals.emplace_back(entry.id, entry.count);
    else it->second += entry.count;
  }
  // Every total is checked before the first one is taken, so a shortfall in the last id leaves the
  // earlier ones untouched.
  for (const auto& [id, total] : totals)
    if (!HasEnough(id, total)) return false;
  for (const auto& [id, total] : totals) Add(id, -total);
  return true;
}

double CurrencyHolder::GetMaxValue(const std::string& id) {
  if (auto it = maxValues_.find(id); it != maxValues_.end()) return it->second;
  const CurrencyItemConfig* config = CurrencyConfig::Find(id);
  if (config == nullptr) engine::LogError("Not found currency config. Id = {}", id);
  const double cap = config != nullptr && config->max >= 1 ? static_cast<double>(config->max) : kNoCap;
  // The fallback cap is cached too, so an unknown id is logged once per wallet, and a
  // configuration set later does not change a cap already read.
  maxValues_.emplace(id, cap);
  return cap;
}

engine::Subscription CurrencyHolder::AddListener(const std::string& type, std::function<void()> onChange) {
  std::shared_ptr<engine::Event<>>* event = onChange_.Find(type);
  if (event == nullptr) {
    // The event is made on the first subscription for an id; later listeners join the same one.
    onChange_.Set(type, std::make_shared<engine::Event<>>());
    event = onChange_.Find(type);
  }
  return (*event)->Subscribe(std::move(onChange));
}

CurrencyHolder CurrencyHolder::Copy(float mod) const {
  CurrencyHolder copy;
  for (const auto& [id, amount] : state_->CurrencyDictionary) copy.state_->CurrencyDictionary[id] = amount * mod;
  return copy;
}

std::string CurrencyHolder::ToString() const {
  std::string text;
  for (const auto& [id, amount] : state_->CurrencyDictionary) text += fmt::format("[{}, {}] ", id, amount);
  return text;
}

}  // namespace varnok
