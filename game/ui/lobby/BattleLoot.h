#pragma once
// The loot of the battle that just ended as its end popups read and show it: the battle's
// session (kept by the game-flow manager until the next battle), its collected Meta, the
// loot text and the loot counter that runs up to a new amount on real time.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace varnok {

class BattleSession;
struct BattleSessionState;

namespace BattleLoot {

// Null before the first battle.
BattleSession* Session();
BattleSessionState* State();
// The battle's collected Meta, fractions kept; 0 without a battle.
double Meta();
// The number followed by the Meta glyph of the text sprite set.
std::string Text(int value);
// Writes Text(v) for v running from `from` to `to` over `seconds` of real time.
engine::Routine CountCrt(engine::Ref<engine::Text> label, int from, int to, float seconds);
void Show(const engine::Ref<engine::Text>& label, int value);
// The loot row of an end popup: shown for any Meta above 0, even a fraction that the text,
// in whole units, reads as 0.
void ShowRow(const engine::Ref<engine::GameObject>& row, const engine::Ref<engine::Text>& label, double meta);

}  // namespace BattleLoot
}  // namespace varnok
