/*
 * Runs the build screen: it counts the tokens spent during a visit, redraws the meters from that
 * count and from the current map, and leads from a finished map to the next. A flying token calls
 * `LayBrick` as it sets off; when it lands it asks `CheckOutOfTokens` and `CheckMapProgress`
 * whether the panel should close or the map make way. The two token amounts are set together from
 * the wallet, so their difference is what has been spent. `m_IsMovingMap` stays set through most
 * of the map change, which keeps other callers from starting it again.
 */
#include "home/maps/build_panel.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/ui_utils.h"
#include "core/user.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "home/maps/build_button.h"
#include "home/maps/build_rules.h"
#include "home/maps/build_tutorial.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "home/maps/map_item.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kOutOfTokensClose = 0.15f;
constexpr float kRewardDelay = 1;
constexpr float kFireWorkTime = 2;
// In world units, measured from the part towards the camera, whatever the distance between them.
constexpr float kLandingToCamera = 3;
constexpr float kRibbonFade = 0.3f;
constexpr float kRibbonReturnDelay = 0.7f;
constexpr float kRibbonShrink = 0.7f;
constexpr float kPanTime = 1;

}  // namespace

void BuildPanel::Setup() {
  m_BuildButtonControl->node.SetActive(true);
  m_TotalTokenAmount = m_CurrentTokenAmount = User::data->token;
  SetBrickProgress();
  if (const Handle<Map> map = m_MapHolderController->CurrentMap()) SetupRibbon(*map);
  SetTotalProgress();
  SetMapItemProgressPosition();
}

void BuildPanel::Show() {
  m_IsBuildPanelOn = true;
  m_BuildButtonControl->SetInteractable(true);
  // The saved index is clamped because a record may point past the last buildable map, and the
  // table is read here directly.
  const MapData& current =
      MapListData::Get().mapDatas[std::clamp(User::data->current_map, 0, MapListData::Get().LastBuildable())];
  // `CoMapFinished` pays from this copy, as the map holder has moved on by the time the reward is
  // claimed.
  m_CurrentMapReward.name = current.mapRewardData.name;
  m_CurrentMapReward.inGameItemList = current.mapRewardData.inGameItemList;
  // False means that this visit's spending has yet to be logged by `ClosePanel`. `OnDisable` logs
  // only in that case, so a normal close is logged once there and not again when the node goes
  // inactive.
  m_DidUseAllToken = false;
  node.SetActive(true);
  SetTakesInput(true);
  SlideIn();
  m_TotalTokenAmount = m_CurrentTokenAmount = User::data->token;
  SetBrickProgress();
  SetTotalProgress();
  SetMapItemProgressPosition();
  if (User::data->level_to_show == Const::LEVEL_UNLOCK_BUILD && !User::data->build_feature_first_appear) {
    // The first build is not to be left before the tokens are spent.
    m_CloseButton->node.SetActive(false);
    OpenTutorial(1);
  }
}

void BuildPanel::SetBrickProgress() {
  // No tokens at all shows an empty bar, not a division by zero.
  m_BrickProgress->SetFill(m_TotalTokenAmount > 0 ? float(m_CurrentTokenAmount) / float(m_TotalTokenAmount) : 0);
  m_BrickProgress->Caption().SetText(Format(TOKEN_FORMAT, m_CurrentTokenAmount));
}

void BuildPanel::ReduceBrickProgress() {
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  // The count never drops below zero here, and it stays put once the map needs no more bricks.
  if (map && map->NeededProgress() != 0 && m_CurrentTokenAmount > 0) --m_CurrentTokenAmount;
}

void BuildPanel::SetTotalProgress() {
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  if (!map) return;
  // At least 1, so that a map without bricks does not divide by zero. With 40 bricks of which 10
  // are still needed, the bar fills to 30 / 40 = 0.75.
  const int total = std::max(map->TotalBrick(), 1);
  m_TotalProgress->SetFill(float(map->TotalBrick() - map->NeededProgress()) / float(total));
  m_TotalProgress->Caption().SetText(Format("{0}%", map->GetProgressToPercent()));
}

void BuildPanel::SetupRibbon(const Map& map) {
  const auto& data = map.mapData();
  Map::ShowTitle(*m_Title->Get<Label>(), data ? data->localizeKey : "", map.MapName());
}

