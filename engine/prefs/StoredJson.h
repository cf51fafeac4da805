#pragma once
// Reading JSON that was stored on disk, where anything may have been written by hand, by
// another version of the game or by a broken disk. Every later use of a parsed value
// (copying it, writing it, reporting it) walks it recursively, and an indented write grows
// with the square of its depth, so a document nested deeper than any real save is refused
// while it is parsed, before such a value exists.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How many arrays and objects may enclose each other. The saved game nests about six deep;
// the rest is headroom for layouts to come.
inline constexpr int kMaxStoredJsonDepth = 256;

// The value `text` holds; nothing, with the reason in `error` when given, when the text is
// not JSON or nests deeper than kMaxStoredJsonDepth. Never throws.
std::optional<nlohmann::ordered_json> ParseStoredJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
