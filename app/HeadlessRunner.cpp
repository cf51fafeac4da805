/*
 * Steps the game by a fixed dt, tapping what is due before each step, until the frames run out or
 * a quit is requested.
 */
#include "app/HeadlessRunner.h"

#include <fmt/format.h>

namespace varnok::app {

int RunHeadless(GameApp& game, const HeadlessOptions& options) {
  for (int i = 0; i < options.frames && !game.engine().quitRequested(); ++i) {
    PressDue(game.engine(), options.presses, i + 1);
    game.Step(options.dt);
  }
  game.Shutdown();
  fmt::print("Ran {} frames of {:.4f} s headless.\n", game.engine().time().frameCount, options.dt);
  return 0;
}

}  // namespace varnok::app