// Projects the growing point of the current part onto the screen and writes the bricks still
// missing there: a part of 12 with 5 laid shows 7.
void BuildPanel::SetMapItemProgressPosition() {
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  if (!map || !map->CurrentItem()) return;
  const Handle<MapItem> item = map->CurrentItem();
  UIUtils::SetRectTransformPositionByWorldPosition(m_BuildMapItemProgress->node, item->ItemProgress().ModelPosition(),
                                                   m_Camera);
  m_BuildMapItemProgress->SetText(Format(TOKEN_FORMAT, item->MaxProgress() - item->Progress()));
}

// The label is a screen node tied to a point in the world, so it is placed again on each update
// while the map is unfinished.
void BuildPanel::OnUpdate() {
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  if (map && !map->IsMapComplete()) SetMapItemProgressPosition();
}

// The order matters. `LayBrickFromToken` needs the count from before this token is taken off: with
// one token left it gets 1 and lays the brick, while 0 would lay nothing. `ReduceBrickProgress`
// looks at what the map still needs, so it runs before the map takes its brick; otherwise the
// token for the last brick would not be counted.
void BuildPanel::LayBrick() {
  LayBrickFromToken(m_CurrentTokenAmount);
  ReduceBrickProgress();
  SetBrickProgress();
  if (const Handle<Map> map = m_MapHolderController->CurrentMap()) map->IncreaseCurrentItemProgress();
  SetTotalProgress();
}

void BuildPanel::CheckMapProgress() {
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  if (!map || !map->IsMapComplete() || m_IsMovingMap) return;
  // Set before the routine starts, so that other tokens landing on the finished map do not start
  // it a second time.
  m_IsMovingMap = true;
  StartRoutine(CoMapFinished());
}

void BuildPanel::CheckOutOfTokens() { StartRoutine(CoOutOfTokens()); }

Routine BuildPanel::CoOutOfTokens() {
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  // A complete map is left to `CoMapFinished`, which decides for itself whether the panel closes.
  if (!map || map->IsMapComplete()) co_return;
  if (m_CurrentTokenAmount != 0 || !m_IsBuildPanelOn) co_return;
  m_BuildButtonControl->SetInteractable(false);
  // Cleared before the wait: several tokens can land after the last one was spent, and the later
  // ones then leave at the check above instead of closing the panel again.
  m_IsBuildPanelOn = false;
  co_await Seconds(kOutOfTokensClose);
  ClosePanel();
}

// Disabling always works, but enabling is refused while the maps change over; `CoMapFinished`
// enables the button itself at the end.
void BuildPanel::ToggleCloseButton(bool interactable) {
  if (!interactable) {
    m_CloseButton->SetInteractable(false);
  } else if (!m_CloseButton->IsInteractable() && !m_IsMovingMap) {
    m_CloseButton->SetInteractable(true);
  }
}

void BuildPanel::OpenTutorial(int index) {
  m_ProgressGroup->SetActive(false);
  // The next map's name stays up when the first is finished: the tip speaks of it.
  m_RibbonImage->SetActive(index == 2);
  m_BuildTutorial->OpenTutorial(index);
}

void BuildPanel::CloseTutorial() {
  m_ProgressGroup->SetActive(true);
  m_RibbonImage->SetActive(true);
}

void BuildPanel::ShowBuildReward() {
  const MapListData& list = MapListData::Get();
  const MapData& map = list.mapDatas[std::clamp(User::data->current_map, 0, list.LastBuildable())];
  ShowRewardUnder(*m_Gift, map.mapRewardData.inGameItemList);
}

void BuildPanel::PlayFireWork() {
  m_FireWork->SetActive(true);
  for (const auto& emitter : m_FireWork->FindAllInChildren<ParticleEmitter>()) emitter->Play();
  Tweens().After(kFireWorkTime, [this] { m_FireWork->SetActive(false); });
}

void BuildPanel::PlayTokenLanding(Vec3 where) {
  // The token lands inside the part; its sparkles burst on the camera's side of it, where they can be seen.
  m_TokenLanding->SetPosition(where + glm::normalize(m_Camera->node.Position() - where) * kLandingToCamera);
  m_TokenLanding->Get<ParticleEmitter>()->Play();
}

void BuildPanel::LogTokenSpent() {
  // The change is reported as a negative amount: opened with 40 and now at 25 gives -15.
  VL_Analytics::NexaCurrencyTransaction(m_CurrentTokenAmount - m_TotalTokenAmount, User::data->token, "Building",
                                        Const::META_BUILD_CURRENCY, Const::META_BUILD_NAME);
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  VL_Analytics::NexaMetaStats(User::data->current_map, map ? map->MapName() : "",
                              map ? map->GetProgressToPercent() : 0);
}

