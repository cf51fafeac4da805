#pragma once
// The stored form of the saved game: one JSON object per record, one member per field with
// the field's name, in the record's member order. Ticks and other 64-bit values are written
// as exact integers; a NaN or infinite number is written as 0 (and logged), so the document
// always reads back.
//
// Reading is forgiving, because the document may come from another version of the game: it
// fills only the members the document holds, ignores members it does not know, reads null
// for a record that must exist as that record's defaults, and keeps the default (with a
// warning naming the member) wherever a value has the wrong type.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/GameState.h"

namespace varnok {

using SaveJson = nlohmann::ordered_json;

SaveJson WriteGameState(const GameState& state);
// Fills `state` from the members `json` holds. `json` must be an object. Returns how many
// values were left out (of the wrong type, or null list entries): what the player had there
// is then only in the document.
int ReadGameState(const SaveJson& json, GameState& state);

// The document as text. Never throws: a string that is not UTF-8 is written with
// replacement characters (and logged) instead of losing the whole save.
std::string SerializeGameState(const GameState& state);

// A new tree filled from `text`; null when the text is not a JSON object or nests deeper
// than any save does, with the reason in `error` when given. `ignored`, when given, gets
// the count ReadGameState returns.
std::unique_ptr<GameState> ParseGameState(std::string_view text, std::string* error = nullptr,
                                          int* ignored = nullptr);

}  // namespace varnok
