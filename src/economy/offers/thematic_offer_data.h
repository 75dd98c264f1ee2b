#pragma once

#include "core/event_types.h"
#include "core/prelude.h"
#include "engine/base/fields.h"

namespace velmora {

// One theme's art for the thematic offer, from data/economy/thematic_offers.json.
struct ThematicOfferData {
  EventName eventName = EventName::None;
  std::string buttonImage;
  std::string titleImage;
  std::string worthImage;
  std::string freeImage;
  std::string buyButtonImage;
  std::string topColorCode;
  std::string bottomColorCode;
  std::string ribbonTitleImageColorCode;
  std::string ribbonTitleOutlineColorCode;

  // The theme of the offer that is running; null when none is, or its theme has no art.
  static const ThematicOfferData* Current();

  STORED_FIELDS(eventName, buttonImage, titleImage, worthImage, freeImage, buyButtonImage, topColorCode,
                bottomColorCode, ribbonTitleImageColorCode, ribbonTitleOutlineColorCode)
};

}  // namespace velmora
