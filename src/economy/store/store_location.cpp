#include "economy/store/store_location.h"

#include "config/remote/remote_manager.h"
#include "economy/mini_stores/mini_coin_store_controller.h"
#include "economy/mini_stores/mini_lives_store_controller.h"
#include "economy/store/store_controller.h"
#include "engine/base/json_binding.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

enum class StoreType { miniCoinsStore, miniLivesStore, fullStore };

struct StoreLocationData {
  std::string name;
  // A StoreType, or a number that opens nothing.
  int type = 0;

  STORED_FIELDS(name, type)
};

std::vector<StoreLocationData> ReadLocations() {
  const std::string text = RemoteManager::GetStoreLocation();
  if (text.empty()) return {};
  try {
    return ParseJson<std::vector<StoreLocationData>>(text);
  } catch (const JsonError& error) {
    Log::Error("\"store_location\" cannot be read: {}", error.what());
    return {};
  }
}

}  // namespace

void StoreLocation::ShowStore(std::string_view name) {
  static const auto storeLocationList = ReadLocations();
  const auto found = std::ranges::find(storeLocationList, name, &StoreLocationData::name);
  switch (found == storeLocationList.end() ? StoreType::fullStore : StoreType(found->type)) {
    case StoreType::miniCoinsStore: return MiniCoinStoreController::Open();
    case StoreType::miniLivesStore: return ScreenManager::Add<MiniLivesStoreController>({.showAnimation = ""});
    case StoreType::fullStore:
      return ScreenManager::Add<StoreController>({.showAnimation = "LeftShow", .hideAnimation = "LeftHide"},
                                                 [](StoreController& store) { store.Init(true); });
  }
}

}  // namespace velmora
