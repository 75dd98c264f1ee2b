#pragma once

#include "core/prelude.h"

namespace velmora {

/// Anybody's avatar in its frame, with a badge on the lower right corner. It fills its node, which is square:
///
///   m_Avatar = row.Child("Avatar", Vec2(92)).Build<AvatarView>();
class AvatarView : public Component {
 public:
  void Build(Node& root);

  /// By the catalogue's ids. A negative badge is none.
  void Show(int avatarId, int frameId, int badgeId = -1);
  /// What the record says that the player wears.
  void ShowPlayer();

  void SetAvatar(Picture avatar) { m_Avatar->SetPicture(avatar); }
  void SetFrame(Picture frame) { m_Coffee->SetPicture(frame); }
  /// An empty name hides the badge.
  void SetBadge(std::string_view picture);
  Handle<Node> BadgeNode() const { return m_Badge ? Handle<Node>(m_Badge->node) : Handle<Node>(); }

 private:
  Handle<Image> m_Avatar;
  Handle<Image> m_Coffee;
  Handle<Image> m_Badge;
};

}  // namespace velmora
