/*
 * Lays out the home tab's controls over the map: a column of feature buttons on each side, a top
 * bar, the play and build buttons at the bottom and the map's name under the bar. They share one
 * group, through which SetButtonsInteractable switches them together, and each of these parts
 * carries a MoveUI with the direction of its slide. The input shield stands beside the group, not
 * in it.
 */
#include "economy/offers/deal_event_button.h"
#include "economy/offers/thematic_offer_button.h"
#include "economy/reward_chain/joy_bundle_button.h"
#include "home/buttons/button_column.h"
#include "home/buttons/home_slots.h"
#include "home/buttons/no_ads_button.h"
#include "home/buttons/piggy_bank_button.h"
#include "home/buttons/play_button.h"
#include "home/buttons/spin_button.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "home/profile/display_avatar.h"
#include "home/settings/btn_settings.h"
#include "home/widgets/coin_status.h"
#include "home/widgets/heart.h"
#include "home/widgets/move_ui.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

using Direction = MoveUI::Direction;

constexpr float kColumnMargin = 10;
constexpr float kAvatarSize = 104;
// The map's name over the island, under the top bar, which the columns leave free with some air around it.
constexpr float kMapNameTop = 30;
constexpr Vec2 kMapNameSize{360, 88};
constexpr float kMapNameAir = 8;

Node& AddColumn(Node& parent, Direction side) {
  const bool isLeft = side == Direction::Left;
  Node& column = parent.Child(isLeft ? "LeftColumn" : "RightColumn");
  column.Pinned(isLeft ? Anchor::TopLeft : Anchor::TopRight);
  column.At(isLeft ? kColumnMargin : -kColumnMargin, -MainPanel::kTopBarHeight).Add<MoveUI>(side);
  // The first argument is the height that the top bar and the navigation bar take together. The
  // map's name then claims 360 + 2 * 8 = 376 across and 30 + 88 + 8 = 126 down from the column's
  // top.
  column.Add<ButtonColumn>(MainPanel::kTopBarHeight + HomeNavigationBar::kClearance, kMapNameSize.x + 2 * kMapNameAir,
                           kMapNameTop + kMapNameSize.y + kMapNameAir, kColumnMargin, isLeft ? 1.f : -1.f);
  return column;
}

}  // namespace

void MainPanel::Build(Node& root) {
  BuildPanelRoot(root);
  Node& buttons = root.Child("Buttons").Stretched();
  m_Buttons = buttons.Add<Group>();
  BuildColumns(buttons);
  BuildTopBar(buttons.Child("TopBar"));
  m_PlayButton = buttons.Child("Play").Anchored(Anchor::Bottom).Build<PlayButton>();
  m_PlayButton->node.Add<MoveUI>(Direction::Down);
  BuildMapControls(buttons);

  // Starts hidden. The progress sequence shows it while popups wait or a button pays its gain
  // first, and its PointerArea then takes the taps meant for the controls.
  m_BlockRaycastShield = root.Child("BlockRaycastShield").Stretched().Hidden();
  m_BlockRaycastShield->Add<PointerArea>();
}

void MainPanel::BuildTopBar(Node& root) {
  const kit::Box bar = root.Pinned(Anchor::Top).Sized(0, kTopBarHeight).StretchedX();
  root.Add<MoveUI>(Direction::Up);
  bar.Pinned(Anchor::Left, 12, 0)
      .Child("Profile", Vec2(kAvatarSize))
      .Build<DisplayAvatar>(DisplayAvatar::Tap::OpenProfile);
  bar.At(kLivesX, 0).Child("Lives").Build<Heart>();
  // The binding is made while the bar is built, so m_HomeController has to be set by then.
  bar.At(kCoinsX, 0).Child("Coins").Build<CoinStatus>(m_HomeController->Bind(&HomeController::ShowCoinShop));
  bar.Pinned(Anchor::Right, -14, 0).Child("Gear").Build<BtnSettings>();
}

// Neither button is finished here: SetupPlayAndBuildButtons places, scales and shows or hides the
// build button, and writes the map's name on the view button.
void MainPanel::BuildMapControls(Node& parent) {
  const kit::Box buttons(parent);
  m_BuildButton = buttons.Named("Build")
                      .Pinned(Anchor::Bottom)
                      .Sized(320, 120)
                      .MainButton("BUTTON_BUILD", &MainPanel::ShowBuildPanel, kit::Tone::Build);
  m_BuildButton->node.Add<MoveUI>(Direction::Down);
  m_BuildNotify = kit::Box(m_BuildButton->Face()).Badge().node;

  // The name of the map over it, which opens the map viewer.
  m_ViewButton = buttons.Named("ViewMap")
                     .Pinned(Anchor::Top, 0, -kTopBarHeight - kMapNameTop)
                     .Sized(kMapNameSize.x, kMapNameSize.y)
                     .Button(kit::Plain(""), [this] { ViewButtonTap("BUTTON_BACK"); }, kit::Tone::Build);
  m_ViewButton->node.Add<MoveUI>(Direction::Up);
}

// The buttons refresh, and so queue their popups, in this order.
void MainPanel::BuildColumns(Node& parent) {
  // Index 0 has to be the left column: ShownColumnButtons compares with it to tell the sides
  // apart, and both the map and the play button are fitted by that answer.
  Node& left = *(m_Columns[0] = AddColumn(parent, Direction::Left));
  m_SpinButton = left.Child("Spin").Build<SpinButton>();
  for (const DealData& deal : DealData::All()) left.Child("Deal").Build<DealEventButton>(deal);
  HomeSlots::BuildColumn(left, true);

  Node& right = *(m_Columns[1] = AddColumn(parent, Direction::Right));
  m_PiggyBankButton = right.Child("PiggyBank").Build<PiggyBankButton>();
  right.Child("JoyBundle").Build<JoyBundleButton>();
  right.Child("ThematicOffer").Build<ThematicOfferButton>();
  HomeSlots::BuildColumn(right, false);
  // OnStart moves this button to the last place again, after the others have entered home.
  m_NoAdsButton = right.Child("NoAds").Build<NoAdsButton>();
}

}  // namespace velmora
