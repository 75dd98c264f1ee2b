#pragma once

#include <string>
#include <string_view>

// The ids of the store's products that the code names. data/products.json lists them all.
namespace velmora::Products {

inline constexpr std::string_view kRemoveAds = "com.drovik.velmora.remove.ads";
inline constexpr std::string_view kStarterPack = "com.drovik.velmora.starter.pack3";
inline constexpr std::string_view kLivesPack = "com.drovik.velmora.live.pack";
inline constexpr std::string_view kThematicOffer = "com.drovik.velmora.thematic.offer";
inline constexpr std::string_view kSmallTicketPack = "com.drovik.velmora.daily.challenge.ticket.pack.small";
inline constexpr std::string_view kLargeTicketPack = "com.drovik.velmora.daily.challenge.ticket.pack.large";

// The whole id of "coins.1" or "fail.offer".
inline std::string Id(std::string_view shortId) { return "com.drovik.velmora." + std::string(shortId); }

}  // namespace velmora::Products
