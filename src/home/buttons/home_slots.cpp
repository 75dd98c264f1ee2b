/*
 * Turns the registered live events into the buttons of the home columns. One filtered and sorted
 * list feeds both the building of a column and the listing of places, so their orders agree.
 */
#include "home/buttons/home_slots.h"

namespace velmora {
namespace {

/// The events that have a button, in the order of their places.
std::vector<const LiveEvent*> Filled() {
  std::vector<const LiveEvent*> events;
  for (const LiveEvent& event : LiveEvents::All()) {
    // Both are needed: the callers read the place and call the builder without checking again.
    if (event.homeSlot && event.homeButton) events.push_back(&event);
  }
  // Pairs compare by column before rank, and equal pairs keep the registry's order.
  std::ranges::stable_sort(
      events, {}, [](const LiveEvent* event) { return std::pair(event->homeSlot->column, event->homeSlot->rank); });
  return events;
}

}  // namespace

void HomeSlots::BuildColumn(Node& column, bool isLeft) {
  const HomeColumn side = isLeft ? HomeColumn::Left : HomeColumn::Right;
  for (const LiveEvent* event : Filled()) {
    if (event->homeSlot->column == side) event->homeButton(column.Child(std::string(event->homeSlot->name)));
  }
}

std::vector<HomeSlot> HomeSlots::All() {
  std::vector<HomeSlot> slots;
  for (const LiveEvent* event : Filled()) slots.push_back(*event->homeSlot);
  return slots;
}

std::string HomeSlots::Name(InGameEventType kind) {
  const LiveEvent* event = LiveEvents::Find(kind);
  return event && event->homeSlot ? std::string(event->homeSlot->name) : "";
}

}  // namespace velmora
