#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/registry/checked_table.h"

namespace velmora {

/// Which store an entry point opens, by its name.
struct StoreLocationData {
  enum class StoreType { miniCoinsStore, miniLivesStore, fullStore };

  std::string name;
  /// A StoreType, or another number, which opens nothing.
  int type = int(StoreType::fullStore);

  STORED_FIELDS(name, type)
  FIELD_LIMITS({"type", Limits::AnyInt()})
};

/// The remote list "store_location", checked at each refresh: one that cannot be read is refused by its key, and the
/// list before it stands.
struct StoreLocations {
  /// Five entry points ship.
  static constexpr int kMostRows = 20;

  std::vector<StoreLocationData> rows;

  static StoreLocations& Get();
  void UpdateFromJson(std::string_view text) { rows = ParseJson<std::vector<StoreLocationData>>(text); }
  static TableDeclaration Declaration() { return DeclareRows<StoreLocationData>(kMostRows); }
};

// Which store an entry point leads to, by the remote list "store_location".
class StoreLocation {
 public:
  // "Revive", "OutOfLives", "BuyBoosterInGame", "BuyCoffeeFrame" or "SettingsBuyNoAds". One that is not listed opens
  // the full store.
  static void ShowStore(std::string_view name);
};

}  // namespace velmora
