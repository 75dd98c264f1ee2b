/*
 * Stacks a frame, a portrait and a badge, all scaled from the node's width, and fills them from
 * catalogue ids or from the player's record.
 */
#include "home/profile/avatar_view.h"

#include "core/user.h"
#include "home/profile/profile_rules.h"
#include "ui/kit/kit.h"

namespace velmora {

void AvatarView::Build(Node& root) {
  const kit::Box box = root;
  // The node needs its size before Build: 92 gives a portrait of about 53 and a badge of about 42.
  const float size = root.Size().x;
  const auto& catalogue = ProfileCustomizeListData::Get();
  // A frame's picture includes the backdrop of the face, and so lies under it.
  m_Coffee = box.Named("Frame").Icon(catalogue.m_Coffees.front().m_Sprite, size);
  m_Avatar = box.Named("Portrait").At(0, size * 0.01f).Icon(catalogue.m_Avatars.front().m_Sprite, size * 0.58f);
  m_Badge = box.Named("Badge").Hidden().At(size * 0.33f, -size * 0.32f).Icon({}, size * 0.46f);
}

void AvatarView::Show(int avatarId, int frameId, int badgeId) {
  const auto& catalogue = ProfileCustomizeListData::Get();
  SetAvatar(catalogue.GetAvatarDataById(avatarId).m_Sprite);
  SetFrame(catalogue.GetCoffeeDataById(frameId).m_Sprite);
  SetBadge(badgeId < 0 ? "" : catalogue.GetBadgeDataById(badgeId).m_Sprite);
}

void AvatarView::ShowPlayer() {
  // Leaves the badge id at -1, which hides the badge; the next line then sets the player's own
  // through OwnBadgeSprite.
  Show(User::data->current_avatar_id, User::data->current_coffee_id);
  SetBadge(OwnBadgeSprite(User::data->current_badge_id));
}

void AvatarView::SetBadge(std::string_view picture) {
  // An empty name leaves the old picture in place and only hides the node.
  if (!picture.empty()) m_Badge->SetPicture(picture);
  m_Badge->node.SetActive(!picture.empty());
}

}  // namespace velmora
