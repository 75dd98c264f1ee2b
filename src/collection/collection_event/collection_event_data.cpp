/*
 * Holds the collection event's themes with their milestones, and refuses data that the event could
 * not run on. The constructor reads the themes, gives each the milestone list for its kind of
 * count, lays the reward rows over those lists and checks the result. Find then looks up a theme
 * by event name.
 */
#include "collection/collection_event/collection_event_data.h"
#include "config/registry/checked_table.h"

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

/// The themes, and one milestone list for each kind of count.
struct ShippedThemes {
  // Keyed by the kind of count, which each theme names in itemCodition.
  std::map<ItemCollectCondition, std::vector<LiveOpsReward>> milestones;
  std::vector<LiveOpsCollectionEventRewardData> themes;

  STORED_FIELDS(milestones, themes)
};

}  // namespace

std::optional<EventData> LiveOpsCollectionEventRewardData::eventData() const {
  return EventManager::CurrentRun(InGameEventType::CollectionEvent, eventName);
}

// Takes over only the items and the condition; the row's eventId serves to group rows and is
// dropped here.
LiveOpsReward RemoteLiveOpsCollectionEventReward::ToLiveOpsCollectionEventReward() const {
  LiveOpsReward reward;
  reward.inGameItemList = ToInGameItemList();
  reward.collectCondition = collectCondition;
  return reward;
}

LiveOpsCollectionEventData::LiveOpsCollectionEventData() {
  auto shipped = ReadDataFile<ShippedThemes>("collection_event_themes.json");
  rewardData = std::move(shipped.themes);
  // Each theme gets its own copy, since UpdateFromJson writes into it. A kind missing from the map
  // yields an empty list, which is refused further on.
  for (LiveOpsCollectionEventRewardData& theme : rewardData)
    theme.liveOpsReward = shipped.milestones[theme.itemCodition];
  // Needs the lists from the loop above, because the rows replace existing milestones and never
  // add any.
  UpdateFromJson(ReadDataText("economy/collection_event_rewards.json"));
  Check();
}

LiveOpsCollectionEventData& LiveOpsCollectionEventData::Get() {
  return SOManager::instance->Data<LiveOpsCollectionEventData>();
}

TableDeclaration LiveOpsCollectionEventData::Declaration() {
  return DeclareRows<RemoteLiveOpsCollectionEventReward>(100);
}

// Replaces milestones from the start of every theme's list with the first group of rows; an empty
// table changes nothing. The rising order is not tested here: the constructor calls Check
// afterwards.
void LiveOpsCollectionEventData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteLiveOpsCollectionEventReward>>(json);
  if (rows.empty()) return;
  std::vector<RemoteLiveOpsCollectionEventReward> first;
  // Rows belong to the group by eventId, wherever they stand: with ids 1, 1, 2, 1 the first,
  // second and fourth are taken.
  for (const auto& row : rows) {
    if (row.eventId == rows.front().eventId) first.push_back(row);
  }
  for (LiveOpsCollectionEventRewardData& theme : rewardData) {
    if (first.size() > theme.liveOpsReward.size()) {
      throw std::runtime_error(Format("the first group has {0} rows for the {1} milestones of {2}", first.size(),
                                      theme.Count(), EnumName(theme.eventName)));
    }
    // A shorter group leaves the tail alone: 3 rows over 5 milestones replace indexes 0 to 2 and
    // keep 3 and 4.
    for (size_t i = 0; i < first.size(); ++i) theme.liveOpsReward[i] = first[i].ToLiveOpsCollectionEventReward();
  }
}

// Throws at the first theme that breaks a rule, naming it in the message.
void LiveOpsCollectionEventData::Check() const {
  for (const LiveOpsCollectionEventRewardData& theme : rewardData) {
    const std::string name = EnumName(theme.eventName);
    if (theme.liveOpsReward.empty()) throw std::runtime_error(Format("the theme {0} has no milestone", name));
    if (theme.color == ElementColor::ED) throw std::runtime_error(Format("the theme {0} counts express cups", name));
    // Starting from 0 makes the first condition at least 1. Conditions 10, 25, 25 fail at
    // milestone 3, since equal values do not rise.
    int last = 0;
    for (size_t i = 0; i < theme.liveOpsReward.size(); ++i) {
      const int condition = theme.liveOpsReward[i].collectCondition;
      if (condition <= last) {
        throw std::runtime_error(Format("milestone {0} of {1} does not rise above the one before", i + 1, name));
      }
      last = condition;
    }
  }
}

// A theme without a title picture counts as not found. The result points into rewardData, so it
// must not be kept across a change of that list; null means no match.
const LiveOpsCollectionEventRewardData* LiveOpsCollectionEventData::Find(EventName theme) const {
  for (const LiveOpsCollectionEventRewardData& entry : rewardData) {
    if (entry.eventName == theme && !entry.eventSkin.titleSprite.empty()) return &entry;
  }
  return nullptr;
}

}  // namespace velmora
