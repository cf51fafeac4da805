/*
 * Keeps the logging header out of the Describe templates, which report misuse here.
 */
#include "engine/assets/TypeDescription.h"

#include "engine/log/Log.h"

namespace engine::detail {

void DescribeMisuse(const std::string& type, std::string_view message) {
  LogError("type description {}: {}", type, message);
}

}  // namespace engine::detail
