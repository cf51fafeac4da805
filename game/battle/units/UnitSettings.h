#pragma once
// The battle-wide look of hits and deaths: damage number colours, the hit flash, and the
// effects spawned when a unit is hit, dies and has its body hidden. A battle controller
// copies them from the game settings when the game is booted; tests set their own, and
// without either these defaults apply (no effects).
#include "engine/math/Color.h"
#include "engine/templates/Template.h"

namespace varnok {

class GameSettings;

struct UnitSettings {
  engine::Color colorDamage = engine::Color(1, 1, 1, 1);
  engine::Color colorDamageToPlayer = engine::Color(1, 0, 0, 1);
  engine::Color colorDamageCrit = engine::Color(1, 0.85f, 0, 1);

  engine::TemplateRef unitHitFX;             // spawned as a child of a unit that is hit
  float unitHitFlashTime = 0;                // seconds of the flash and scale pulse
  engine::Color unitHitFlashColorFrom = engine::Color(0, 0, 0, 0);
  engine::Color unitHitFlashColorTo = engine::Color(0, 0, 0, 0);
  float unitHitScale = 1.1f;

  engine::TemplateRef unitDeathFX;           // spawned as a child of the dying unit
  float unitDeathFXDelay = 1;                // seconds before the body is hidden
  engine::TemplateRef unitDeathHideBodyFX;   // spawned where the body was hidden
  float unitDeathHideDelay = 1;              // seconds after that before the object goes

  // The same values of the game's root settings asset.
  static UnitSettings From(const GameSettings& settings);
};

}  // namespace varnok
