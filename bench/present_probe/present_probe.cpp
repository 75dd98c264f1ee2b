// Loaded into the game by the bench (LD_PRELOAD): writes a line to the file named by VELMORA_PRESENT_LOG for every turn
// of the game's frame loop, which ends its taking of events, and for every frame that the window presents, with its
// time on the machine's clock in microseconds: "TIME F PROCESSOR" for a turn, with the processor time that the loop's
// thread has spent in microseconds, and "TIME P BLACK" for a picture, BLACK 1 when it was all black. A window that
// draws only what changes presents fewer pictures than it turns frames. It also moves the game's calendar clock by
// VELMORA_CLOCK_SHIFT microseconds, so that the game plays on the bench's day whatever the machine's date. It is no
// part of the game.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using SwapWindow = void (*)(SDL_Window*);
using PollEvent = int (*)(SDL_Event*);
using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
using GetInteger = void (*)(GLenum, GLint*);
using BindFramebuffer = void (*)(GLenum, GLuint);
using GetTime = int (*)(clockid_t, timespec*);

// Below this in every channel, a sample reads as black.
constexpr int kBlack = 12;
constexpr int kSamplesAcross = 5;

struct Probe {
  SwapWindow swap = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  PollEvent poll = reinterpret_cast<PollEvent>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  std::FILE* log = nullptr;
  ReadPixels readPixels = nullptr;
  GetInteger getInteger = nullptr;
  BindFramebuffer bindFramebuffer = nullptr;

  Probe() {
    if (const char* file = std::getenv("VELMORA_PRESENT_LOG")) log = std::fopen(file, "w");
  }

  void Resolve() {
    if (readPixels) return;
    readPixels = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    getInteger = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
    bindFramebuffer = reinterpret_cast<BindFramebuffer>(SDL_GL_GetProcAddress("glBindFramebuffer"));
  }

  // Samples a grid over the window's back buffer, which holds the frame about to be shown.
  bool IsBlack(SDL_Window* window) {
    Resolve();
    if (!readPixels || !getInteger || !bindFramebuffer) return false;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    GLint bound = 0;
    getInteger(GL_READ_FRAMEBUFFER_BINDING, &bound);
    bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    bool black = true;
    for (int row = 1; row <= kSamplesAcross && black; ++row) {
      for (int column = 1; column <= kSamplesAcross && black; ++column) {
        std::array<unsigned char, 4> pixel{};
        readPixels(width * column / (kSamplesAcross + 1), height * row / (kSamplesAcross + 1), 1, 1, GL_RGBA,
                   GL_UNSIGNED_BYTE, pixel.data());
        black = pixel[0] < kBlack && pixel[1] < kBlack && pixel[2] < kBlack;
      }
    }
    bindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(bound));
    return black;
  }
};

Probe& TheProbe() {
  static Probe probe;
  return probe;
}

struct Shift {
  GetTime getTime = reinterpret_cast<GetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
  long long microseconds = 0;

  Shift() {
    if (const char* shift = std::getenv("VELMORA_CLOCK_SHIFT")) microseconds = std::stoll(shift);
  }
};

Shift& TheShift() {
  static Shift shift;
  return shift;
}

// A clock as the machine reads it, never shifted, in microseconds.
long long Read(clockid_t clock) {
  timespec now{};
  TheShift().getTime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

long long Now() { return Read(CLOCK_REALTIME); }

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
  Probe& probe = TheProbe();
  if (probe.log) {
    const bool black = probe.IsBlack(window);
    std::fprintf(probe.log, "%lld P %d\n", Now(), black ? 1 : 0);
    std::fflush(probe.log);
  }
  probe.swap(window);
}

// The loop takes events until there are none left, once a frame.
extern "C" __attribute__((visibility("default"))) int SDL_PollEvent(SDL_Event* event) {
  Probe& probe = TheProbe();
  const int got = probe.poll(event);
  if (!got && event && probe.log) {
    std::fprintf(probe.log, "%lld F %lld\n", Now(), Read(CLOCK_THREAD_CPUTIME_ID));
    std::fflush(probe.log);
  }
  return got;
}

// The calendar's clocks, which the game's dates and its log read; the frame loop's own clock is another.
extern "C" __attribute__((visibility("default"))) int clock_gettime(clockid_t clock, timespec* time) {
  const Shift& shift = TheShift();
  const int result = shift.getTime(clock, time);
  if (result != 0 || shift.microseconds == 0 || (clock != CLOCK_REALTIME && clock != CLOCK_REALTIME_COARSE)) {
    return result;
  }
  constexpr long long kMicroseconds = 1'000'000, kNanoseconds = 1'000'000'000;
  long long nanoseconds = time->tv_nsec + shift.microseconds % kMicroseconds * 1000;
  time->tv_sec += static_cast<time_t>(shift.microseconds / kMicroseconds);
  if (nanoseconds < 0) {
    nanoseconds += kNanoseconds;
    --time->tv_sec;
  } else if (nanoseconds >= kNanoseconds) {
    nanoseconds -= kNanoseconds;
    ++time->tv_sec;
  }
  time->tv_nsec = static_cast<long>(nanoseconds);
  return result;
}
