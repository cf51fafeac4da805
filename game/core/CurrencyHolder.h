#pragma once
// A wallet: currency amounts by id over a saved CurrenciesState, each kept between 0 and
// the currency's cap, with change listeners per id that run only when an amount really
// changes. The player's lasting wallet lives in PlayerHolder; a battle keeps its own.
//
// Purchases go through TrySpend, which checks the whole price and takes it in one step,
// so no purchase can drive an amount below zero or be granted for less than its price.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"
#include "game/core/AdvDictionary.h"
#include "game/core/CurrencyItemsData.h"
#include "game/core/GameState.h"

namespace varnok {

class CurrencyHolder {
 public:
  // The cap of a currency whose configured max is below 1.
  static constexpr double kNoCap = 2147483647.0;

  // Over a new empty state.
  CurrencyHolder();
  // Over a state shared with its owner (a battle record).
  explicit CurrencyHolder(std::shared_ptr<CurrenciesState> state);
  // Over a state that outlives the wallet (the live saved game's player record).
  explicit CurrencyHolder(CurrenciesState& state);
  // Over a new state holding the counts, equal ids summed; no caps applied, no listeners.
  explicit CurrencyHolder(const CurrencyItemsData& items);

  CurrencyHolder(const CurrencyHolder&) = delete;
  CurrencyHolder& operator=(const CurrencyHolder&) = delete;
  CurrencyHolder(CurrencyHolder&&) noexcept = default;
  CurrencyHolder& operator=(CurrencyHolder&&) noexcept = default;

  CurrenciesState& State() { return *state_; }
  const CurrenciesState& State() const { return *state_; }

  // The amount; an id not yet present is added with 0 first.
  double GetValue(const std::string& id);

  // The new amount is clamp(current + value, 0, cap); listeners run when it changed.
  // A non-finite value is refused (logged) and changes nothing.
  void Add(const std::string& id, double value);
  void Add(const CurrencyItemsData& items);
  void Add(CurrencyHolder& holder);
  // Removing more than is held leaves 0; purchases use TrySpend instead.
  void Remove(const std::string& id, double value) { Add(id, -value); }
  void Remove(const CurrencyItemsData& items);

  bool HasEnough(const std::string& id, double needValue);
  // Every entry's count is at most the amount of its id (true for an empty list).
  bool HasEnough(const CurrencyItemsData& items);

  // Takes `price` of `id` when the wallet holds it all; false, and nothing taken, when it
  // does not or when the price is negative or not a number.
  bool TrySpend(const std::string& id, double price);
  // The same for a whole price: repeated ids are summed before the check, and either
  // every entry is taken or none is.
  bool TrySpend(const CurrencyItemsData& price);

  // The currency's configured max when at least 1, else kNoCap; read once and cached.
  double GetMaxValue(const std::string& id);

  // Runs `onChange` after every change of `type`'s amount until the token is dropped.
  [[nodiscard]] engine::Subscription AddListener(const std::string& type, std::function<void()> onChange);
  void RemoveListener(engine::Subscription& subscription) { subscription.Unsubscribe(); }

  // A new wallet over a new state with every amount × `mod`: no caps, no listeners.
  CurrencyHolder Copy(float mod) const;

  // Forgets every id, without running listeners.
  void Clear() { state_->CurrencyDictionary.Clear(); }
  bool IsEmpty() const { return state_->CurrencyDictionary.Empty(); }

  // "[Core, 5] [Meta, 12] ": each pair in the state's order, followed by a blank.
  std::string ToString() const;

 private:
  std::shared_ptr<CurrenciesState> state_;
  AdvDictionary<std::string, std::shared_ptr<engine::Event<>>> onChange_;
  std::unordered_map<std::string, double> maxValues_;
};

}  // namespace varnok
