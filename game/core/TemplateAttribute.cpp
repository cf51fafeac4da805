/*
 * Turns a std::type_info into a readable C++ name with the ABI demangler; the short form is cut
 * from the full one.
 */
#include "game/core/TemplateAttribute.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace varnok {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its buffer with malloc, hence std::free; when it fails, the raw
  // type.name() is returned.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Template arguments may hold "::" too; only the part before them names the class.
  const size_t angle = name.find('<');
  // For "a::B<c::D>" the search starts at 4, finds 1 and leaves "B<c::D>".
  const size_t colons = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace varnok
