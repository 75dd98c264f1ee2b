/*
 * Draws frames through one renderer of its own, kept with an offscreen window, and hands them out
 * as a bitmap, a PNG or statistics.
 */
#include "engine/render/screenshot.h"

#include "engine/base/immortal.h"
#include "engine/host/files.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

struct Offscreen {
  // Declared before the renderer, which needs the GL context from its construction on.
  Window window = Window::Offscreen();
  Renderer renderer;
};

Renderer& OffscreenRenderer() { return Immortal<Offscreen>().renderer; }

}  // namespace

Bitmap TakeScreenshot() { return OffscreenRenderer().Draw(Renderer::Quality::Exact).Read(); }

void SaveScreenshot(const std::filesystem::path& file) { Files::Write(file, TakeScreenshot().ToPng()); }

RenderStats DrawOffscreen() {
  OffscreenRenderer().Draw();
  // GL may queue its commands, so a caller's clock would otherwise stop too early.
  glFinish();
  return OffscreenRenderer().Stats();
}

}  // namespace engine
