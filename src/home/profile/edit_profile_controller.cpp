/*
 * Fills the edit page with items and settles the choice when the page closes. Init remembers what
 * the record held and builds a toggle per catalogue item, wired to the avatar preview, so a pick
 * changes the preview and not yet the record. CloseButtonTap passes the preview on and then
 * compares the record with the remembered values. Build must have run before Init, which uses the
 * lists and the preview.
 */
#include "home/profile/edit_profile_controller.h"

#include "core/rect_transform_extensions.h"
#include "core/user.h"
#include "home/profile/display_avatar.h"
#include "home/profile/profile_customize_toggle_item.h"
#include "home/profile/profile_rules.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kScrollDelay = 0.3f;
constexpr float kScrollTime = 0.3f;

}  // namespace

void EditProfileController::Init(Callback onClose) {
  const UserData& record = *User::data;
  m_OnClose = std::move(onClose);
  m_PreviousName = record.username;
  m_PreviousAvatarId = record.current_avatar_id;
  m_PreviousCoffeeId = record.current_coffee_id;
  m_PreviousBadgeId = record.current_badge_id;

  const auto& catalogue = ProfileCustomizeListData::Get();
  const auto newAvatar = AddItems(*m_AvatarsParent, catalogue.m_Avatars, record.current_avatar_id);
  // The page scrolls to a new avatar only while the profile's mark is up, so the flag is read
  // here, before SeeProfileNews ends Init.
  if (newAvatar && record.showProfileExclamation) {
    RectTransformExtensions::ScrollToCenter(*m_AvatarScrollRect, newAvatar->node, kScrollDelay, kScrollTime);
  }
  AddItems(*m_CoffeesParent, catalogue.m_Coffees, record.current_coffee_id);
  AddItems(*m_BadgesParent, catalogue.m_Badges, record.current_badge_id);
  SeeProfileNews();
}

Handle<ProfileCustomizeToggleItem> EditProfileController::AddItems(Node& parent,
                                                                   const std::vector<ProfileCustomizeData>& items,
                                                                   int currentId) {
  // Indexed by CustomizeType, so the order must follow that enum: COFFEE_FRAME with id 5 gives
  // "Frame 5". The item's Setup reuses the node's name for its buttons.
  static constexpr std::string_view kNames[] = {"Avatar", "Frame", "Badge"};
  Handle<ProfileCustomizeToggleItem> lastNew;
  for (const ProfileCustomizeData& item : items) {
    const std::string name = fmt::format("{} {}", kNames[int(item.m_CustomizeType)], item.m_Id);
    auto& toggleItem = kit::Box(parent)
                           .Named(name)
                           .Child("Item", ProfileCustomizeToggleItem::kSize)
                           .Build<ProfileCustomizeToggleItem>();
    toggleItem.Setup(item, m_DisplayAvatar->Bind(&DisplayAvatar::OnCustomizeProfile));
    // Silently: the preview shows the record already, and the new marks stay until the player picks an item.
    if (item.m_Id == currentId) toggleItem.Choice().SetOnSilently(true);
    // Overwritten by later finds, so the last new item wins; with none the handle stays empty.
    if (IsCustomizeNew(item)) lastNew = toggleItem;
  }
  return lastNew;
}

void EditProfileController::ShowList(int index) {
  const Handle<ScrollView> lists[] = {m_AvatarScrollRect, m_CoffeeScrollRect, m_BadgeScrollRect};
  for (int i = 0; i < int(std::size(lists)); ++i) lists[i]->node.SetActive(i == index);
}

void EditProfileController::CloseButtonTap() {
  // Must come before the comparison, which reads the record. Going from avatar 3 to 7 and back to
  // 3 counts as no change.
  m_DisplayAvatar->WearPreview();
  const UserData& record = *User::data;
  if (record.username != m_PreviousName || record.current_avatar_id != m_PreviousAvatarId ||
      record.current_coffee_id != m_PreviousCoffeeId || record.current_badge_id != m_PreviousBadgeId) {
    VL_Analytics::NexaProfileSubmitted();
  }
  ScreenManager::Close();
}

void EditProfileController::OnDisable() {
  if (m_OnClose) m_OnClose();
}

}  // namespace velmora
