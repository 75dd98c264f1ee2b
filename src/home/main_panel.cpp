#include "home/main_panel.h"

#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "home/buttons/no_ads_button.h"
#include "home/buttons/piggy_bank_button.h"
#include "home/buttons/play_button.h"
#include "home/buttons/progress_home_button.h"
#include "home/buttons/spin_button.h"
#include "home/home_controller.h"
#include "home/home_rules.h"
#include "home/maps/build_panel.h"
#include "home/maps/build_rules.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "home/maps/view_panel.h"
#include "home/widgets/move_ui.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The play button keeps its place when the build button comes: lower, the win streak's bar under it would go
// behind the raised Home tab.
constexpr float kPlayButtonY = 330;
constexpr Vec2 kBuildButtonPosition{0, 495};
constexpr float kBuildButtonScale = 0.85f;
constexpr float kSequenceDelay = 0.3f;
constexpr float kChallengeReturnDelay = 0.35f;
constexpr float kGainInterval = 0.15f;
constexpr float kGainTime = 1.5f;
// The coffee missions' toasts follow the gains, one for each reached task.
constexpr float kNoticeDelay = 0.5f;
constexpr float kNoticeInterval = 3;
// The island under a map, in the map's own units, and the least that it keeps of its size for crowded columns.
constexpr float kIslandHalfWidth = 3.5f;
constexpr float kIslandDepth = 2;
constexpr float kMapGap = 12;
constexpr float kLeastMapScale = 0.5f;
// Between the play button and a column's button beside it: more than the play button's pulse takes.
constexpr float kPlayButtonGap = 16;

}  // namespace

std::function<bool()> MainPanel::Gate() {
  return [panel = Scenes::Find<MainPanel>(Inactive::Include)] { return panel && panel->CheckShowCondition(); };
}

bool MainPanel::CheckShowCondition() const { return m_HomeController->CheckShowPopupCondition(); }

bool MainPanel::CheckNoMoreScreenPending() const {
  return ScreenManager::PendingScreensCount() == 1 && CheckShowCondition();
}

Handles<HomeButton> MainPanel::HomeButtons() const { return node.FindAllInChildren<HomeButton>(Inactive::Include); }

void MainPanel::Setup() {
  CameraZoomOut();
  m_HomeController->ShowHomeActionBar();
  m_PlayButton->SetLevel(User::data->level_to_show);
  node.SetActive(true);
  SetTakesInput(true);
  m_ViewButton->node.SetActive(true);
  SetupPlayAndBuildButtons();
  SlideIn();
  const UserData& record = *User::data;
  const bool isOnHomeTab = m_HomeController->HomeNavigationBarComponent().LastIndex() == int(TopView::HOME);
  if (record.level_to_show == Const::LEVEL_UNLOCK_BUILD && record.token > 0 && !record.build_feature_first_appear &&
      isOnHomeTab) {
    ShowBuildPanel();
  }
}

void MainPanel::SetupPlayAndBuildButtons() {
  const MapHolderController& holder = m_HomeController->GetMapHolder();
  const bool canBuild = User::data->token > 0 && !holder.IsMax();
  m_BuildButton->node.SetActive(canBuild);
  if (canBuild) {
    m_BuildButton->node.At(kBuildButtonPosition).Scaled(kBuildButtonScale);
    m_BuildButton->node.Get<MoveUI>()->ReapplyPosition(MoveUI::Direction::Down);
  }
  m_BuildNotify->SetActive(EnoughTokenForBuild() && !holder.IsMax());
  m_PlayButton->node.At(0, kPlayButtonY).Get<MoveUI>()->ReapplyPosition(MoveUI::Direction::Down);
  if (const Handle<Map> map = holder.CurrentMap()) {
    const auto& data = map->mapData();
    Map::ShowTitle(m_ViewButton->Caption(), data ? data->localizeKey : "", map->MapName());
  }
}

void MainPanel::ShowBuildPanel() {
  SetTakesInput(false);
  m_HomeController->HideHomeActionBar(MoveUI::kMoveTime);
  SlideOut([this] {
    m_HomeController->GetBuildPanel().Show();
    CameraZoomIn();
  });
}

void MainPanel::ViewButtonTap(const TextId& viewBackButtonText) {
  m_ViewButton->node.SetActive(false);
  const Handle<Map> map = m_HomeController->GetMapHolder().CurrentMap();
  if (User::data->token >= 1 && User::data->current_map <= MapListData::Get().Placeholder() && map &&
      map->NeededProgress() != 0) {
    return ShowBuildPanel();
  }
  SetTakesInput(false);
  SlideOut([this, viewBackButtonText] {
    m_HomeController->GetViewPanel().Setup(viewBackButtonText);
    CameraZoomIn();
    node.SetActive(false);
  });
  m_HomeController->HideHomeActionBar(MoveUI::kMoveTime);
}

