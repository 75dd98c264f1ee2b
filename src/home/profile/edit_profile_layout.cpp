/*
 * Lays out the edit page and a single cell of its lists. The page stacks a preview, the tabs and
 * three scrolling grids that share one area, of which ShowList leaves one active. The cell is
 * built with its marks, captions and buttons hidden, and ProfileCustomizeToggleItem::Refresh later
 * shows those that suit the item's requirement.
 */
#include "core/localize_elements.h"
#include "home/profile/display_avatar.h"
#include "home/profile/display_name.h"
#include "home/profile/edit_profile_controller.h"
#include "home/profile/profile_customize_toggle_item.h"
#include "ui/kit/kit.h"
#include "ui/kit/skin.h"

namespace velmora {
namespace {

constexpr float kPreviewHeight = 330;
constexpr float kAvatarSize = 230;
constexpr float kTabsHeight = 96;
constexpr float kGap = 16;
constexpr float kItemIconSize = 140;

}  // namespace

void EditProfileController::Build(Node& root) {
  const kit::Page page(root, "TITLE_EDIT_PROFILE", &EditProfileController::CloseButtonTap);
  const kit::Box preview =
      page.Named("Preview").Pinned(Anchor::Top, 0, -kGap).Sized(kit::kContentWidth, kPreviewHeight).Area();
  m_DisplayAvatar =
      preview.Pinned(Anchor::Top).Child("Avatar", Vec2(kAvatarSize)).Build<DisplayAvatar>(DisplayAvatar::Tap::Nothing);
  preview.Pinned(Anchor::Bottom).Child("Name", {460, 88}).Build<DisplayName>();

  // 16 + 330 + 16 = 362 from the top of the page to the tabs. The lists start another 96 + 16
  // lower, at 474.
  const float listsTop = kGap + kPreviewHeight + kGap;
  // The tabs must stand in the order of the handles in ShowList, which receives the index of the
  // tab.
  page.Pinned(Anchor::Top, 0, -listsTop)
      .Tabs({"BUTTON_AVATARS", "BUTTON_FRAMES", "BUTTON_BADGES"}, Bind(&EditProfileController::ShowList));
  const kit::Box room = page.Stretched(0, listsTop + kTabsHeight + kGap, 0, 0).Area();
  const auto addList = [&room](Handle<ScrollView>& scrollRect, Handle<Node>& parent, bool canTakeOff) {
    const auto scroll = room.Stretched().List(0, 0);
    scrollRect = scroll.view;
    const kit::Box grid = scroll.Grid(ProfileCustomizeToggleItem::kSize, ProfileCustomizeToggleItem::kColumns, kGap);
    // The group sits on the grid node because an item looks for it on its direct parent in Setup.
    grid.node.Add<ToggleGroup>(canTakeOff);
    parent = grid.node;
  };
  // A badge may be taken off; an avatar and a frame may only be swapped.
  addList(m_AvatarScrollRect, m_AvatarsParent, false);
  addList(m_CoffeeScrollRect, m_CoffeesParent, false);
  addList(m_BadgeScrollRect, m_BadgesParent, true);
  // Until a tab is tapped all three lists would lie over one another, so the first is chosen here.
  ShowList(0);
}

void ProfileCustomizeToggleItem::Build(Node& root) {
  const kit::Box cell = root;
  cell.Stretched().Sprite(kit::Skin::Of(kit::Tone::Neutral).row);
  // The negative margins push the ring 3 beyond the cell on each side. The toggle shows it as its
  // mark.
  Node& chosen = cell.Named("Chosen").Stretched(-3, -3, -3, -3).Sprite({}, kit::kGo).SetRadius(30).SetStroke(8).node;
  m_Toggle = &root.Add<Toggle>().SetMarks(chosen);
  m_Toggle->onChanged.Add(this, &ProfileCustomizeToggleItem::OnToggleValueChanged);

  const kit::Box picture = cell.Child("Picture", Vec2(kItemIconSize + 14));
  m_Picture = picture.node;
  // Half of the side, 154 / 2 = 77, rounds the well into a circle, 7 wider than the icon all
  // round.
  picture.Stretched().Sprite({}, kit::kWell).SetRadius((kItemIconSize + 14) / 2);
  m_Icon = picture.Icon({}, kItemIconSize);
  m_Locked = picture.Named("Lock").Hidden().At(Anchor::BottomRight, -12, 12).Icon("icons/lock", 60).node;
  m_NewLabel = cell.Named("New").Hidden().At(Anchor::TopLeft, 40, -22).Badge("NEW_TEXT", kit::Tone::Alert).node;

  // The level caption, the price button and the video button share this strip; an item has one
  // requirement type, so Refresh shows at most one of them.
  const kit::Box bottom = cell.Pinned(Anchor::Bottom, 0, 18).Sized(ProfileCustomizeToggleItem::kSize.x - 24, 72).Area();
  const kit::Box level = bottom.Named("RequireLevel").Hidden().Stretched().Area();
  m_RequireLevel = level.node;
  level.At(Anchor::Left, 26, 0).Icon("icons/lock", 52);
  m_RequireLevelText =
      level.Stretched(50, 0, 0, 0).Label({}, kit::Inked(32, kit::kSoftInk)).node.Add<LocalizedKeyText>();
  m_BuyButton = bottom.Named("Buy").Hidden().Sized(0, 72).PriceButton({}, &ProfileCustomizeToggleItem::BuyButtonTap);
  // Both buttons call the same handler, which tells them apart by the requirement type.
  m_VideoButton = bottom.Named("Watch").Hidden().Sized(0, 72).VideoButton(LocalizedKey::RV_UNLOCK_TEXT,
                                                                          &ProfileCustomizeToggleItem::BuyButtonTap);
  m_TooltipButton = cell.Named("Hint").Hidden().TapArea(&ProfileCustomizeToggleItem::OnTooltipButtonTap).node;
  m_BalloonRoot = cell.At(Anchor::Top, 0, -20).Child("Balloons");
}

}  // namespace velmora
