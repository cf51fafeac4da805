#pragma once
// The map the saved game uses wherever it keys records by a string id: entries keep the order
// in which they were first added, so the written document lists them in that order and a
// round trip gives back the same document. References to values stay valid while other
// entries are added or removed, because callers hold a record (an upgrade, a currency
// amount) while adding the next one.
#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace varnok {

template <class V>
class SaveMap {
 public:
  using Entry = std::pair<const std::string, V>;
  using iterator = typename std::list<Entry>::iterator;
  using const_iterator = typename std::list<Entry>::const_iterator;

  SaveMap() = default;
  SaveMap(const SaveMap& other) : entries_(other.entries_) { Reindex(); }
  // Through a copy: the entries' keys are const, so a list cannot assign them in place.
  SaveMap& operator=(const SaveMap& other) {
    if (this != &other) *this = SaveMap(other);
    return *this;
  }
  // A moved list keeps its nodes, so the moved index still points at them.
  SaveMap(SaveMap&&) noexcept = default;
  SaveMap& operator=(SaveMap&&) noexcept = default;

  // The value under `key`, added with V's default at the end when missing.
  V& operator[](const std::string& key) {
    if (V* found = Find(key)) return *found;
    return Append(key, V{});
  }

  V* Find(std::string_view key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  const V* Find(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  bool ContainsKey(std::string_view key) const { return index_.find(key) != index_.end(); }

  // Replaces the value of an existing key in place (its position stays), else appends.
  V& Set(const std::string& key, V value) {
    if (V* found = Find(key)) {
      *found = std::move(value);
      return *found;
    }
    return Append(key, std::move(value));
  }

  bool Remove(std::string_view key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(it->second);
    index_.erase(it);
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // Equal when both hold the same pairs in the same order: order is part of what is saved.
  bool operator==(const SaveMap& other) const { return entries_ == other.entries_; }

 private:
  V& Append(const std::string& key, V value) {
    entries_.emplace_back(key, std::move(value));
    const auto last = std::prev(entries_.end());
    index_.emplace(last->first, last);
    return last->second;
  }
  void Reindex() {
    index_.clear();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  std::list<Entry> entries_;
  // Keyed by views of the keys stored in the list nodes, which never move.
  std::unordered_map<std::string_view, iterator> index_;
};

}  // namespace varnok
