#pragma once
// What the stat upgrades and the item perks touch of the battle that is running: the hero,
// the battle's session and controller, the battle's spendable Core, and the level's
// reaction to a bought upgrade. The game-flow manager's battle unless a test installs its
// own; every answer is empty (null, 0) between battles.
#include <functional>
#include <memory>

#include "engine/core/Event.h"

#include "game/services/AnalyticsReadings.h"

namespace varnok {

class BattleController;
class BattleSession;
class Unit;

class RunningBattle {
 public:
  virtual ~RunningBattle() = default;

  // The installed battle, else the game-flow manager's.
  static RunningBattle& Current();
  // Installs `battle` (null restores the game-flow manager's).
  static void Install(std::shared_ptr<RunningBattle> battle);

  virtual Unit* Hero() const = 0;
  virtual BattleSession* Session() const = 0;
  virtual BattleController* Controller() const = 0;

  virtual int CoreCurrency() const = 0;
  virtual void SetCoreCurrency(int value) = 0;
  // Runs `onChange` after every change of the battle's Core; an empty subscription while
  // there is nothing to follow yet (no game-flow manager).
  virtual engine::Subscription SubscribeCoreCurrency(std::function<void()> onChange) = 0;

  // After a battle upgrade: the level's upgrade effect plays, and the range marker, the
  // spawn points and the camera follow the hero's new range.
  virtual void AfterSessionUpgrade() = 0;

  // For analytics.
  virtual ProgressReading Progress() const = 0;
  virtual float Timer() const = 0;
};

}  // namespace varnok
