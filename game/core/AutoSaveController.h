#pragma once
// Decides when the saved game is written: a forced save every `autoSavePeriod` seconds of
// real time (it goes on while a popup holds the battle at time scale 0), and unforced saves
// when a scene has loaded, when the application loses focus, is paused or quits. An
// unforced save writes only when at least MinTimeBetweenSaves real seconds have passed since
// the last save, so a burst of focus changes does not flush the disk again and again.
//
// The time since the last save is one count for the whole engine, whichever instance (or
// SaveManager itself) saved; it starts at 0 when the engine starts, so nothing is written
// during the first seconds of a launch except by the periodic save.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace varnok {

class AutoSaveController : public engine::Component {
 public:
  static constexpr float MinTimeBetweenSaves = 10;

  // Seconds of real time between forced saves; the settings' AutoSavePeriod goes here, and
  // a period set while one is already being counted applies to that one.
  float autoSavePeriod = 300;

  static bool CanAutoSave();
  static double TimeSinceLastSave();
  // Starts the count again; SaveManager calls it after every write of the tree.
  static void MarkSaved();

  // A save attempt: forced always writes, unforced only when CanAutoSave. Nothing is written
  // while no tree is loaded (there is nothing newer than what is stored). True when written.
  static bool TrySave(bool force);

  // The engine has no scene-loaded notice: whoever finishes building a scene calls this.
  static void OnSceneLoaded();

  void OnEnable() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // autoSavePeriod, or the shortest period allowed when it is below that (warned once).
  float Period();
  engine::Routine PeriodicSave();

  bool warnedShortPeriod_ = false;
};

}  // namespace varnok
