/*
 * Translates key codes to names and back through one table whose positions are the codes' numbers.
 */
#include "engine/input/KeyCode.h"

#include <iterator>

namespace engine {

namespace {

// Must stay in the order of the enum: "A" sits at 1 because None is 0. The size check below
// catches a missing or extra name, but not two that are swapped.
constexpr std::string_view kNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Plus", "Minus", "Equals", "Comma", "Period", "Slash", "Backslash", "Semicolon", "Quote", "BackQuote",
    "LeftBracket", "RightBracket",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadPlus", "KeypadMinus", "KeypadMultiply", "KeypadDivide", "KeypadPeriod", "KeypadEnter",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};
static_assert(std::size(kNames) == kKeyCodeCount, "one name per key code");

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const size_t i = static_cast<size_t>(key);
  // Count itself is out of range too, so it reads as "None".
  return i < std::size(kNames) ? kNames[i] : kNames[0];
}

KeyCode KeyCodeFromName(std::string_view name) {
  // Skips entry 0, since "None" and an unknown name both give KeyCode::None. The match is exact,
  // including case.
  for (size_t i = 1; i < std::size(kNames); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

}  // namespace engine
