/*
 * Plays the part of a player at another program's window: it finds the window by the process that
 * owns it, then sends pointer and key events through the XTest extension. FindWindow has to
 * succeed before Click, whose point is relative to the window found. Key needs no window, as the
 * server delivers it to whatever has the keyboard focus.
 */
#include "x_input.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace velmora::bench {

// The window stays 0 until FindWindow matches one, and FindWindow takes 0 to mean that it still
// has to search.
struct XInput::Connection {
  Display* display = nullptr;
  ::Window window = 0;
};

namespace {

// The process that owns a window, by its _NET_WM_PID, or 0.
pid_t OwnerOf(Display* display, ::Window window) {
  // True asks only for an atom that exists already. If no client has ever named the property, the
  // answer is 0 and no window can carry it.
  const Atom property = XInternAtom(display, "_NET_WM_PID", True);
  if (property == 0) return 0;
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t owner = 0;
  // A property of another type comes back without items, so the count rejects it too.
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
          Success &&
      data && items == 1 && format == 32) {
    // Xlib returns items of format 32 as longs, even where a long has 64 bits, hence the cast.
    owner = pid_t(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return owner;
}

}  // namespace

XInput::XInput(const std::string& display) : m_Connection(std::make_unique<Connection>()) {
  m_Connection->display = XOpenDisplay(display.c_str());
  if (!m_Connection->display) throw std::runtime_error("cannot open the display " + display);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(m_Connection->display, &event, &error, &major, &minor)) {
    throw std::runtime_error("the display " + display + " has no test extension");
  }
}

XInput::~XInput() { XCloseDisplay(m_Connection->display); }

bool XInput::FindWindow(pid_t process) {
  Display* display = m_Connection->display;
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  // Only the direct children of the root are looked at, which is where a window sits when no
  // window manager has reparented it.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
  // A window kept from an earlier call ends the loop before it starts, so repeated calls stay with
  // the same window.
  for (unsigned int i = 0; i < count && !m_Connection->window; ++i) {
    XWindowAttributes attributes{};
    if (OwnerOf(display, children[i]) == process && XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable) {
      m_Connection->window = children[i];
    }
  }
  if (children) XFree(children);
  return m_Connection->window != 0;
}

void XInput::Click(int x, int y) {
  Display* display = m_Connection->display;
  int rootX = 0, rootY = 0;
  ::Window child = 0;
  // The motion event takes root coordinates: with the window's origin at (100, 50), the point (20,
  // 30) becomes (120, 80).
  XTranslateCoordinates(display, m_Connection->window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display, Button1, False, CurrentTime);
  // Xlib buffers requests, so without the flush the click could wait here until some later call.
  XFlush(display);
}

void XInput::Key(const std::string& name) {
  Display* display = m_Connection->display;
  // No modifier is pressed along with the key, so "A" sends the same key as "a". A keysym that no
  // key carries gives 0.
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
  if (code == 0) throw std::runtime_error("the display has no key " + name);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

}  // namespace velmora::bench
