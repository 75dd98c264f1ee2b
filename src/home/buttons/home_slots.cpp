#include "home/buttons/home_slots.h"

#include <map>

namespace velmora {
namespace {

std::map<HomeSlot, HomeSlots::Builder>& Builders() {
  static std::map<HomeSlot, HomeSlots::Builder> builders;
  return builders;
}

}  // namespace

void HomeSlots::Fill(HomeSlot slot, Builder build) { Builders()[slot] = std::move(build); }

void HomeSlots::BuildColumn(Node& column, bool isLeft) {
  for (const auto& [slot, build] : Builders()) {
    if (IsLeft(slot) == isLeft) build(column.Child(Name(slot)));
  }
}

std::string HomeSlots::Name(HomeSlot slot) { return EnumName(slot); }

}  // namespace velmora
