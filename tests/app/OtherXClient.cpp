/*
 * Finds a process's top-level window on the X display and destroys it, cuts its owner off or moves
 * the focus, all over a connection separate from the game's. A caller checks connected() first,
 * polls WindowOf until it gives a nonzero id, then passes that id to the other calls. While a
 * connected object lives, its error handler is in force for the whole process, since Xlib keeps
 * just one.
 */
#include "tests/app/OtherXClient.h"

#if VARNOK_TEST_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace varnok::test {

#if VARNOK_TEST_X11

namespace {

Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

// Windows come and go while the test looks at them (a game closing, SDL's helper windows):
// a request about one that has just gone fails with BadWindow, which Xlib's default handler
// answers by ending the whole test process. Such a failure only means "not that window".
int IgnoreError(Display*, XErrorEvent*) { return 0; }

bool OwnedBy(Display* display, Window window, Atom pidAtom, pid_t pid) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool read = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                       &after, &data) == Success;
  // Xlib hands back 32-bit property items as an array of unsigned long, so on a 64-bit system a
  // pid of 4321 fills eight bytes, not four. A window without the property gives format 0 and
  // count 0 and fails here before the data is read.
  const bool owned = read && data != nullptr && format == 32 && count == 1 &&
                     static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
  if (data != nullptr) XFree(data);
  return owned;
}

}  // namespace

OtherXClient::OtherXClient() : display_(XOpenDisplay(nullptr)) {
  if (display_ != nullptr) previousHandler_ = reinterpret_cast<void*>(XSetErrorHandler(IgnoreError));
}

OtherXClient::~OtherXClient() {
  if (display_ == nullptr) return;
  // Errors arrive asynchronously: the sync brings in those still pending while IgnoreError is
  // installed, before the earlier handler returns.
  XSync(AsDisplay(display_), False);
  XSetErrorHandler(reinterpret_cast<XErrorHandler>(previousHandler_));
  XCloseDisplay(AsDisplay(display_));
}

unsigned long OtherXClient::WindowOf(pid_t pid) {
  Display* display = AsDisplay(display_);
  if (display == nullptr) return 0;
  // True means look up without creating: None tells that no client has ever named this property,
  // so no window can carry it.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i)
    if (OwnedBy(display, children[i], pidAtom, pid)) found = children[i];
  if (children != nullptr) XFree(children);
  return found;
}

void OtherXClient::Destroy(unsigned long window) {
  XDestroyWindow(AsDisplay(display_), window);
  // Xlib buffers requests; the sync sends this one and waits until the server has handled it, so
  // the caller can go straight on to wait for the game's end.
  XSync(AsDisplay(display_), False);
}

void OtherXClient::Kill(unsigned long window) {
  XKillClient(AsDisplay(display_), window);
  XSync(AsDisplay(display_), False);
}

void OtherXClient::Focus(unsigned long window) {
  XSetInputFocus(AsDisplay(display_), window, RevertToPointerRoot, CurrentTime);
  XSync(AsDisplay(display_), False);
}

void OtherXClient::FocusNothing() {
  XSetInputFocus(AsDisplay(display_), PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(AsDisplay(display_), False);
}

#else

// display_ keeps its null initialiser here, so connected() is false and the window tests skip
// themselves.
OtherXClient::OtherXClient() = default;
OtherXClient::~OtherXClient() = default;
unsigned long OtherXClient::WindowOf(pid_t) { return 0; }
void OtherXClient::Destroy(unsigned long) {}
void OtherXClient::Kill(unsigned long) {}
void OtherXClient::Focus(unsigned long) {}
void OtherXClient::FocusNothing() {}

#endif

}  // namespace varnok::test
