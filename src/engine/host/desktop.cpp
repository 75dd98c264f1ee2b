#include "engine/host/desktop.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/frame.h"
#include "engine/host/display.h"
#include "engine/host/files.h"
#include "engine/host/input.h"
#include "engine/host/window.h"
#include "engine/motion/ambient.h"
#include "engine/render/raster/picture_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace engine::Desktop {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Holds the pace where the display does not. A little short of a sixtieth, so that it never fights a display that does.
constexpr std::chrono::microseconds kShortestFrame{16'000};
// Decorations that move on their own step this often: smooth enough for a slow pulse, drift or spin, and a screen where
// nothing else moves is drawn only that often.
constexpr float kAmbientRate = 20;
// After a stall the game goes on from where it was instead of jumping.
constexpr float kLongestStep = 0.1f;
constexpr int kPausedWaitMilliseconds = 200;
// A software GL compiles a program's variant on the first draw that needs it, which made the first level of a session
// start with one long frame. Once the first screen has had this long to settle, the frames that draw nothing ready
// them, a piece each.
constexpr std::chrono::milliseconds kWarmingDelay{2000};

class Loop {
 public:
  explicit Loop(const std::string& title) : m_Window(Window::Portrait(title)) {
    FitDisplay();
    Ambient::SetRate(kAmbientRate);
  }

  void Run() {
    m_LastFrame = Steady::now();
    while (TakeEvents() && !Frame::IsQuitRequested()) {
      if (Frame::IsPaused()) {
        SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        Desktop::whileMinimised();
        m_LastFrame = Steady::now();
      } else {
        RunFrame();
      }
    }
  }

 private:
  void FitDisplay() { Display::SetSize(m_Window.View().Size()); }

  void RunFrame() {
    const Steady::time_point now = Steady::now();
    FitDisplay();
    const int builds = Scenes::Builds();
    Frame::Step(std::min(Seconds(now - std::exchange(m_LastFrame, now)).count(), kLongestStep));
    // A frame that would look as the one on screen is not drawn: a still screen then costs the logic alone. Nor is the
    // frame that builds a scene, under the scene change's cover: the new scene's first drawing, which rasterises its
    // pictures, waits for the next frame, so that the building and the drawing do not add up to one long frame.
    const bool built = m_Presented && Scenes::Builds() != builds;
    const gl::Surface* frame = built                              ? nullptr
                               : std::exchange(m_MustDraw, false) ? &m_Renderer.Draw()
                                                                  : m_Renderer.DrawIfChanged();
    if (frame) {
      frame->CopyToWindow(m_Window.View().min, m_Window.PixelSize());
      m_Window.Present();
    } else if (m_Presented && !built && now - m_FirstPresented >= kWarmingDelay) {
      m_Renderer.Warm();
    }
    if (!std::exchange(m_Presented, true)) {
      m_FirstPresented = now;
      Log::Info("The first frame is on screen");
      Log::Flush();
    }
    std::this_thread::sleep_until(now + kShortestFrame);
  }

  // False when it is time to quit. SDL reports SIGINT and SIGTERM as it does a closed window.
  bool TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
          OnWindowEvent(event.window);
          // What the window showed may be lost, and the next frame draws it whole again.
          m_MustDraw = m_MustDraw || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
        case SDL_MOUSEMOTION: Input::QueueMove(m_Window.ToView({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEWHEEL: Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key); break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        default: break;
      }
    }
    return true;
  }

  void OnButton(const SDL_MouseButtonEvent& event) {
    // The right button, which no phone has, reads as a key for the developers' tools.
    if (event.button == SDL_BUTTON_RIGHT) return Input::QueueKey(Input::kRightButton, event.state == SDL_PRESSED);
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = m_Window.ToView({event.x, event.y});
    if (event.state == SDL_RELEASED) {
      Input::QueueRelease();
    } else if (Rect{{0, 0}, m_Window.View().Size()}.Contains(point)) {
      Input::QueuePress(point);
    }
  }

  static void OnKey(const SDL_KeyboardEvent& event) {
    // Only the keys that edit a text repeat: a held back key must not close one screen after another.
    const SDL_Keycode key = event.keysym.sym;
    const bool edits = key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
    if (event.repeat && !edits) return;
    Input::QueueKey(SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key), event.state == SDL_PRESSED);
  }

  static void OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: Frame::SetFocused(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: Frame::SetFocused(false); break;
      default: break;
    }
  }

  static void SetPaused(bool paused) {
    if (paused == Frame::IsPaused()) return;
    Audio::SetSuspended(paused);
    Frame::SetPaused(paused);
  }

  Window m_Window;
  Renderer m_Renderer;
  Steady::time_point m_LastFrame;
  bool m_Presented = false;
  Steady::time_point m_FirstPresented;
  bool m_MustDraw = true;
};

}  // namespace

int Run(std::string title, Callback boot) {
  int exitCode = EXIT_SUCCESS;
  bool booted = false;
  try {
    Loop loop(title);
    Audio::Open();
    // A window draws at the sizes of its display, which stay from one launch to the next.
    PictureSource::KeepRastersIn(Files::DataFolder() / "pictures");
    boot();
    booted = true;
    loop.Run();
  } catch (const std::exception& error) {
    Log::Error("{} cannot run. {}", title, error.what());
    exitCode = EXIT_FAILURE;
  }
  // The quit hooks save, so they run after a failure too.
  if (booted) Frame::Quit();
  Audio::Close();
  SDL_Quit();
  return exitCode;
}

namespace {

// Letters, not bytes: the continuation bytes of UTF-8 count for nothing.
size_t Letters(std::string_view text) {
  return size_t(std::ranges::count_if(text, [](unsigned char c) { return (c & 0xc0) != 0x80; }));
}

// Where to break a word that is longer than a line: after the last '/' that keeps the head within the line, else at
// the line's width, never inside a letter.
size_t HeadOf(std::string_view word, size_t columns) {
  size_t end = 0;
  for (size_t letters = 0; end < word.size() && letters < columns; ++letters) {
    do ++end;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xc0) == 0x80);
  }
  const size_t slash = word.substr(0, end).rfind('/');
  return slash != std::string_view::npos && slash > 0 ? slash + 1 : end;
}

}  // namespace

std::string WrappedForDialog(std::string_view message, size_t columns) {
  columns = std::max<size_t>(columns, 1);
  std::string wrapped;
  size_t start = 0;
  while (start <= message.size()) {
    const size_t end = std::min(message.find('\n', start), message.size());
    std::string_view paragraph = message.substr(start, end - start);
    if (start > 0) wrapped += '\n';
    size_t used = 0;
    while (!paragraph.empty()) {
      const size_t space = paragraph.find(' ');
      std::string_view word = paragraph.substr(0, space);
      paragraph = space == std::string_view::npos ? std::string_view() : paragraph.substr(space + 1);
      if (word.empty()) continue;
      if (used > 0 && used + 1 + Letters(word) <= columns) {
        wrapped += ' ';
        used += 1;
      } else if (used > 0) {
        wrapped += '\n';
        used = 0;
      }
      // Only a word that begins a line can be too long for it.
      while (Letters(word) > columns - used) {
        const size_t head = HeadOf(word, columns);
        wrapped.append(word.substr(0, head)).append(1, '\n');
        word.remove_prefix(head);
        used = 0;
      }
      wrapped += word;
      used += Letters(word);
    }
    start = end + 1;
  }
  return wrapped;
}

void ShowError(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrappedForDialog(message).c_str(), nullptr);
  SDL_Quit();
}

}  // namespace engine::Desktop
