#pragma once
// A typed message hub: listeners register per message type and Send reaches those
// registered when it starts, in registration order. Listeners are plain functions so a
// second registration of the same one can be recognised and ignored.
#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace varnok {

class Messenger {
 public:
  template <class T>
  using Callback = void (*)(const T&);

  template <class T>
  static void AddListener(Callback<T> callback) {
    auto& list = Handlers()[std::type_index(typeid(T))];
    const auto erased = reinterpret_cast<void (*)()>(callback);
    if (std::find(list.begin(), list.end(), erased) == list.end()) list.push_back(erased);
  }

  template <class T>
  static void RemoveListener(Callback<T> callback) {
    auto it = Handlers().find(std::type_index(typeid(T)));
    if (it == Handlers().end()) return;
    std::erase(it->second, reinterpret_cast<void (*)()>(callback));
  }

  template <class T>
  static void Send(const T& message) {
    auto it = Handlers().find(std::type_index(typeid(T)));
    if (it == Handlers().end()) return;
    const std::vector<void (*)()> snapshot = it->second;
    for (auto erased : snapshot) reinterpret_cast<Callback<T>>(erased)(message);
  }

 private:
  static std::unordered_map<std::type_index, std::vector<void (*)()>>& Handlers() {
    static std::unordered_map<std::type_index, std::vector<void (*)()>> handlers;
    return handlers;
  }
};

}  // namespace varnok
