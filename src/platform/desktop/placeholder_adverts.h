#pragma once

#include "core/prelude.h"

// The adverts of the desktop, which has no advert network. The game's time stands still behind the two that fill the
// view, as it would on a phone.
namespace velmora::PlaceholderAdverts {

inline constexpr float kBannerHeight = 100;

/// Answers whether it was watched to its end.
void ShowVideo(std::function<void(bool)> onClosed);
void ShowInterstitial(Callback onClosed);
/// It stays, across scenes, until it is destroyed.
Node& MakeBanner();

}  // namespace velmora::PlaceholderAdverts
