#include "engine/host/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float kNarrowest = 9.0f / 20;
constexpr float kWidest = 9.0f / 16;
// Of the display's height, which leaves room for the title bar.
constexpr float kHeightShare = 0.92f;
constexpr int kFallbackHeight = 960;
constexpr glm::ivec2 kSmallest{180, 320};

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

Rect Letterboxed(Vec2 window) {
  const Vec2 size = glm::max(glm::min(window, glm::round(Vec2(window.y * kWidest, window.x / kNarrowest))), Vec2(1));
  const Vec2 corner = glm::floor((window - size) / 2.0f);
  return {corner, corner + size};
}

Window Window::Portrait(const std::string& title) {
  // A tap on a window that lacks the focus is still a tap, and a game in a window leaves the desktop as it is.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Without a driver, GLX ends the process before we can say why.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  // SDL falls back on these, and the game would run where nobody sees it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") throw std::runtime_error("There is no display to open a window on");

  SDL_Rect display{.h = kFallbackHeight};
  SDL_GetDisplayUsableBounds(0, &display);
  const int unit = static_cast<int>(static_cast<float>(display.h) * kHeightShare) / 16;
  Window window(title, glm::max(glm::ivec2(9, 16) * unit, kSmallest), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window.m_Window.get(), kSmallest.x, kSmallest.y);
  SDL_GL_SetSwapInterval(1);
  return window;
}

Window Window::Offscreen() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Drawing without a display is not available");
  return {"", {1, 1}, SDL_WINDOW_HIDDEN};
}

Window::Window(const std::string& title, glm::ivec2 size, std::uint32_t flags)
    : m_Window(nullptr, SDL_DestroyWindow), m_Context(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  m_Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL));
  if (m_Window) m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
  if (!m_Context) Fail("The graphics driver does not offer OpenGL ES 3.0");
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(m_Window.get(), &size.x, &size.y);
  return size;
}

Rect Window::View() const { return Letterboxed(PixelSize()); }

Vec2 Window::ToView(Vec2 mouse) const {
  glm::ivec2 size;
  SDL_GetWindowSize(m_Window.get(), &size.x, &size.y);
  const Vec2 share = (mouse + 0.5f) / Vec2(size);
  return Vec2(share.x, 1 - share.y) * PixelSize() - View().min;
}

void Window::Present() const { SDL_GL_SwapWindow(m_Window.get()); }

}  // namespace engine
