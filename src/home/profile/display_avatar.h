#pragma once

#include "core/prelude.h"

namespace velmora {

class AvatarView;
struct ProfileCustomizeData;

/// The player's own avatar in its frame, with the badge. At home it carries a mark while something new waits in the
/// profile, and a tap opens the profile; on the profile page a tap opens the edit page, which previews on it what the
/// player picks until it is saved.
class DisplayAvatar : public Component {
 public:
  enum class Tap { OpenProfile, EditProfile, Nothing };

  /// The node is square.
  void Build(Node& root, Tap tap);

  /// Shows what the record says, and the notify mark.
  void Refresh();
  /// Previews an item that the player switched on or off.
  void OnCustomizeProfile(const ProfileCustomizeData& item, bool isOn);
  /// Asks the rules to wear what is previewed.
  void WearPreview() const;

  void DisplayAvatarTap();
  void EditProfileTap();

  /// Where a badge that is won lands.
  Handle<Node> BadgeParentTransform() const;
  /// A punch and a glow, for a badge that has just landed.
  void ActiveAuraEffect(bool active);

 private:
  void OnStart() override;

  Handle<AvatarView> m_Avatar;
  Handle<Node> m_Notify;
  Handle<Node> m_DisplayAvatar;
  Handle<Node> m_AuraEffect;
  int m_CurrentAvatarId = 0;
  int m_CurrentCoffeeId = 0;
  int m_CurrentBadgeId = -1;
};

}  // namespace velmora
