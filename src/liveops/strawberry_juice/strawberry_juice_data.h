#pragma once

// The strawberry juice: in the levels won during its window, cups (or trays) of one colour fill a chain of milestones,
// each with its own amount, which the home button pays as they are reached.

#include "core/element_color.h"
#include "schedule/live_ops_reward.h"

namespace velmora {

struct TableDeclaration;

/// The event's name in analytics and as a reward source, and its id in analytics.
inline constexpr char STRAWBERRY_JUICE_NAME[] = "Strawberry Juice";
inline constexpr int STRAWBERRY_JUICE_ID = 12;

/// One milestone. Its name is the source of its grant and its name in analytics.
struct StrawberryJuiceItemData : LiveOpsReward {
  /// Its place in the chain.
  int milestoneId = 0;
};

struct StrawberryJuiceData {
  ItemCollectCondition itemCollect = ItemCollectCondition::Cup;
  ElementColor color = ElementColor::Red;
  std::string itemConditionSprite;
  /// For rewards of 2, of 3 or 4, and of 5 or more items.
  std::vector<std::string> chestList;
  std::vector<StrawberryJuiceItemData> sbjItemList;

  int MilestoneCount() const { return int(sbjItemList.size()); }
  /// The amount that milestone `index` needs, for an index within the chain.
  int Condition(int index) const { return sbjItemList.at(index).collectCondition; }
  /// The milestones' amounts added up: the juice counts afresh after each milestone, so that a count of `n` after
  /// milestone `m` stands at `n` past that milestone's condition on the track.
  kit::MilestoneTrack Track() const;
  /// Where the record's count after its last paid milestone stands on the track.
  int OnTrack(int paidMilestone, int count) const;
  /// The chest for a reward of this many items; empty for a single one.
  std::string ChestFor(size_t items) const;

  STORED_FIELDS(itemCollect, color, itemConditionSprite, chestList)
};

/// A row of the table "strawberry_juice_rewards".
struct RemoteStrawberryJuiceItemData : RemoteEconomyData {
  int sbjId = 0;
  int milestoneId = 0;
  int collectCodition = 0;

  StrawberryJuiceItemData ToStrawberryJuiceData() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, sbjId, milestoneId, collectCodition)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"sbjId", Limits::Count()}, {"milestoneId", Limits::Count()},
                     {"collectCodition", Limits::Count()})
};

/// What is collected, from data/strawberry_juice.json, and the milestones from the table.
class StrawberryJuiceEventData {
 public:
  StrawberryJuiceEventData();
  static StrawberryJuiceEventData& Get();

  StrawberryJuiceData sbjData;

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Each group of rows in turn replaces the milestones, so the last one wins. A group whose milestones are off their
  /// places or need nothing throws, and changes nothing.
  void UpdateFromJson(std::string_view json);
};

}  // namespace velmora
