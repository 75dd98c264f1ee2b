#pragma once

#include "config/items/in_game_item.h"
#include "ui/kit/milestone_track.h"

namespace velmora {

/// What an event that collects from the board counts: a whole tray of its colour, or each cup of it.
enum class ItemCollectCondition { Tray, Cup };

/// The reward of one milestone of an event.
struct LiveOpsReward : InGameItemData {
  /// The progress at which it is reached.
  int collectCondition = 0;

  /// Adds each item to the one of its kind, or appends it.
  void AddItem(const std::vector<InGameItem>& items);

  STORED_FIELDS_AFTER(InGameItemData, collectCondition)
};

/// The track of an event whose milestones give their conditions in ascending order.
kit::MilestoneTrack TrackOf(const std::vector<LiveOpsReward>& milestones);

}  // namespace velmora
