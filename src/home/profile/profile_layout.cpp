/*
 * Builds the node trees of the profile page, of an achievement container and of a single
 * achievement entry. Nothing is filled in here: titles and values start with empty text, and
 * handles to them are kept in members so that other methods can set them later.
 */
#include "core/localize_elements.h"
#include "economy/piggy_bank/piggy_figure.h"
#include "home/profile/display_avatar.h"
#include "home/profile/display_name.h"
#include "home/profile/profile_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kGap = 20;
constexpr float kAvatarSize = 236;
constexpr float kIconSize = 88;
constexpr float kIconMiddle = 64;
// Where the texts of an entry begin, and how wide they are.
constexpr float kTextLeft = 122;
// What remains of the entry's width after the 122 on the left and a margin of 18 on the right, so
// the texts get 140 less than the card.
constexpr float kTextWidth = AchievementItem::kSize.x - kTextLeft - 18;
constexpr float kValueHeight = 50;

}  // namespace

void ProfileController::Build(Node& root) {
  const kit::Page page(root, "TITLE_PROFILE", &ProfileController::OnKeyBack);
  const auto list = page.Stretched().List(0, kGap);

  const kit::Box card = list.Named("Player").Card(300);
  auto& avatar = card.At(Anchor::Left, 150, 8)
                     .Child("Avatar", Vec2(kAvatarSize))
                     .Build<DisplayAvatar>(DisplayAvatar::Tap::EditProfile);
  const kit::Box side = card.Pinned(Anchor::Right, -20, 8).Sized(372, 230).Column(24);
  side.Child("Name", {372, 96}).Build<DisplayName>();
  // The button goes through the avatar's own method instead of opening the editor itself. The
  // lambda outlives this call, so it holds a Handle of its own and no reference to a local.
  auto& edit =
      side.Named("EditProfile")
          .Sized(300)
          .Button(
              "BUTTON_EDIT", [avatar = Handle<DisplayAvatar>(avatar)] { avatar->EditProfileTap(); }, kit::Tone::Build);
  m_Notify = kit::Box(edit.Face()).Hidden().Badge().node;

  m_Content = list.Named("Achievements").Column(kGap).node;
}

void AchievementContainer::Build(Node& root) {
  // Only the height follows the content; the width stays as given.
  root.Add<ColumnLayout>(16, Anchor::Center).FitContent(false, true);
  const kit::Box section = root;
  m_Title = section.Sized(460, 96).Ribbon({}, kit::Tone::Video).Caption().node.Add<LocalizedRichText>();
  m_ItemContainer = section.Named("Entries").Grid(AchievementItem::kSize, 2, 16).node;
}

void AchievementItem::Build(Node& root) {
  const kit::Box card = kit::Box(root).Card(kSize.y);
  const kit::Box icon = card.At(Anchor::Left, kIconMiddle, 6);
  // The disc is 88 + 12 = 100 wide and its radius is 50, half of that, which makes the rounded
  // square a circle.
  icon.Child("Disc", Vec2(kIconSize + 12)).Add<Image>(kit::kWell).SetRadius((kIconSize + 12) / 2);
  // Shares its place with the icon below and starts hidden.
  m_Piggy = icon.Named("Piggy").Hidden().Child("Piggy").Build<PiggyFigure>(kIconSize + 16);
  m_Icon = icon.Icon({}, kIconSize);

  // The title, on two lines where one would make it shrink, and the figure right under it, the two in the middle of the
  // card's height.
  const kit::Box text = card.Pinned(Anchor::Left, kTextLeft, 0).Sized(kTextWidth).Column(0);
  const TextStyle titleStyle = kit::Aligned(kit::Wrapped(kit::Inked(26, kit::kSoftInk)), TextAlign::Left);
  m_Title = text.Named("Title").Label({}, titleStyle).node.Add<LocalizedRichText>();
  const TextStyle valueStyle = kit::Aligned(kit::Inked(42), TextAlign::Left);
  m_Value = text.Named("Value").Sized(0, kValueHeight).Label({}, valueStyle);
  m_ValueText = m_Value->node.Add<LocalizedKeyText>();
}

}  // namespace velmora
