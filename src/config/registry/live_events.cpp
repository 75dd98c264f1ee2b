#include "config/registry/live_events.h"

#include <map>

#include "core/event_data.h"

namespace velmora {
namespace {

std::vector<LiveEvent>& Events() {
  static std::vector<LiveEvent> events;
  return events;
}

std::vector<EventTable>& FeatureTables() {
  static std::vector<EventTable> tables;
  return tables;
}

/// Every table that registered, in the order in which they did.
std::vector<const EventTable*> AllTables() {
  std::vector<const EventTable*> tables;
  for (const EventTable& table : FeatureTables()) tables.push_back(&table);
  for (const LiveEvent& event : Events()) {
    for (const EventTable& table : event.tables) tables.push_back(&table);
  }
  return tables;
}

template <class Key>
const LiveEvent* FindBy(std::optional<Key> LiveEvent::* field, Key key) {
  const auto found = std::ranges::find(Events(), std::optional(key), field);
  return found == Events().end() ? nullptr : &*found;
}

/// Two tables of one rank would be read in the order in which their events registered.
void CheckRanksApart() {
  std::map<int, std::string> tables;
  for (const EventTable* table : AllTables()) {
    const auto [other, isFree] = tables.emplace(table->rank, table->name);
    if (!isFree && other->second != table->name)
      Log::Error("the tables \"{}\" and \"{}\" share the rank {}", other->second, table->name, table->rank);
  }
}

/// Two buttons of one rank would stand in their column in the order in which their events registered.
void CheckSlotFree(const LiveEvent& event) {
  if (!event.homeSlot) return;
  const HomeSlot& slot = *event.homeSlot;
  for (const LiveEvent& other : Events()) {
    const std::optional<HomeSlot>& held = other.homeSlot;
    if (held && held->column == slot.column && held->rank == slot.rank && held->name != slot.name)
      Log::Error("the home slots \"{}\" and \"{}\" share the rank {} of their column", held->name, slot.name,
                 slot.rank);
  }
}

}  // namespace

void LiveEvents::Register(LiveEvent event) {
  EventData::levelUnlockOf = &LiveEvents::UnlockLevel;
  for (const EventItemGrant& grant : event.grants) InGameItem::SetGrant(grant.type, grant.grant);
  CheckSlotFree(event);
  auto& events = Events();
  const auto same = std::ranges::find_if(events, [&](const LiveEvent& registered) {
    return registered.kind == event.kind && registered.homeSlot == event.homeSlot;
  });
  if (same == events.end()) {
    events.push_back(std::move(event));
  } else {
    *same = std::move(event);
  }
  CheckRanksApart();
}

const std::vector<LiveEvent>& LiveEvents::All() { return Events(); }

const LiveEvent* LiveEvents::Find(InGameEventType kind) { return FindBy(&LiveEvent::kind, kind); }

const LiveEvent* LiveEvents::Find(IntroType intro) { return FindBy(&LiveEvent::intro, intro); }

std::string LiveEvents::AnalyticsName(InGameEventType kind) {
  const LiveEvent* event = Find(kind);
  return event ? event->analyticsName : "";
}

int LiveEvents::UnlockLevel(InGameEventType kind) {
  const LiveEvent* event = Find(kind);
  return event && event->unlockLevel ? *event->unlockLevel : 0;
}

void LiveEvents::RegisterTable(EventTable table) {
  auto& tables = FeatureTables();
  const auto same = std::ranges::find(tables, table.name, &EventTable::name);
  if (same == tables.end()) {
    tables.push_back(std::move(table));
  } else {
    *same = std::move(table);
  }
  CheckRanksApart();
}

std::vector<const EventTable*> LiveEvents::Tables() {
  std::vector<const EventTable*> tables = AllTables();
  std::ranges::stable_sort(tables, {}, &EventTable::rank);
  return tables;
}

void LiveEvents::ShowWaitingRewards() {
  for (const LiveEvent& event : Events()) {
    if (event.showWaitingRewards) event.showWaitingRewards();
  }
}

std::vector<const EventStake*> LiveEvents::Stakes() {
  std::vector<const EventStake*> stakes;
  for (const LiveEvent& event : Events()) {
    if (event.stake) stakes.push_back(&*event.stake);
  }
  std::ranges::stable_sort(stakes, {}, &EventStake::rank);
  return stakes;
}

std::vector<const HomeGreeting*> LiveEvents::Greetings() {
  std::vector<const HomeGreeting*> greetings;
  for (const LiveEvent& event : Events()) {
    if (event.greeting) greetings.push_back(&*event.greeting);
  }
  std::ranges::stable_sort(greetings, {}, &HomeGreeting::rank);
  return greetings;
}

}  // namespace velmora
