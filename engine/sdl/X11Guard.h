#pragma once
// Xlib ends the process when the X server reports an error (another client destroyed the
// window: BadWindow, BadDrawable) and when the connection to the server breaks (xkill, the
// server gone), and SDL passes neither on. The guard turns both into something the game can
// act on: an error marks the display failed, and the main loop ends as on a close; a broken
// connection runs `onConnectionLost` before Xlib ends the process, the last chance to save.
// While installed, the process ignores SIGPIPE, so that a write to a cut connection fails
// and reaches Xlib's handler instead of ending the process first.
#include <functional>

namespace engine::sdl {

class X11Guard {
 public:
  X11Guard() = default;
  // Restores the handlers that were there before Install.
  ~X11Guard();
  X11Guard(const X11Guard&) = delete;
  X11Guard& operator=(const X11Guard&) = delete;

  // Call once SDL's video is up. Does nothing when SDL does not drive an X11 display.
  void Install(std::function<void()> onConnectionLost);

  // True once the X server reported an error: the window is gone or can no longer be drawn.
  static bool DisplayFailed();
};

}  // namespace engine::sdl
