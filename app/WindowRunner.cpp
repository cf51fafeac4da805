#include "app/WindowRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenFit.h"
#include "engine/render/WorldRenderer.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/sdl/SdlBrowser.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TtfFontMetrics.h"
#include "engine/sdl/X11Guard.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/text/FontMetrics.h"
#include "game/ui/lobby/LobbyServices.h"

namespace varnok::app {

namespace {

using namespace engine::sdl;

// How long a minimised window idles between two frames.
constexpr double kIdleSeconds = 4.0 / 60.0;
// The battlefield's ground, behind everything, and the bars beside the letterbox of the
// game's screen in a window of another shape.
constexpr engine::Color kGround{0.16f, 0.21f, 0.17f, 1};
constexpr engine::Color kBars{0.04f, 0.05f, 0.07f, 1};

void PrintNoDisplay(const std::string& why) {
  std::fprintf(stderr,
               "varnok: no display to open a window on (%s).\n"
               "Run the window under a virtual X server:\n"
               "  xvfb-run -a ./play\n"
               "or without a window:\n"
               "  varnok --headless --frames 3000\n",
               why.c_str());
}

// The lobby's links (only http(s) addresses come this far) open in the desktop's browser.
void OpenLinkInBrowser(const std::string& url) {
  std::string error;
  if (!OpenInBrowser(url, error)) engine::LogWarning("Could not open {} in a browser: {}", url, error);
}

// The front-end hooks point into this function's locals: they must not outlive it.
struct HookGuard {
  engine::Engine& engine;
  ~HookGuard() {
    engine.onInput = nullptr;
    engine.onDraw = nullptr;
    engine::SetFontMetrics(nullptr);
    LobbyServices::Current().OpenUrl = nullptr;
  }
};

}  // namespace

int RunWindow(GameApp& game, const WindowOptions& options) {
  // Declared first so that it still guards while the window is torn down.
  X11Guard x11;
  SdlWindow window;
  SdlWindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  switch (window.Open(windowOptions)) {
    case SdlWindow::OpenResult::Opened:
      break;
    case SdlWindow::OpenResult::NoDisplay:
      PrintNoDisplay(window.error());
      return 1;
    case SdlWindow::OpenResult::Failed:
      std::fprintf(stderr, "varnok: %s\n", window.error().c_str());
      return 1;
  }
  // A window killed from outside ends the process inside Xlib: the game saves first.
  x11.Install([&game] { game.SaveAndShutdown(); });
  SdlText text;
  if (!text.Open(window.renderer())) {
    std::fprintf(stderr, "varnok: %s\n", text.error().c_str());
    return 1;
  }

  engine::Engine& engine = game.engine();
  HookGuard guard{engine};
  LobbyServices::Current().OpenUrl = OpenLinkInBrowser;
  engine::SetFontMetrics(std::make_shared<TtfFontMetrics>(text));
  SdlRenderer renderer(window.renderer(), text);
  SdlInput input(window);
  engine::Camera::SetScreenSize(window.pixelSize());
  engine::LogInfo("Window open: {} renderer{}", window.software() ? "software" : "accelerated",
                  window.vsync() ? " with vsync" : "");

  if (!options.screenshotPath.empty() && options.maxFrames <= 0)
    std::fprintf(stderr, "varnok: --screenshot saves the last of --frames frames; without --frames it is ignored\n");

  bool open = true;
  int frames = 0;
  bool screenshotDue = false;
  bool screenshotFailed = false;
  engine::DrawList world;
  engine::DrawList ui;
  engine::DrawList gizmos;
  engine::DrawList gui;
  bool showGizmos = false;  // the debug overlays, toggled with F3

  engine.onInput = [&] { open = input.Poll(engine) && open; };
  engine.onDraw = [&] {
    const engine::Vector2 pixels = window.pixelSize();
    renderer.Clear(kBars);
    renderer.Fill(engine::ScreenFit::Letterbox(pixels), kGround);

    world.Clear();
    engine::BuildWorldDrawList(engine.scene(), world);
    ScreenMapping onGround;
    if (ScreenMapping::World(pixels, onGround)) renderer.Draw(world, onGround);
    if (engine::Input::GetKeyDown(engine::KeyCode::F3)) showGizmos = !showGizmos;
    if (showGizmos && ScreenMapping::World(pixels, onGround)) {
      gizmos.Clear();
      engine::BuildGizmoDrawList(engine.scene(), gizmos);
      renderer.Draw(gizmos, onGround);
    }

    ui.Clear();
    engine::BuildUIDrawList(engine.scene(), ui);
    renderer.Draw(ui, ScreenMapping::Canvas(pixels));

    // The immediate-mode GUI is laid out in window pixels, y running up from the bottom.
    gui.Clear();
    engine::BuildGuiDrawList(engine.scene(), pixels, gui);
    ScreenMapping windowPixels;
    windowPixels.origin = {0, pixels.y};
    windowPixels.yAxis = {0, -1};
    renderer.Draw(gui, windowPixels);

    if (screenshotDue && !window.SaveScreenshot(options.screenshotPath)) {
      std::fprintf(stderr, "varnok: no screenshot: %s\n", window.error().c_str());
      screenshotFailed = true;
    }
    SDL_RenderPresent(window.renderer());
  };

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; };
  double deadline = now();
  while (open && !engine.quitRequested() && !X11Guard::DisplayFailed()) {
    ++frames;
    const bool last = options.maxFrames > 0 && frames >= options.maxFrames;
    screenshotDue = last && !options.screenshotPath.empty();
    PressDue(engine, options.presses, frames);
    game.Frame();
    if (last) break;

    // The game's target frame rate sets the slot of a frame; vsync paces presenting where
    // the driver honours it, elsewhere (Xvfb, the software renderer) the loop sleeps until
    // the slot is over. Without a target it runs as fast as presenting allows. A minimised
    // window idles.
    const int target = engine::Application::targetFrameRate();
    const double slot = input.minimised() ? kIdleSeconds : target > 0 ? 1.0 / target : 0.0;
    deadline += slot;
    const double rest = deadline - now();
    if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000 + 0.5));
    else if (rest < -std::max(slot, 1.0 / 60)) deadline = now();  // a stall: do not rush to catch up
  }

  if (X11Guard::DisplayFailed()) {
    // The window was taken away (destroyed by another client): not the player's own quit,
    // so the progress is written whatever the autosave's pacing.
    const bool saved = game.SaveAndShutdown();
    std::fprintf(stderr, "varnok: the window was destroyed from outside; %s\n",
                 saved ? "the progress is saved" : "the progress could not be saved (see the log)");
    // Not torn down: that would only send the server more requests for a window that is
    // gone, and SDL puts Xlib's default handler back first, which ends the process with a
    // page of X errors. Everything worth keeping is written.
    std::exit(1);
  }
  game.Shutdown();
  if (options.maxFrames > 0) fmt::print("Ran {} frames in the window.\n", frames);
  if (!options.screenshotPath.empty() && options.maxFrames > 0 && frames < options.maxFrames)
    std::fprintf(stderr, "varnok: the window closed before frame %d: no screenshot\n", options.maxFrames);
  return screenshotFailed ? 1 : 0;
}

}  // namespace varnok::app
