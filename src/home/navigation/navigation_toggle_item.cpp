/*
 * Turns changes of a toggle into the look of its tab and a switch of pages. A tap and Select both
 * go through the toggle to OnToggleValueChanged, which pauses the home buttons, animates the tab
 * and, for a new selection, tells the analytics and the bar. Setup must run first, as it supplies
 * the bar and the home controller. A locked tab has its toggle disabled and shows a button that
 * opens a balloon instead.
 */
#include "home/navigation/navigation_toggle_item.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "home/home_controller.h"
#include "home/navigation/home_item_transition.h"
#include "home/navigation/home_navigation_bar.h"
#include "services/analytics/vl_analytics.h"
#include "ui/widgets/balloon.h"

namespace velmora {
namespace {

constexpr float kLookTime = 0.25f;
constexpr float kTapPause = 0.3f;
constexpr float kIdleIconScale = 0.7f;
constexpr float kIdleIconY = 10;
constexpr float kActiveIconY = 60;
constexpr Color kLockedTint = Color::Hex(0x7D6958);
constexpr Vec2 kBalloonOffset{70, 90};

}  // namespace

void NavigationToggleItem::Setup(HomeNavigationBar& homeNavigationBar) {
  m_HomeNavigationBar = homeNavigationBar;
  m_HomeController = Scenes::Find<HomeController>();
  m_TargetPage ? Unlock() : Lock();
  // The widths must be known before the next call, which may send the indicator to ActiveCenter.
  FitToBar();
  OnToggleValueChanged(m_Toggle->IsOn());
}

void NavigationToggleItem::FitToBar() {
  const float barWidth = m_HomeNavigationBar->node.Size().x;
  // One active and four inactive shares fill the bar: 0.32 + 4 * 0.17 = 1. At a width of 1000 they
  // are 320 and 170, and the centre of tab 2 is 320 / 2 + 170 * 2 = 500.
  m_ActiveWidth = barWidth * HomeNavigationBar::kActiveShare;
  m_InativeWidth = barWidth * HomeNavigationBar::kInactiveShare;
  ChangeLook(m_Toggle->IsOn());
  m_Look.Complete();
}

void NavigationToggleItem::Select() {
  // Keeps a tab without a page from being switched on, as the handler dereferences m_TargetPage.
  if (!m_TargetPage) return;
  if (TopView(m_Index) == TopView::HOME && m_Toggle->IsOn()) OnToggleValueChanged(true);
  m_Toggle->SetOn(true);
}

void NavigationToggleItem::OnToggleValueChanged(bool value) {
  // A tab that is selected before the bar has started catches up in Setup.
  if (!m_HomeNavigationBar) return;
  StartRoutine(DelayBetweenTap());
  ChangeLook(value);
  // The exchange runs for switching off too, so that the next switching on counts as new. A
  // repeated "on" ends here, before the page is touched.
  if (std::exchange(m_LastIsOn, value) || !value) return;
  if (const auto page = NavigationPageName(m_Index); page != NavigationPageName::Home) {
    VL_Analytics::NexaPopUp(EnumName(page), Const::HOME_LOCATION, ActionType::requiredClick, "");
  }
  m_HomeNavigationBar->MoveIndicator(ActiveCenter());
  m_HomeNavigationBar->ActiveItem(*m_TargetPage, m_Index);
}

void NavigationToggleItem::ChangeLook(bool isOn) {
  const Tweener tweens = Tweens();
  // A quick second tap would otherwise leave two sequences working on the same nodes. The joined
  // tweens run alongside the first, so the whole change takes kLookTime.
  m_Look.Kill();
  m_Look = tweens.Chain()
               .Append(tweens.Resize(node, {isOn ? m_ActiveWidth : m_InativeWidth, node.SizeDelta().y}, kLookTime))
               .Join(tweens.Scale(m_Icon, isOn ? 1 : kIdleIconScale, kLookTime))
               .Join(tweens.MoveAnchored(m_Icon, Axis::Y, isOn ? kActiveIconY : kIdleIconY, kLookTime))
               .Join(tweens.Fade(m_Text, isOn ? 1 : 0, kLookTime))
               .Join(tweens.Scale(m_Text, isOn ? 1 : 0, kLookTime));
}

Routine NavigationToggleItem::DelayBetweenTap() {
  // The league's results hold the buttons for longer themselves.
  if (User::data->league_ended) co_return;
  m_HomeController->InteractableAllButtons(false);
  co_await Seconds(kTapPause);
  m_HomeController->InteractableAllButtons(true);
}

void NavigationToggleItem::Lock(int unlockedLevel) {
  m_IsLock = true;
  m_UnlockedLevel = unlockedLevel;
  ActiveToggle(false);
  m_Icon->SetTint(kLockedTint);
  m_LockButton->SetActive(true);
}

void NavigationToggleItem::Unlock() {
  m_IsLock = false;
  ActiveToggle(true);
  m_Icon->SetTint(kWhite);
  m_LockButton->SetActive(false);
}

void NavigationToggleItem::OnLockToggle() {
  auto& balloon = node.Child("LockBalloon").Build<MessageBallon>();
  // Level 0, the default of Lock, selects the "coming soon" text.
  balloon.Init(m_UnlockedLevel != 0 ? Localizes::Get(LocalizedKey::MESSAGE_UNLOCKED_AT_LEVEL, m_UnlockedLevel)
                                    : Localizes::Get(LocalizedKey::BUILD_MAP_COMING_SOON));
  // The outer tabs push the balloon towards the middle: tab 0 by +70, tab 4 by -70, the others not
  // at all.
  const float inwards = m_Index == 0 ? 1 : m_Index == kTabCount - 1 ? -1 : 0;
  balloon.SetupCustomPosition(inwards * kBalloonOffset.x, kBalloonOffset.y);
  // Out of the row, so that the tabs to the right do not cover it.
  balloon.node.SetParent(m_HomeNavigationBar->node);
}

}  // namespace velmora
