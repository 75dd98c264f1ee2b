#include "config/registry/live_events.h"

#include <map>

#include "core/event_data.h"
#include "core/registry_list.h"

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

/// The parts that the events give of one kind, in the order of their ranks; events of one rank keep the order in
/// which they registered.
template <class Part>
std::vector<const Part*> ByRank(std::optional<Part> LiveEvent::* part) {
  std::vector<const Part*> parts;
  for (const LiveEvent& event : Events()) {
    if (event.*part) parts.push_back(&*(event.*part));
  }
  std::ranges::stable_sort(parts, {}, &Part::rank);
  return parts;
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
  // One kind may fill several home slots, each with a descriptor of its own.
  Enlist(Events(), std::move(event), [](const LiveEvent& entry) { return std::pair(entry.kind, entry.homeSlot); });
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
  Enlist(FeatureTables(), std::move(table), &EventTable::name);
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

std::vector<const EventStake*> LiveEvents::Stakes() { return ByRank(&LiveEvent::stake); }

std::vector<const HomeGreeting*> LiveEvents::Greetings() { return ByRank(&LiveEvent::greeting); }

}  // namespace velmora
