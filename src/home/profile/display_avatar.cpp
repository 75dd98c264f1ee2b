/*
 * Shows the player's own avatar and, depending on Tap, makes it a button that opens the profile or
 * the editor. Three ids hold a preview: OnStart copies them from the user record,
 * OnCustomizeProfile changes them along with the picture, and WearPreview hands them to
 * WearCustomize. Both pages receive Refresh as a callback, which draws the avatar from the record
 * again.
 */
#include "home/profile/display_avatar.h"

#include "core/audio_manager.h"
#include "core/user.h"
#include "home/profile/avatar_view.h"
#include "home/profile/edit_profile_controller.h"
#include "home/profile/profile_controller.h"
#include "home/profile/profile_rules.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

ScreenOptions PageOptions() { return {.showAnimation = "FadeShow", .hideAnimation = "FadeHide"}; }

}  // namespace

void DisplayAvatar::Build(Node& root, Tap tap) {
  const kit::Box box = root;
  // Without a tap action the root itself is the face. The aura and the look hang on the face, so
  // they belong to the button when there is one.
  Node* face = &root;
  if (tap == Tap::OpenProfile) {
    face = &box.Named("Avatar").BareButton(root.Size(), &DisplayAvatar::DisplayAvatarTap).Face();
    m_Notify = kit::Box(*face).Hidden().At(Anchor::TopRight, -8, -8).Badge().node;
  } else if (tap == Tap::EditProfile) {
    face = &box.Named("AvatarEdit").BareButton(root.Size(), &DisplayAvatar::EditProfileTap).Face();
  }
  m_AuraEffect = kit::Box(*face).Named("Aura").Hidden().Glow(root.Size().x * 1.8f, Color::Hex(0xffe27a, 0.85f)).node;
  m_Avatar = kit::Box(*face).Child("Look", root.Size()).Build<AvatarView>();
  m_DisplayAvatar = *face;
  // The mark lies over the look.
  if (m_Notify) m_Notify->MoveToLast();
}

Handle<Node> DisplayAvatar::BadgeParentTransform() const { return m_Avatar->BadgeNode(); }

// The sound and the punch play for false as well; the argument decides only whether the glow
// shows.
void DisplayAvatar::ActiveAuraEffect(bool active) {
  constexpr float kPunch = 0.2f;
  constexpr float kPunchTime = 0.4f;
  AudioManager::PlaySfx("AvatarActive");
  Tweens().PunchScale(m_DisplayAvatar, Vec3(kPunch), kPunchTime);
  m_AuraEffect->SetActive(active);
}

void DisplayAvatar::OnStart() {
  // WearPreview passes all three ids, so the ones that the player leaves alone must already hold
  // what is worn.
  m_CurrentAvatarId = User::data->current_avatar_id;
  m_CurrentCoffeeId = User::data->current_coffee_id;
  m_CurrentBadgeId = User::data->current_badge_id;
  Refresh();
}

// Draws from the record and leaves the preview ids as they are.
void DisplayAvatar::Refresh() {
  if (m_Notify) m_Notify->SetActive(User::data->showProfileExclamation);
  m_Avatar->ShowPlayer();
}

void DisplayAvatar::OnCustomizeProfile(const ProfileCustomizeData& item, bool isOn) {
  using enum ProfileCustomizeData::CustomizeType;
  if (item.m_CustomizeType == BADGE) {
    // Switching off gives -1, no badge. Changing from badge 4 to 7 sends 4 off and then 7 on, so
    // the id goes to -1 and ends at 7.
    m_CurrentBadgeId = isOn ? item.m_Id : -1;
    m_Avatar->SetBadge(OwnBadgeSprite(m_CurrentBadgeId));
  } else if (item.m_CustomizeType == COFFEE_FRAME) {
    // The group switches the old item off before the new one on, so the last call wins.
    m_CurrentCoffeeId = item.m_Id;
    m_Avatar->SetFrame(item.m_Sprite);
  } else {
    m_CurrentAvatarId = item.m_Id;
    m_Avatar->SetAvatar(item.m_Sprite);
  }
}

void DisplayAvatar::WearPreview() const { WearCustomize(m_CurrentAvatarId, m_CurrentCoffeeId, m_CurrentBadgeId); }

void DisplayAvatar::DisplayAvatarTap() {
  // Hides only the dot. While showProfileExclamation stays set, the next Refresh shows it again.
  if (m_Notify) m_Notify->SetActive(false);
  ScreenManager::Add<ProfileController>(
      PageOptions(), [refresh = Bind(&DisplayAvatar::Refresh)](ProfileController& page) { page.Init(refresh); });
}

void DisplayAvatar::EditProfileTap() {
  ScreenManager::Add<EditProfileController>(
      PageOptions(), [refresh = Bind(&DisplayAvatar::Refresh)](EditProfileController& page) { page.Init(refresh); });
}

}  // namespace velmora
