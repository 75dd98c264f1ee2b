/*
 * Works out how a text is broken into lines and how far it must shrink to fit a box. SetText is
 * the way in: it looks in a cache keyed by what affects the result, and on a miss lays out a
 * TextBlock with SetWrapped or SetUnwrapped. Extents in a TextSetting are at the style's full
 * size, so FitText multiplies by the scale while MeasureText, which rules out shrinking, returns
 * them as they are.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/raster/cache_key.h"
#include "engine/render/raster/text_block.h"

namespace engine {
namespace {

constexpr size_t kMostCachedSettings = 4096;
constexpr float kShrinkStep = 0.95f;
// A box made from a measured width must hold its text despite rounding.
constexpr float kSlack = 0.05f;

float SmallestScale(const TextStyle& style) {
  return style.minSize > 0 && style.minSize < style.size ? style.minSize / style.size : 1;
}

TextSetting SetUnwrapped(TextBlock& block, const TextStyle& style, Vec2 box) {
  block.Break({});
  const Vec2 room = (box + kSlack) / glm::max(block.Extent(), Vec2(kSlack));
  // With an extent of 200 by 48 and a box of 100 by 48, the width decides and the scale is about
  // 0.5. Without a usable minSize both bounds are 1, so the text overflows.
  return {{}, std::clamp(std::min(room.x, room.y), SmallestScale(style), 1.0f), block.Extent()};
}

// Narrows a broken text for as long as it keeps its number of lines, so that no word is left alone on the last.
TextSetting Balanced(TextBlock& block, TextSetting setting) {
  constexpr int kHalvings = 5;
  const auto lines = block.LineCount();
  // Bisects between half the width and the full width: from 200 it tries 150, then goes narrower
  // if the line count held, wider if not.
  float tooNarrow = setting.extent.x / 2;
  for (int i = 0; i < kHalvings; ++i) {
    const TextBreaks breaks{(tooNarrow + setting.extent.x) / 2};
    block.Break(breaks);
    if (block.LineCount() == lines && block.Extent().x <= breaks.width) {
      setting = {breaks, setting.scale, block.Extent()};
    } else {
      tooNarrow = breaks.width;
    }
  }
  return setting;
}

// Shrinks sooner than it splits a word.
TextSetting SetWrapped(TextBlock& block, const TextStyle& style, Vec2 box) {
  const float smallest = SmallestScale(style);
  for (float scale = 1;; scale = std::max(scale * kShrinkStep, smallest)) {
    const bool last = scale <= smallest;
    // Widths are divided by the scale because the block stays at full size: a box of 100 at scale
    // 0.5 allows lines of 200.
    const TextBreaks breaks{(box.x + kSlack) / scale, last};
    block.Break(breaks);
    const Vec2 taken = block.Extent() * scale;
    if (last || (taken.x <= box.x + kSlack && taken.y <= box.y + kSlack)) {
      if (block.LineCount() <= 1) return {{}, scale, block.Extent()};
      return Balanced(block, {breaks, scale, block.Extent()});
    }
  }
}

}  // namespace

TextSetting SetText(std::string_view text, const TextStyle& style, Vec2 box) {
  static std::unordered_map<std::string, TextSetting> cache;
  const bool wraps = style.wrap && box.x > 0;
  const bool shrinks = SmallestScale(style) < 1;
  // Box sides that cannot change the result become 0, so such calls share one entry.
  const Vec2 relevantBox{wraps || shrinks ? box.x : 0, shrinks ? box.y : 0};
  std::string key = CacheKey(text, style.size, style.minSize, style.outline, style.weight, style.lineSpacing, wraps,
                             style.markup, relevantBox);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;

  if (cache.size() >= kMostCachedSettings) cache.clear();
  TextBlock block(text, style);
  return cache[std::move(key)] = wraps ? SetWrapped(block, style, box) : SetUnwrapped(block, style, box);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  TextStyle fullSize = style;
  fullSize.minSize = 0;
  return SetText(text, fullSize, {maxWidth, 0}).extent;
}

TextFit FitText(std::string_view text, const TextStyle& style, Vec2 box) {
  const TextSetting setting = SetText(text, style, box);
  return {style.size * setting.scale, setting.extent * setting.scale};
}

}  // namespace engine
