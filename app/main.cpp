// The varnok executable: the desktop game in a window, or the headless runner.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <limits>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#ifdef VARNOK_HAS_WINDOW
#include "app/WindowRunner.h"
#endif
#include "engine/core/Clock.h"
#include "engine/log/Log.h"
#include "game/GameApp.h"

// Parses the options, boots the game once and hands it to one runner, whose result becomes the
// exit code. A bad command line or a failed boot ends with 2 before any frame runs.
int main(int argc, char** argv) {
  CLI::App cli{"Varnok: a tower-defence game"};
  bool headless = false;
  varnok::app::HeadlessOptions run;
  uint32_t seed = 0;
  std::string dataDir;
  std::string assetsDir = VARNOK_ASSETS_DIR;
  cli.add_flag("--headless", headless, "Run without a window on a fake clock");
  // The option is kept because run.frames alone cannot tell a typed 600 from the default 600.
  auto* framesOption = cli.add_option("--frames", run.frames, "Frames to run (headless: 600 by default; window: until closed)")
                           ->check(varnok::app::WholeNumber(0, std::numeric_limits<int>::max()));
  std::string screenshot;
  cli.add_option("--screenshot", screenshot, "Window: save the last of --frames frames as a BMP (or .ppm)");
#ifdef VARNOK_HAS_WINDOW
  varnok::app::WindowOptions window;
  const CLI::Validator pixels = varnok::app::WholeNumber(1, std::numeric_limits<int>::max());
  cli.add_option("--width", window.width, "Window: width in pixels (540 by default)")->check(pixels);
  cli.add_option("--height", window.height, "Window: height in pixels (960 by default)")->check(pixels);
#endif
  cli.add_option("--dt", run.dt, "Seconds per headless frame")->check(varnok::app::PositiveNumber("seconds"));
  // The upper bound is the largest uint32_t, so an accepted seed fits the variable; negative
  // numbers are refused.
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random generator")
                         ->check(varnok::app::WholeNumber(0, std::numeric_limits<uint32_t>::max()));
  cli.add_option("--data-dir", dataDir, "Where saved progress lives (default: the user's data directory)");
  cli.add_option("--assets", assetsDir, "The configuration asset folder")->check(CLI::ExistingDirectory);
  std::string scene = "scenes/main";
  cli.add_option("--scene", scene, "The scene asset to open: scenes/main (the game, by default) or scenes/road (the road mode)");
  std::vector<std::string> presses;
  cli.add_option("--press", presses,
                 "Tap a UI node by its path (Main/Canvas/UIHolder/LobbyUI/Tabs/Shop), one frame after the tap "
                 "before it, or at frame N with PATH@N; repeatable");
  if (const std::optional<int> exitCode = varnok::app::ParseCommandLine(cli, argc, argv)) return *exitCode;

  varnok::GameOptions options;
  options.assetsDir = assetsDir;
  options.dataDir = dataDir;
  options.seed = seed;
  // The count separates an explicit "--seed 0" from no seed at all, as both leave seed at 0.
  options.seedGiven = seedOption->count() > 0;
  options.mainScene = scene;
  // Set before Boot, which takes the options. A window run leaves the clock as GameOptions has it.
  if (headless) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    options.clock = std::make_shared<engine::FakeClock>();
  }

  varnok::GameApp game;
  if (!game.Boot(options)) {
    // Only invalid assets get the heading about assets; other failures print just their own
    // report.
    if (game.bootFailure() == varnok::GameApp::BootFailure::Assets)
      std::fprintf(stderr, "Varnok cannot start: the game's assets are invalid.\n%s\n", game.errorReport().c_str());
    else
      std::fprintf(stderr, "Varnok cannot start. %s", game.errorReport().c_str());
    return 2;
  }
  // Both runners take the same parsed list, so a script of taps uses the same frame numbers in
  // either.
  run.presses = varnok::app::ParsePresses(presses);
  if (headless) return varnok::app::RunHeadless(game, run);

#ifdef VARNOK_HAS_WINDOW
  // Copied only when given: otherwise the headless default would close the window after 600
  // frames. Without it maxFrames stays 0, which means until closed, and so does "--frames 0";
  // headless, 0 runs no frame.
  if (framesOption->count() > 0) window.maxFrames = run.frames;
  window.screenshotPath = screenshot;
  window.presses = run.presses;
  return varnok::app::RunWindow(game, window);
#else
  (void)framesOption;
  std::fprintf(stderr, "This build has no window (configured with VARNOK_WINDOW=OFF); run with --headless.\n");
  // The game has already booted here, so it is shut down before the process ends.
  game.Shutdown();
  return 1;
#endif
}