// Input stops at once, but the node stays active until the slide has ended, and the home's action
// bar returns only then.
void BuildPanel::ClosePanel() {
  LogTokenSpent();
  m_IsBuildPanelOn = false;
  m_BuildButtonControl->SetInteractable(false);
  m_DidUseAllToken = true;
  m_BuildButton->HideParticle();
  SetTakesInput(false);
  SlideOut([this] {
    node.SetActive(false);
    m_HomeController->ShowHomeActionBar();
    m_HomeController->GetMainPanel().Setup();
  });
}

void BuildPanel::OnDisable() {
  if (!m_DidUseAllToken) LogTokenSpent();
  m_BuildButton->HideParticle();
}

void BuildPanel::ShowBuildControls(bool shown) {
  m_BuildButtonControl->node.SetActive(shown);
  m_BuildMapItemProgress->node.SetActive(shown);
}

// The finish of a map in order: pay, celebrate, wait for the reward screens to go, swap the
// ribbon's name while panning to the next map, then hand the controls back or close.
Routine BuildPanel::CoMapFinished() {
  ZoomOutItem();
  m_BuildButton->HideParticle();
  ShowBuildControls(false);
  // Logged before `CompleteBuildMap`, so that the statistics are taken while the finished map is
  // still the current one.
  LogTokenSpent();
  m_MapHolderController->CompleteBuildMap();
  // Done before the first wait, so it does not depend on the celebration being played to its end.
  m_CurrentMapReward.ConsumeInGameItem(Const::META_BUILD_NAME);
  m_CloseButton->node.SetActive(false);

  const Handle<Map> next = m_MapHolderController->CurrentMap();
  const Vec3 target = MapHolderController::CentreOf(*next);
  m_CompleteParticle->SetActive(true);
  for (const auto& emitter : m_CompleteParticle->FindAllInChildren<ParticleEmitter>()) emitter->Play();
  co_await Seconds(kRewardDelay);

  if (!m_CurrentMapReward.InGameItemListFillterPackCard().empty()) {
    RewardManagerV2::instance->ClaimMultiReward(m_CurrentMapReward,
                                                {.sourceTitle = std::string(m_Title->Get<Label>()->Text())});
    RefreshableCurrency::RefreshAll();
  }
  // The fireworks would go off behind a reward screen that is still open.
  co_await Until(ScreenManager::IsNoMoreScreen);
  m_ProgressGroup->SetActive(false);
  PlayFireWork();
  co_await Seconds(kFireWorkTime);

  const Handle<Group> ribbon = m_RibbonImage->GetOrAdd<Group>();
  // The ribbon shrinks and fades for 0.3 s, changes its name while it cannot be seen, and starts
  // to return at 0.3 + 0.7 = 1 s, just as the one-second pan ends.
  Tweens().Scale(m_RibbonImage, kRibbonShrink, kRibbonFade);
  Tweens().Fade(ribbon, 0, kRibbonFade).OnComplete([this] {
    if (const Handle<Map> shown = m_MapHolderController->CurrentMap()) SetupRibbon(*shown);
  });
  Tweens().Scale(m_RibbonImage, 1, kRibbonFade).Delayed(kRibbonFade + kRibbonReturnDelay);
  Tweens().Fade(ribbon, 1, kRibbonFade).Delayed(kRibbonFade + kRibbonReturnDelay);
  co_await Tweens().Move(m_MapHolderController->MapHolder(), target, kPanTime);

  m_IsMovingMap = false;
  // The old map is in view during the pan, so it goes only afterwards.
  m_MapHolderController->DestroyLastMap();
  if (const Handle<Map> shown = m_MapHolderController->CurrentMap()) {
    m_HomeController->SetBackgroundColor(shown->BackgroundRenderer().top, shown->BackgroundRenderer().bottom);
    if (const auto& data = shown->mapData()) {
      // `Show` fills this copy only when the panel opens; without the refill here, the next map
      // finished in the same visit would pay this one's reward again.
      m_CurrentMapReward.name = data->mapRewardData.name;
      m_CurrentMapReward.inGameItemList = data->mapRewardData.inGameItemList;
    }
  }
  m_CloseButton->node.SetActive(true);
  m_CloseButton->SetInteractable(true);
  if (m_MapHolderController->IsMax()) {
    ClosePanel();
  } else {
    SetBrickProgress();
    SetTotalProgress();
    SetMapItemProgressPosition();
    ShowBuildControls(true);
    m_ProgressGroup->SetActive(true);
  }
  // Index 1 means that the first map, index 0, is done. This comes after the progress group is
  // shown above, because the tutorial hides that group again.
  if (User::data->current_map == 1 && !User::data->complete_first_build) OpenTutorial(2);
}

}  // namespace velmora
