#pragma once
// Another client of the X display, doing to the game's window what a window manager, xkill
// or `xdotool windowkill` does from outside. Without Xlib at build time it never connects.
#include <sys/types.h>

namespace varnok::test {

class OtherXClient {
 public:
  // Connects to $DISPLAY.
  OtherXClient();
  ~OtherXClient();
  OtherXClient(const OtherXClient&) = delete;
  OtherXClient& operator=(const OtherXClient&) = delete;

  bool connected() const { return display_ != nullptr; }

  // The top-level window that process `pid` shows (by its _NET_WM_PID); 0 while it has none.
  unsigned long WindowOf(pid_t pid);
  // Destroys the window, as `xdotool windowclose` does: its owner's next request fails.
  void Destroy(unsigned long window);
  // Cuts the window's owner off the display, as xkill does: its connection breaks.
  void Kill(unsigned long window);
  // Moves the keyboard focus to the window, or away from every window.
  void Focus(unsigned long window);
  void FocusNothing();

 private:
  void* display_ = nullptr;
  void* previousHandler_ = nullptr;  // the error handler before this client's
};

}  // namespace varnok::test
