#pragma once

#include "core/prelude.h"

// The view measured against a 640 x 1136 phone, which is how advert banners are sized.
namespace velmora::ScreenUtils {

inline constexpr float kStandardScreenRatio = 9.f / 16;

// 1 when the view is matched by its height, 0 when by its width.
inline float GetCanvasScalerMatch() { return Display::Aspect() >= kStandardScreenRatio ? 1 : 0; }
inline float GetLogicScreenHeight() { return GetCanvasScalerMatch() == 1 ? 1136 : 640 / Display::Aspect(); }

}  // namespace velmora::ScreenUtils
