#pragma once
// The keys the game knows, independent of any window system; front ends translate their
// own key codes into these.
#include <cstdint>
#include <string_view>

namespace engine {

enum class KeyCode : uint16_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Plus, Minus, Equals, Comma, Period, Slash, Backslash, Semicolon, Quote, BackQuote,
  LeftBracket, RightBracket,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod, KeypadEnter,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Count,  // not a key: the number of codes
};

inline constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::Count);

// "A", "Alpha1", "KeypadPlus", ...; "None" for codes out of range.
std::string_view KeyCodeName(KeyCode key);
// The code with that name, or KeyCode::None.
KeyCode KeyCodeFromName(std::string_view name);

}  // namespace engine
