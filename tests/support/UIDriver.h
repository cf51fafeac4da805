#pragma once
// The UI as a test's finger reaches it in the booted game: find a UI node by path, press it
// with a player's rules (and learn why a press could not happen), tap keys and move the
// pointer. Paths run from a root through child names, "Main/Canvas/UIHolder/DialogYN/...";
// a name also matches its "(Clone)" instance. Pointer positions are canvas units (origin
// bottom-left, 1080 x 1920).
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/support/GameDriver.h"

namespace varnok::test {

// A UI node (one with a rect transform) by path, switched off or not; null when none.
engine::GameObject* FindUI(GameDriver& driver, const std::string& path);

// Presses the node's button at the centre of its rect, at once. On failure the reason
// says why: "no UI node at <path>", "inactive", "not a button", "not interactable",
// "outside the screen", "not a hit target" or "covered by <path of what is on top>".
engine::PressResult Press(GameDriver& driver, const std::string& path);

// Down and up within one frame, which is then stepped.
void PressKey(GameDriver& driver, engine::KeyCode key, float dt = 1.0f / 60.0f);

// Queued like a window's pointer events and routed in the next frame, which is stepped.
void PointerDown(GameDriver& driver, engine::Vector2 canvasPoint, float dt = 1.0f / 60.0f);
void PointerMove(GameDriver& driver, engine::Vector2 canvasPoint, float dt = 1.0f / 60.0f);
void PointerUp(GameDriver& driver, engine::Vector2 canvasPoint, float dt = 1.0f / 60.0f);

}  // namespace varnok::test
