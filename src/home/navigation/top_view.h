#pragma once

namespace velmora {

/// The tabs of the home screen, from the left.
enum class TopView { SHOP, CHALLENGE, HOME, COLLECTION, LEADERBOARD };
inline constexpr int kTabCount = 5;

/// What the analytics call the same pages.
enum class NavigationPageName { IAPShop, CaffeineChallenge, Home, Collection, League };

}  // namespace velmora
