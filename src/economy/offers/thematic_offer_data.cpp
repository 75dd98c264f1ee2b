/*
 * Finds the art for the thematic offer that the schedule runs now, by matching the event's name
 * against a table read from a data file.
 */
#include "economy/offers/thematic_offer_data.h"

#include "config/registry/data_files.h"
#include "schedule/event_manager.h"

namespace velmora {

const ThematicOfferData* ThematicOfferData::Current() {
  // Read once, on the first call. The returned pointers point into this vector, so it must not be
  // changed afterwards.
  static const auto thematicData = ReadDataFile<std::vector<ThematicOfferData>>("economy/thematic_offers.json");
  const auto event = EventManager::instance->GetCurrentEvent(InGameEventType::ThematicOffer);
  if (!event) return nullptr;
  const auto theme = std::ranges::find(thematicData, event->eventName, &ThematicOfferData::eventName);
  return theme == thematicData.end() || theme->titleImage.empty() ? nullptr : &*theme;
}

}  // namespace velmora
