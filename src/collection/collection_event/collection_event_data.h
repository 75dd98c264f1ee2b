#pragma once

// The collection event: while a theme of the calendar runs, the cups or trays of its colour that leave the board count
// towards its milestones.

#include "core/element_color.h"
#include "core/event_data.h"
#include "schedule/live_ops_reward.h"

namespace velmora {

struct TableDeclaration;

/// The event's name in analytics and as a reward source.
inline constexpr char COLLECTION_EVENT_NAME[] = "Collection Event";

/// The art of a theme.
struct LiveOpsCollectionEventSkin {
  /// A text id: the theme's name.
  std::string title;
  /// Without it the theme does not run.
  std::string titleSprite;
  /// The screen's backdrop, from top to bottom, as "#rrggbb".
  std::vector<std::string> background;
  /// What is counted, in the theme's colour.
  std::string itemConditionSprite;
  /// The intro's backdrop, from top to bottom.
  std::vector<std::string> introBackground;
  /// A text id.
  std::string introDescriptionKeyId;
  /// The description's outline, as "#rrggbb".
  std::string descripTextMat;

  STORED_FIELDS(title, titleSprite, background, itemConditionSprite, introBackground, introDescriptionKeyId,
                descripTextMat)
};

/// One theme.
struct LiveOpsCollectionEventRewardData {
  EventName eventName = EventName::None;
  ElementColor color = ElementColor::Green;
  ItemCollectCondition itemCodition = ItemCollectCondition::Cup;
  LiveOpsCollectionEventSkin eventSkin;
  /// In ascending collectCondition.
  std::vector<LiveOpsReward> liveOpsReward;

  /// The current occurrence of the event in this theme, if any.
  std::optional<EventData> eventData() const;
  int MaxCondition() const { return liveOpsReward.empty() ? 0 : liveOpsReward.back().collectCondition; }
  int Count() const { return int(liveOpsReward.size()); }

  STORED_FIELDS(eventName, color, itemCodition, eventSkin)
};

/// A row of the table "collection_event_rewards".
struct RemoteLiveOpsCollectionEventReward : RemoteEconomyData {
  int eventId = 0;
  int collectCondition = 0;

  LiveOpsReward ToLiveOpsCollectionEventReward() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, eventId, collectCondition)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"eventId", Limits::Count()}, {"collectCondition", Limits::Count()})
};

/// Every theme, from data/collection_event_themes.json, which holds one milestone list for each ItemCollectCondition.
/// The first group of the table "collection_event_rewards" is every theme's.
class LiveOpsCollectionEventData {
 public:
  LiveOpsCollectionEventData();
  static LiveOpsCollectionEventData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Writes the first group over every theme's milestones in place. Throws when it has more rows than a theme.
  void UpdateFromJson(std::string_view json);
  /// Throws when a theme's milestones do not rise, or it counts the express colour.
  void Check() const;

  /// The theme with a title picture, if any.
  const LiveOpsCollectionEventRewardData* Find(EventName theme) const;

  std::vector<LiveOpsCollectionEventRewardData> rewardData;
};

}  // namespace velmora
