/*
 * Shows one duellist's portrait, name and tinted background, and lets a gained score float up and
 * fade. Build makes the parts, Init fills them with a duellist's data, and ShowScore plays the
 * float on the same node at each gain.
 */
#include "competitions/bomb_bridge/live_ops_bomb_bridge_user.h"

#include "home/profile/avatar_view.h"
#include "home/profile/profile_rules.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kRise = 215, kRiseTime = 2.5f, kFadeTime = 0.5f, kFadeDelay = 1.5f;

}  // namespace

void LiveOpsBombBridgeUser::Build(Node& root) {
  const kit::Box widget = kit::Box(root).Child("Duellist", {180, 200});
  m_BG = widget.At(0, 20).Sized(140, 140).Sprite({}, kit::kPaper).SetRadius(34);
  m_Avatar = widget.At(0, 20).Child("Avatar", Vec2(120)).Build<AvatarView>();
  m_NameText = widget.At(0, -72).Sized(200, 44).Label({}, kit::Outlined(30)).SetLiteral();
  const kit::Box score = widget.At(0, 110).Child("Score", {160, 60});
  m_ScoreGroup = score.node.Add<Group>();
  m_ScoreText = score.Stretched().Label({}, kit::Outlined(48, kit::kGold));
  score.node.SetActive(false);
}

void LiveOpsBombBridgeUser::Init(const LiveOpsBombBridgeUserData& data, Color background) {
  m_NameText->SetText(ShownName(data.userName));
  m_Avatar->Show(data.avatarId, data.frameId, data.badgeId);
  m_BG->SetTint(background);
}

void LiveOpsBombBridgeUser::ShowScore(int score, float delay) {
  if (score <= 0) return;
  Node& rising = m_ScoreGroup->node;
  m_ScoreText->SetText(Format("+{0}", score));
  rising.SetActive(true);
  // The last float left the node moved and faded, so place and alpha are set back before the
  // tweens start.
  rising.SetAnchoredPosition({0, 110});
  m_ScoreGroup->SetAlpha(1);
  Tweens().MoveAnchored(rising, Axis::Y, kRise, kRiseTime);
  // With a delay of 0 the fade runs from 1.5 to 2 s, so the number is gone before the rise ends at
  // 2.5 s.
  Tweens().Fade(m_ScoreGroup, 0, kFadeTime).Delayed(delay + kFadeDelay);
}

}  // namespace velmora
