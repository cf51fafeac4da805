#pragma once
// Names the object template a single-instance or factory-made class is built from. A
// class opts in by declaring
//   static constexpr TemplateAttribute kTemplate{"ui/cog"};
// and an empty name means the class's own name.
#include <string>
#include <string_view>
#include <typeinfo>

namespace varnok {

struct TemplateAttribute {
  std::string_view name;
  constexpr std::string_view Name() const { return name; }
};

template <class T>
concept HasTemplateAttribute = requires {
  { T::kTemplate.Name() } -> std::convertible_to<std::string_view>;
};

// "varnok::UICog": the C++ name of a type, for object names and log lines.
std::string FullTypeName(const std::type_info& type);
// "UICog": the same without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace varnok
