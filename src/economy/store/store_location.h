#pragma once

#include <string_view>

namespace velmora {

// Which store an entry point leads to, by the remote list "store_location".
class StoreLocation {
 public:
  // "Revive", "OutOfLives", "BuyBoosterInGame", "BuyCoffeeFrame" or "SettingsBuyNoAds". One that is not listed opens
  // the full store.
  static void ShowStore(std::string_view name);
};

}  // namespace velmora
