#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

// The part of a window of that many pixels that the game fills: all of it from 9:20 to 9:16, and its middle otherwise.
Rect Letterboxed(Vec2 window);

// A window with a current OpenGL ES 3.0 context. Making one throws, with a message fit for the player, when there is no
// display or no such context.
class Window {
 public:
  // At 9:16, sized to the display.
  static Window Portrait(const std::string& title);
  // Only the context, which needs no display.
  static Window Offscreen();

  // In pixels from the window's bottom left.
  Rect View() const;
  // From the coordinates of a mouse event to pixels from the view's bottom left.
  Vec2 ToView(Vec2 mouse) const;
  void Present() const;
  // The whole window, letterbox included.
  Vec2 PixelSize() const;

 private:
  Window(const std::string& title, glm::ivec2 size, std::uint32_t flags);

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
  std::unique_ptr<void, void (*)(void*)> m_Context;
};

}  // namespace engine
