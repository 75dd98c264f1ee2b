/*
 * Opens the store that the configuration assigns to a named place in the game: the small coin
 * store, the small lives store or the full one. The name is looked up in a table that is copied on
 * the first call and kept from then on.
 */
#include "economy/store/store_location.h"

#include "config/registry/so_manager.h"
#include "economy/mini_stores/mini_coin_store_controller.h"
#include "economy/mini_stores/mini_lives_store_controller.h"
#include "economy/store/store_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
StoreLocations& StoreLocations::Get() { return SOManager::instance->Data<StoreLocations>(); }

void StoreLocation::ShowStore(std::string_view name) {
  using StoreType = StoreLocationData::StoreType;
  // Read once, when a store is first asked for.
  static const auto storeLocationList = StoreLocations::Get().rows;
  const auto found = std::ranges::find(storeLocationList, name, &StoreLocationData::name);
  // A name without a row falls back to the full store, so a new place works before it is
  // configured.
  switch (found == storeLocationList.end() ? StoreType::fullStore : StoreType(found->type)) {
    case StoreType::miniCoinsStore: return MiniCoinStoreController::Open();
    case StoreType::miniLivesStore: return ScreenManager::Add<MiniLivesStoreController>({.showAnimation = ""});
    case StoreType::fullStore:
      return ScreenManager::Add<StoreController>({.showAnimation = "LeftShow", .hideAnimation = "LeftHide"},
                                                 [](StoreController& store) { store.Init(true); });
  }
}

}  // namespace velmora
