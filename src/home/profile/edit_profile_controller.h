#pragma once

#include "core/prelude.h"

namespace velmora {

class DisplayAvatar;
class ProfileCustomizeToggleItem;
class TabBar;
struct ProfileCustomizeData;

/// Where the player picks an avatar, a frame and a badge, and buys or earns the locked ones. The close button saves the
/// choice; the back key leaves without it.
class EditProfileController : public Component {
 public:
  static constexpr std::string_view NAME = "EditProfile";
  static constexpr std::string_view PROFILE_SCREEN_NAME = NAME;

  void Build(Node& root);
  /// `onClose` runs whenever the page goes out of sight.
  void Init(Callback onClose);
  void CloseButtonTap();

 private:
  void OnDisable() override;
  void ShowList(int index);
  /// Fills a list, switches on the item worn, and answers the last item marked new.
  Handle<ProfileCustomizeToggleItem> AddItems(Node& parent, const std::vector<ProfileCustomizeData>& items,
                                              int currentId);

  Handle<DisplayAvatar> m_DisplayAvatar;
  Handle<ScrollView> m_AvatarScrollRect, m_CoffeeScrollRect, m_BadgeScrollRect;
  /// Each carries the toggle group of its items.
  Handle<Node> m_AvatarsParent, m_CoffeesParent, m_BadgesParent;

  std::string m_PreviousName;
  int m_PreviousAvatarId = 0;
  int m_PreviousCoffeeId = 0;
  int m_PreviousBadgeId = -1;
  Callback m_OnClose;
};

}  // namespace velmora
