/*
 * Builds a one-line message by appending in a fixed order: file, pointer, expected, found.
 */
#include "engine/assets/AssetError.h"

namespace engine {

std::string AssetError::ToString() const {
  std::string text = file;
  if (!pointer.empty()) text += ": " + pointer;
  text += ": expected " + expected;
  if (!found.empty()) text += ", found " + found;
  return text;
}

}  // namespace engine
