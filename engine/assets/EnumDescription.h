#pragma once
// Names for the values of an enum, so configuration writes "Linear" rather than a number
// that silently changes meaning when the enum is reordered. Describe once:
//   DescribeEnum<Ease>("Ease", {{"Linear", Ease::Linear}, {"InOut", Ease::InOut}});
// Describing again replaces the names.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
class EnumDescription {
 public:
  static EnumDescription& Get() {
    static EnumDescription description;
    return description;
  }

  const std::string& Name() const { return name_; }
  bool Described() const { return !values_.empty(); }

  const E* Find(std::string_view name) const {
    for (const auto& [n, v] : values_)
      if (n == name) return &v;
    return nullptr;
  }
  const std::string* NameOf(E value) const {
    for (const auto& [n, v] : values_)
      if (v == value) return &n;
    return nullptr;
  }
  // "Linear, InOut"
  std::string Names() const {
    std::string text;
    for (const auto& [n, v] : values_) text += (text.empty() ? "" : ", ") + n;
    return text;
  }

  void Set(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> values) {
    name_ = name;
    values_.clear();
    for (const auto& [n, v] : values) values_.emplace_back(std::string(n), v);
  }

 private:
  std::string name_;
  std::vector<std::pair<std::string, E>> values_;
};

template <class E>
void DescribeEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> values) {
  static_assert(std::is_enum_v<E>, "DescribeEnum names the values of an enum");
  EnumDescription<E>::Get().Set(name, values);
}

}  // namespace engine
