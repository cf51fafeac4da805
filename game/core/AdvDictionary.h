#pragma once
// A dictionary that yields the default value for a missing key, keeps its pairs in the
// order they were first written, and announces every write. Configuration stores it as
// two parallel lists, {"_keys": [...], "_values": [...]}, so any key type that reads from
// JSON can be a key.
//
// Lookups walk the pairs: the dictionaries in use hold a handful of keys (damage sources,
// currencies, stat types), where a linear search beats hashing and needs no hash for keys
// such as handles.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/assets/FieldCodec.h"

namespace varnok {

template <class K, class V>
class AdvDictionary {
 public:
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = typename std::vector<value_type>::iterator;

  // The stored value, or V's default (0, false, none) for a missing key; adds nothing.
  const V& operator[](const K& key) const {
    const V* value = Find(key);
    return value != nullptr ? *value : Default();
  }
  const V& Get(const K& key) const { return (*this)[key]; }

  // Replaces the value of an existing key, else appends the pair; then calls OnChange.
  void Set(const K& key, V value) {
    if (V* existing = Find(key)) *existing = std::move(value);
    else pairs_.emplace_back(key, std::move(value));
    if (onChange_) onChange_();
  }

  // The stored value for in-place edits that are not announced; null when missing.
  V* Find(const K& key) {
    for (auto& pair : pairs_)
      if (pair.first == key) return &pair.second;
    return nullptr;
  }
  const V* Find(const K& key) const { return const_cast<AdvDictionary*>(this)->Find(key); }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

  // Empties the dictionary without calling OnChange.
  void Clear() { pairs_.clear(); }
  size_t Count() const { return pairs_.size(); }
  bool Empty() const { return pairs_.empty(); }

  const_iterator begin() const { return pairs_.begin(); }
  const_iterator end() const { return pairs_.end(); }
  iterator begin() { return pairs_.begin(); }
  iterator end() { return pairs_.end(); }

  const std::function<void()>& OnChange() const { return onChange_; }
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

  // The serialised form: keys and values in enumeration order.
  void OnBeforeSerialize(std::vector<K>& keys, std::vector<V>& values) const {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : pairs_) {
      keys.push_back(key);
      values.push_back(value);
    }
  }
  // Restores min(keys, values) pairs; a key met again replaces the earlier value.
  void OnAfterDeserialize(const std::vector<K>& keys, const std::vector<V>& values) {
    pairs_.clear();
    const size_t count = keys.size() < values.size() ? keys.size() : values.size();
    for (size_t i = 0; i < count; ++i) {
      if (V* existing = Find(keys[i])) *existing = values[i];
      else pairs_.emplace_back(keys[i], values[i]);
    }
  }

  bool operator==(const AdvDictionary& o) const { return pairs_ == o.pairs_; }

 private:
  static const V& Default() {
    static const V value{};
    return value;
  }

  std::vector<value_type> pairs_;
  std::function<void()> onChange_;
};

}  // namespace varnok

namespace engine {

template <class K, class V>
struct FieldCodec<varnok::AdvDictionary<K, V>> {
  static bool Read(const Json& json, varnok::AdvDictionary<K, V>& out, ReadContext& ctx) {
    if (!json.is_object()) {
      ctx.Error(Expected(), DescribeJson(json));
      return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (it.key() != "_keys" && it.key() != "_values" && it.key().rfind('$', 0) != 0) {
        ctx.ErrorAt("/" + it.key(), "no member but _keys and _values", "a member");
        return false;
      }
    }
    std::vector<K> keys;
    std::vector<V> values;
    bool ok = true;
    if (auto k = json.find("_keys"); k != json.end()) {
      PointerScope at(ctx, "_keys");
      ok = FieldCodec<std::vector<K>>::Read(*k, keys, ctx) && ok;
    }
    if (auto v = json.find("_values"); v != json.end()) {
      PointerScope at(ctx, "_values");
      ok = FieldCodec<std::vector<V>>::Read(*v, values, ctx) && ok;
    }
    if (!ok) return false;
    // Written from a dictionary, the keys are distinct; a repeat is a hand-editing mistake.
    for (size_t i = 0; i < keys.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (keys[j] == keys[i]) {
          ctx.ErrorAt("/_keys/" + std::to_string(i), "each key once", "a repeated key");
          ok = false;
        }
    if (ok) out.OnAfterDeserialize(keys, values);
    return ok;
  }
  static Json Write(const varnok::AdvDictionary<K, V>& value, WriteContext& ctx) {
    std::vector<K> keys;
    std::vector<V> values;
    value.OnBeforeSerialize(keys, values);
    Json out = Json::object();
    out["_keys"] = FieldCodec<std::vector<K>>::Write(keys, ctx);
    out["_values"] = FieldCodec<std::vector<V>>::Write(values, ctx);
    return out;
  }
  static std::string Expected() { return "an object {\"_keys\": [...], \"_values\": [...]}"; }
};

}  // namespace engine
