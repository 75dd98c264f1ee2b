#pragma once

#include "ui/rewards/pack_in_game_item.h"

namespace velmora {

/// A reward cell that can be greyed out, and whose copies fly out of a milestone that has been claimed. Any event's
/// milestone can show its rewards with it:
///
///   auto& cell = kit::Box(parent).Child("Claimed", Vec2(120)).Build<SeasonPassRewardItem>(120.f);
///   cell.Setup(item);
///   cell.PlayClaimed(40);
class SeasonPassRewardItem : public PackInGameItem {
 public:
  /// The time that a flying copy takes.
  static constexpr float kClaimedTime = 1.1f;

  void ChangeState(bool active);
  /// Pops, rises `shift` units aside and fades, then removes itself.
  void PlayClaimed(float shift);
  void OnAnimationEnd();
};

}  // namespace velmora
