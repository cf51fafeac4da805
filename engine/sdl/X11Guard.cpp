#include "engine/sdl/X11Guard.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <utility>

#include "engine/log/Log.h"

// Last: Xlib's macros (None, Bool, Status...) must not reach the engine's headers.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define VARNOK_HAS_XLIB 1
#endif

namespace engine::sdl {

#if VARNOK_HAS_XLIB

namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);

std::atomic<bool> gDisplayFailed{false};
std::atomic<bool> gConnectionLost{false};
std::function<void()> gOnConnectionLost;
bool gInstalled = false;
SetErrorHandler gSetErrorHandler = nullptr;
SetIOErrorHandler gSetIOErrorHandler = nullptr;
XErrorHandler gPreviousErrorHandler = nullptr;
XIOErrorHandler gPreviousIOErrorHandler = nullptr;
void (*gPreviousPipeHandler)(int) = SIG_DFL;

// Xlib's default would print the error and end the process; the main loop ends instead,
// saving as on a close. Later errors of the same dying window are not news.
int OnError(Display*, XErrorEvent* event) {
  if (!gDisplayFailed.exchange(true))
    LogError("X error {} on request {}.{}: the window is gone or broken; the game saves and ends",
             int(event->error_code), int(event->request_code), int(event->minor_code));
  return 0;
}

// Xlib ends the process once this returns, whatever it does: all that can be done is done
// here, once, even if saving touches the display again and lands here a second time.
int OnIOError(Display*) {
  if (!gConnectionLost.exchange(true)) {
    gDisplayFailed = true;
    LogError("The connection to the X display is lost; saving before the game ends");
    if (gOnConnectionLost) gOnConnectionLost();
  }
  return 0;
}

}  // namespace

void X11Guard::Install(std::function<void()> onConnectionLost) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (gInstalled || driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  // SDL brings Xlib in itself; the handler setters come from the copy already loaded rather
  // than from a link of our own. The handle stays open: the handlers live as long as Xlib.
  void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  gSetErrorHandler = reinterpret_cast<SetErrorHandler>(::dlsym(xlib, "XSetErrorHandler"));
  gSetIOErrorHandler = reinterpret_cast<SetIOErrorHandler>(::dlsym(xlib, "XSetIOErrorHandler"));
  if (gSetErrorHandler == nullptr || gSetIOErrorHandler == nullptr) return;
  gOnConnectionLost = std::move(onConnectionLost);
  gPreviousErrorHandler = gSetErrorHandler(OnError);
  gPreviousIOErrorHandler = gSetIOErrorHandler(OnIOError);
  // A connection cut by the server fails the next write with SIGPIPE, which would end the
  // process there and then, before Xlib reaches the handler above. Ignored, the write fails
  // with EPIPE instead and Xlib calls the handler, so the game still saves.
  if (auto previous = std::signal(SIGPIPE, SIG_IGN); previous != SIG_ERR) gPreviousPipeHandler = previous;
  gInstalled = true;
}

X11Guard::~X11Guard() {
  if (!gInstalled) return;
  gSetErrorHandler(gPreviousErrorHandler);
  gSetIOErrorHandler(gPreviousIOErrorHandler);
  std::signal(SIGPIPE, gPreviousPipeHandler);
  gOnConnectionLost = nullptr;
  gInstalled = false;
}

bool X11Guard::DisplayFailed() { return gDisplayFailed; }

#else  // no X11 to guard against

X11Guard::~X11Guard() = default;
void X11Guard::Install(std::function<void()>) {}
bool X11Guard::DisplayFailed() { return false; }

#endif

}  // namespace engine::sdl
