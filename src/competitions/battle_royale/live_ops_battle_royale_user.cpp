/*
 * Draws one portrait with its flag and lets it drop out of the battle. Build has to run first,
 * since the other methods write straight through its handles.
 */
#include "competitions/battle_royale/live_ops_battle_royale_user.h"

#include "core/countries.h"
#include "core/user.h"
#include "home/profile/avatar_view.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kSink = 150, kSinkTime = 2;
constexpr float kFadeDelay = 1, kFadeTime = 1;

}  // namespace

void LiveOpsBattleRoyaleUser::Build(Node& root) {
  root.Sized(Vec2(kSize));
  m_Group = root.Add<Group>();
  const kit::Box inner = kit::Box(root).Stretched().Child("Figure");
  m_Inner = inner.node;
  m_Avatar = inner.Stretched().Child("Avatar").Build<AvatarView>();
  m_Flag = inner.At(Anchor::BottomRight, -8, 8).Icon({}, 34);
}

void LiveOpsBattleRoyaleUser::SetUp(const LiveOpsBattleRoyaleUserData& entry) {
  m_Avatar->Show(entry.avatarId, entry.frameId);
  m_Flag->SetPicture(Countries::Flag(std::max(entry.countryId, 0)));
}

void LiveOpsBattleRoyaleUser::ShowPlayer() {
  m_Avatar->ShowPlayer();
  // A player without a country shows the flag of none.
  m_Flag->SetPicture(Countries::Flag(std::max(User::data->country_id, 0)));
}

void LiveOpsBattleRoyaleUser::FallDown() {
  // The figure inside sinks, not the root, so the spot itself keeps its place. It falls 150 in 2
  // seconds; the fade waits 1 second, when 75 are done, and ends together with the fall.
  Tweens().MoveAnchored(m_Inner, Axis::Y, m_Inner->AnchoredPosition().y - kSink, kSinkTime).Eased(Ease::Linear);
  Tweens().Fade(m_Group, 0, kFadeTime).Delayed(kFadeDelay).Eased(Ease::InCubic);
}

}  // namespace velmora
