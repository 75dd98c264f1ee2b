#pragma once

#include <filesystem>

#include "engine/render/raster/bitmap.h"
#include "engine/render/render_stats.h"

// Drawing without a window. The first call makes a GL context; all throw when there is none to be had.
namespace engine {

/// Draws the current frame at the display's size.
Bitmap TakeScreenshot();
/// The same, written as a PNG.
void SaveScreenshot(const std::filesystem::path& file);

/// Draws the current frame as the window would, and waits until it is done: for measuring.
RenderStats DrawOffscreen();

}  // namespace engine