void MainPanel::OnEnable() {
  RefreshableCurrency::RefreshAll();
  ActiveBlockRayCastShield(false);
  m_PlayButton->TogglePlayButtonX2Decoration();
  TimeManager::onASecondPassedOnForeground.Add(this, &MainPanel::OnASecondPassedOnForeground);
  m_RemainTime = int((Clock::Today().AddDays(1) - Clock::Now()).TotalSeconds());
  // The first time, the rest waits for OnStart and today's list of events.
  if (!isInitialized) return;
  RedrawButtons();
  m_HomeController->CheckShowLeague();
  OpenWaitingScreens();
  if (m_HomeController->GetMapHolder().CurrentMap()) SetupPlayAndBuildButtons();
  RunButtonAnimationList();
}

void MainPanel::OnStart() {
  for (const LiveEvent& event : LiveEvents::All()) {
    if (event.refreshAtHome) event.refreshAtHome();
  }
  OpenWaitingScreens();
  RedrawButtons();
  for (const auto& button : HomeButtons()) button->OnHomeEntered();
  ActiveLiveOpsEvent();
  m_NoAdsButton->node.MoveToLast();
  EventManager::instance->onFinishedListEmptied.Add(this, &MainPanel::ActiveLiveOpsEvent);
  RunButtonAnimationList();
  isInitialized = true;
}

void MainPanel::OnDisable() {
  EndProgressSequence();
  // Only the home tab's columns crowd the map.
  if (const Handle<Map> map = m_HomeController ? m_HomeController->GetMapHolder().CurrentMap() : Handle<Map>()) {
    map->node.SetLocalScale(MapHolderController::kMapScale);
  }
  TimeManager::onASecondPassedOnForeground.Remove(this);
}

void MainPanel::OnLateUpdate() {
  // Countdowns tick only in the foreground. After a time away each shown button starts again from the clock, as on a
  // return to the home tab, once the scheduler has rebuilt the day's events; then each event takes its new state.
  if (std::exchange(m_HasResumed, false) && isInitialized) {
    m_RemainTime = int((Clock::Today().AddDays(1) - Clock::Now()).TotalSeconds());
    for (const auto& button : HomeButtons()) {
      if (!button->node.IsActiveSelf()) continue;
      button->node.SetActive(false);
      button->node.SetActive(true);
    }
    ActiveLiveOpsEvent();
  }
  FitMapBetweenColumns();
  FitPlayButtonBetweenColumns();
}

std::vector<std::pair<Rect, bool>> MainPanel::ShownColumnButtons() const {
  std::vector<std::pair<Rect, bool>> buttons;
  for (const Handle<Node>& column : m_Columns) {
    if (!column->IsActive()) continue;
    // Button by button: a column that goes on in a second one leaves a gap between the two.
    for (const auto& button : column->ChildList()) {
      if (!button->IsActiveSelf()) continue;
      Rect rect = button->WorldRect();
      if (const Handle<Node> tag = button->FindDescendant("Tag"); tag && tag->IsActive()) {
        const Rect drawn = tag->WorldRect();
        rect = {glm::min(rect.min, drawn.min), glm::max(rect.max, drawn.max)};
      }
      buttons.emplace_back(rect, column == m_Columns[0]);
    }
  }
  return buttons;
}

// Buttons above the island leave it whole. Those that lie beside it make it yield, and give it back as their columns
// slide away, so the map keeps clear of the buttons without a jump.
void MainPanel::FitMapBetweenColumns() {
  constexpr float mapScale = MapHolderController::kMapScale;
  const Handle<Map> map = m_HomeController->GetMapHolder().CurrentMap();
  if (!map) return;
  const Vec3 origin = map->node.Position();
  const Vec2 centre = Vec2(m_Camera->WorldToScreen(origin));
  Rect island{centre, centre};
  for (const float x : {-1.f, 1.f}) {
    for (const float y : {-kIslandDepth, 0.f}) {
      for (const float z : {-1.f, 1.f}) {
        const Vec3 corner = origin + Vec3(x * kIslandHalfWidth, y, z * kIslandHalfWidth) * mapScale;
        const Vec2 point = Vec2(m_Camera->WorldToScreen(corner));
        island = {glm::min(island.min, point), glm::max(island.max, point)};
      }
    }
  }
  float yield = 1;
  // A column that goes on in a second one may end above the island on the inner side.
  for (const auto& [rect, isLeft] : ShownColumnButtons()) {
    if (rect.Height() <= 0 || rect.min.y >= island.max.y || rect.max.y <= island.min.y) continue;
    const float room = isLeft ? centre.x - rect.max.x - kMapGap : rect.min.x - kMapGap - centre.x;
    const float half = isLeft ? centre.x - island.min.x : island.max.x - centre.x;
    if (half > 0) yield = std::min(yield, room / half);
  }
  map->node.SetLocalScale(mapScale * std::clamp(yield, kLeastMapScale, 1.f));
}

