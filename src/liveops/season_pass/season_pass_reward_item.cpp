/*
 * Tints a reward cell's icon to show its state, and flies a claimed copy upwards until it destroys
 * its own node, so holders of that node must check it before use.
 */
#include "liveops/season_pass/season_pass_reward_item.h"

namespace velmora {
namespace {

constexpr Color kGreyedIcon{0.5f, 0.5f, 0.5f, 1};
constexpr float kPopTime = 0.2f;
constexpr float kRise = 120;

}  // namespace

void SeasonPassRewardItem::ChangeState(bool active) { ItemIcon().SetTint(active ? kWhite : kGreyedIcon); }

void SeasonPassRewardItem::PlayClaimed(float shift) {
  node.At(shift, 0).Scaled(0);
  const Handle<Group> group = node.GetOrAdd<Group>();
  // The rise and fade share what the pop leaves: 1.1 - 0.2 = 0.9 s.
  const float riseTime = kClaimedTime - kPopTime;
  Tweens()
      .Chain()
      .Append(Tweens().Scale(node, 1.15f, kPopTime).Eased(Ease::OutBack))
      .Append(Tweens().MoveAnchored(node, Axis::Y, kRise, riseTime).Eased(Ease::OutCubic))
      .Join(Tweens().Fade(group, 0, riseTime).Eased(Ease::InQuad))
      .OnComplete(Bind(&SeasonPassRewardItem::OnAnimationEnd));
}

void SeasonPassRewardItem::OnAnimationEnd() { node.Destroy(); }

}  // namespace velmora
