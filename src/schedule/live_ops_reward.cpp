/*
 * Merges reward items by type, and builds a milestone track from the progress conditions in their
 * given order.
 */
#include "schedule/live_ops_reward.h"

namespace velmora {

void LiveOpsReward::AddItem(const std::vector<InGameItem>& items) {
  for (const InGameItem& item : items) {
    if (const auto held = std::ranges::find(inGameItemList, item.type, &InGameItem::type);
        held != inGameItemList.end()) {
      // The sum stops at the type's limit instead of overflowing. Repeated types within `items`
      // merge here too.
      held->amount = SaturatingAdd(held->amount, item.amount);
    } else {
      inGameItemList.push_back(item);
    }
  }
}

kit::MilestoneTrack TrackOf(const std::vector<LiveOpsReward>& milestones) {
  std::vector<int> conditions;
  for (const LiveOpsReward& milestone : milestones) conditions.push_back(milestone.collectCondition);
  return kit::MilestoneTrack(std::move(conditions));
}

}  // namespace velmora