// The play button stays centred and as wide on either side: it yields to the widest button or tag that lies in its
// rows, on whichever side, and takes its width back as they go or slide away.
void MainPanel::FitPlayButtonBetweenColumns() {
  Node& play = m_PlayButton->node;
  const Rect rows = play.WorldRect();
  const float unit = rows.Width() / std::max(play.Size().x, 1.f);
  if (unit <= 0) return;
  const float centre = rows.Center().x;
  float half = std::numeric_limits<float>::infinity();
  for (const auto& [rect, isLeft] : ShownColumnButtons()) {
    if (rect.Height() <= 0 || rect.min.y >= rows.max.y || rect.max.y <= rows.min.y) continue;
    half = std::min(half, isLeft ? centre - rect.max.x : rect.min.x - centre);
  }
  m_PlayButton->SetWidth(2 * (half / unit - kPlayButtonGap));
}

void MainPanel::OnASecondPassedOnForeground() {
  if (!User::data->is_in_double_reward_time) m_PlayButton->TogglePlayButtonX2Decoration();
  if (m_RemainTime > 0 && --m_RemainTime == 0) m_SpinButton->OnNewDay();
}

void MainPanel::RedrawButtons() {
  for (const auto& button : HomeButtons()) button->Redraw();
  m_NoAdsButton->Redraw();
}

void MainPanel::ActiveLiveOpsEvent() {
  for (const auto& button : HomeButtons()) button->Refresh();
}

void MainPanel::RefreshPiggy() { m_PiggyBankButton->Redraw(); }

void MainPanel::OpenWaitingScreens() {
  // Card packs from the store, the offers and the rest open here; the league's results go first.
  if (User::data->league_ended) return;
  for (const LiveEvent& event : LiveEvents::All()) {
    if (event.openWaitingAtHome) event.openWaitingAtHome();
  }
}

void MainPanel::RunButtonAnimationList() {
  m_ProgressSequence.Stop();
  m_ProgressSequence = StartRoutine(CoProgressSequence());
}

Routine MainPanel::CoProgressSequence() {
  KeepHomeSetUp();
  isDoneButtonProgressAnim = false;
  // Back from a day of the daily challenge, the gains wait until the player leaves its calendar.
  if (m_HomeController->GoToChallenge()) {
    co_await Seconds(kChallengeReturnDelay);
    co_await Until([home = m_HomeController] {
      return !home || home->HomeNavigationBarComponent().LastIndex() == int(TopView::HOME);
    });
  }
  // The league's results come first; the sequence runs again when the player is back on this tab.
  if (User::data->league_ended) co_return;
  // A tap must not get ahead of the popups that wait.
  ActiveBlockRayCastShield(ScreenManager::PendingScreensCount() > 0);
  if (ScreenManager::IsNoMoreScreen()) co_await Seconds(kSequenceDelay);
  co_await Until(ScreenManager::IsNoMoreScreen);

  if (m_SpinButton->node.IsActiveSelf()) co_await m_SpinButton->RefreshSpinProgress();
  // A button that pays its gain on its own (the strawberry juice's milestones) goes first, under a shield.
  for (const auto& button : HomeButtons()) {
    if (!button || !button->node.IsActive() || !button->PaysGainFirst()) continue;
    ActiveBlockRayCastShield(true);
    button->PlayGainFirst();
    co_await Until([button] { return !button || (button->IsGainPlayed() && ScreenManager::IsNoMoreScreen()); });
    ActiveBlockRayCastShield(false);
  }
  bool hasPlayedGain = false;
  for (const auto& button : node.FindAllInChildren<ProgressHomeButton>()) {
    if (!button || !button->node.IsActive() || !button->CanRunProgress()) continue;
    button->GainProgress();
    hasPlayedGain = true;
    co_await Seconds(kGainInterval);
  }
  if (hasPlayedGain) co_await Seconds(kGainTime);
  for (const auto& button : HomeButtons()) {
    if (!button || !button->HasNotices()) continue;
    co_await Seconds(kNoticeDelay);
    if (button) button->ShowNotices(node, kNoticeInterval);
  }
  EndProgressSequence();
}

void MainPanel::EndProgressSequence() {
  ActiveBlockRayCastShield(false);
  isDoneButtonProgressAnim = true;
}

}  // namespace velmora
