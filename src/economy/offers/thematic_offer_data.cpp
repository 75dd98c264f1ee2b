#include "economy/offers/thematic_offer_data.h"

#include "config/registry/data_files.h"
#include "core/user.h"
#include "liveops/event_manager.h"

namespace velmora {

const ThematicOfferData* ThematicOfferData::Current() {
  static const auto thematicData = ReadDataFile<std::vector<ThematicOfferData>>("economy/thematic_offers.json");
  const auto event = EventManager::instance->GetCurrentEvent(InGameEventType::ThematicOffer);
  if (!event) return nullptr;
  const auto theme = std::ranges::find(thematicData, event->eventName, &ThematicOfferData::eventName);
  return theme == thematicData.end() || theme->titleImage.empty() ? nullptr : &*theme;
}

void RefreshDataThematicOffer() {
  User::data->thematic_completed = false;
  User::data->thematic_first_appear = false;
}

}  // namespace velmora
