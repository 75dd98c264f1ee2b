#include "home/buttons/home_slots.h"

#include "engine/base/enum_names.h"

namespace velmora {

void HomeSlots::BuildColumn(Node& column, bool isLeft) {
  for (const HomeSlot slot : EnumValues<HomeSlot>()) {
    const LiveEvent* event = LiveEvents::Find(slot);
    if (event && event->homeButton && IsLeft(slot) == isLeft) event->homeButton(column.Child(Name(slot)));
  }
}

std::string HomeSlots::Name(HomeSlot slot) { return EnumName(slot); }

}  // namespace velmora
