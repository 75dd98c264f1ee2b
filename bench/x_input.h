#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace velmora::bench {

// A player's pointer and keys on an X display, sent from this process through the server's test extension: a program
// started for each click would add its own start to every figure.
class XInput {
 public:
  // `display` as in DISPLAY, e.g. ":91".
  explicit XInput(const std::string& display);
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;
  ~XInput();

  // Whether the program `process` has a window shown on the display yet; the first one found is used after this.
  bool FindWindow(pid_t process);
  // A left click at a point of that window, in pixels from its top left.
  void Click(int x, int y);
  // Presses and releases a key, by its X name ("Escape").
  void Key(const std::string& name);

 private:
  struct Connection;
  std::unique_ptr<Connection> m_Connection;
};

}  // namespace velmora::bench
