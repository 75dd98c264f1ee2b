/*
 * Runs the daily reward popup and its gift cells. Opening it turns the stored wait into the time
 * still left, restarts the chain if the day has changed, hands the table's gifts to the cells and
 * then draws them. A countdown calls back each second to renew the cells, the day and the home
 * button. What a cell shows is worked out from User::data and its own wait, so after a claim the
 * cells are redrawn from there. Closing, pausing and quitting store the wait, which opening and
 * resuming shorten by the time gone since.
 */
#include "daily/reward/daily_reward_controller.h"

#include "core/localizes.h"
#include "core/tween_manager.h"
#include "core/user.h"
#include "daily/reward/daily_reward_button.h"
#include "daily/reward/daily_reward_rules.h"
#include "home/widgets/coin_status.h"
#include "home/widgets/heart.h"
#include "services/ads/ads_manager.h"
#include "services/publisher/publisher.h"
#include "ui/kit/kit.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Seconds from paying a video gift to the cell's own change to the tick. The redraw of each second
// may show the tick sooner.
constexpr float kClaimedLookDelay = 0.5f;
constexpr float kPunch = 0.5f;
constexpr float kPunchTime = 0.25f;
constexpr float kStatusDelay = 0.35f;

DailyRewardController* Popup(const Node& node) { return node.FindInParents<DailyRewardController>().Get(); }

}  // namespace

// ---- A gift

void DailyRewardItemHandler::Setup(const DailyRVRewardItem& item) {
  m_ItemReward = item;
  m_IsSetUp = true;
  packInGameItem->node.SetActive(true);
  packInGameItem->Setup(item);
  if (item.IsPackCollectionCardType()) packInGameItem->CustomSetupIcon(0.85f, 0, 7);
}

// The timed gift depends on its wait alone and is never Claimed. For videos, last_ads_reward_index
// counts the claimed gifts and so is also the index of the next one: at 2, gifts 0 and 1 are
// claimed, 2 can be taken and 3 is locked.
DailyRVRewardStatus DailyRewardItemHandler::dailyRewardStatus() const {
  if (IsTimed())
    return m_RemainTimeToCollect > 0 ? DailyRVRewardStatus::Uncollectable : DailyRVRewardStatus::Collectable;
  const int next = User::data->last_ads_reward_index;
  if (m_ItemReward.index < next) return DailyRVRewardStatus::Claimed;
  return m_ItemReward.index == next ? DailyRVRewardStatus::Collectable : DailyRVRewardStatus::Uncollectable;
}

void DailyRewardItemHandler::SwitchState(DailyRVRewardStatus status) {
  // A cell that has no gift yet shows none.
  if (!m_IsSetUp) return;
  switch (status) {
    case DailyRVRewardStatus::Claimed: return UpdateClaimedStateUI();
    case DailyRVRewardStatus::Uncollectable: return UpdateUncollectableStateUI();
    case DailyRVRewardStatus::Collectable: return UpdateCollectableStateUI();
  }
}

void DailyRewardItemHandler::UpdateCollectableStateUI() {
  m_StatusButton->node.SetActive(true);
  m_Checkmark->SetActive(false);
  m_StatusButton->SetAvailable(true).SetTone(IsTimed() ? kit::Tone::Go : kit::Tone::Video);
  m_StatusButton->SetText(Localizes::Get(IsTimed() ? LocalizedKey::BUTTON_COLLECT : LocalizedKey::BUTTON_UNLOCKFREE));
  m_ButtonShine->SetActive(true);
  // On a video cell the label is the video icon, which shows only while an ad is ready. The button
  // stays available either way.
  m_Label->SetActive(IsTimed() || PRPRewardedAds::IsReady());
}

void DailyRewardItemHandler::UpdateUncollectableStateUI() {
  m_StatusButton->node.SetActive(true);
  m_Checkmark->SetActive(false);
  m_StatusButton->SetAvailable(false);
  m_ButtonShine->SetActive(false);
  m_Label->SetActive(false);
  // Must come before the lock text, which is for videos only: the timed gift shows its countdown
  // on the same button.
  if (IsTimed()) return UpdateTimeUI();
  m_StatusButton->SetText(Localizes::Get(LocalizedKey::BUTTON_LOCKFREE));
}

// The claimed look hides the button; every other look shows it again.
void DailyRewardItemHandler::UpdateClaimedStateUI() {
  m_StatusButton->node.SetActive(false);
  m_Checkmark->SetActive(true);
  m_ButtonShine->SetActive(false);
  m_Label->SetActive(false);
}

void DailyRewardItemHandler::UpdateTimeUI() { m_StatusButton->SetText(kit::Countdown::Text(m_RemainTimeToCollect)); }

void DailyRewardItemHandler::OnASecondPassedOnForeground() {
  if (!IsTimed() || dailyRewardStatus() != DailyRVRewardStatus::Uncollectable) return;
  // Read from the end moment instead of counted down by 1, so a late or skipped tick does not
  // lengthen the wait.
  m_RemainTimeToCollect = kit::SecondsUntil(m_CollectableAt);
  m_RemainTimeToCollect > 0 ? UpdateTimeUI() : UpdateCollectableStateUI();
}

void DailyRewardItemHandler::OnTimeRewardButtonTap() {
  if (dailyRewardStatus() != DailyRVRewardStatus::Collectable) return;
  // This puts the full wait on the record, and the next line starts the same wait in the cell.
  // From then on a second tap fails the status check above.
  CollectTimedReward(m_ItemReward, m_StatusButton->node);
  SetNextCollectTime(m_ItemReward.duration);
  SwitchState(DailyRVRewardStatus::Uncollectable);
  // The home button keeps its own copy of the wait, so the new value has to be handed over before
  // it redraws.
  if (auto* popup = Popup(node); popup && popup->HomeButton()) {
    popup->HomeButton()->timeRemain = m_RemainTimeToCollect;
    popup->HomeButton()->UpdateButtonStatus();
  }
}

void DailyRewardItemHandler::OnAdsButtontap() {
  if (dailyRewardStatus() != DailyRVRewardStatus::Collectable) return;
  // The callback may run after the cell is gone, so it holds a handle to test and its own copy of
  // the gift.
  AdsManager::ShowRewardAds("From Daily Reward", [cell = Handle(this), reward = m_ItemReward](bool success) {
    if (!success) return;
    // The video was watched: it pays even if the popup has gone meanwhile.
    if (!cell || cell->dailyRewardStatus() != DailyRVRewardStatus::Collectable) {
      // Pays only while the chain still stands at this gift, so it cannot be paid twice. Gift 2 is
      // paid while the count is 2, but not at 3, nor at 0 after a new day's restart.
      if (reward.index == User::data->last_ads_reward_index) CollectVideoReward(reward, {});
      return;
    }
    cell->StartTask(cell->CoClaimVideo());
  });
}

Routine DailyRewardItemHandler::CoClaimVideo() {
  DailyRewardController* popup = Popup(node);
  // Payment comes before the pause, so the delay holds back only the look. It also raises the
  // claimed count, which the redraws below read.
  CollectVideoReward(m_ItemReward, m_StatusButton->node);
  if (popup) popup->UpdateProcessingUI(m_ItemReward.index);
  if (popup && popup->HomeButton()) popup->HomeButton()->UpdateButtonStatus();
  co_await Seconds(kClaimedLookDelay);
  UpdateClaimedStateUI();
  // The claimed count has moved on, so this redraw unlocks the next video's cell.
  if (popup) popup->InitRewardButtonList();
  m_Punch.Kill();
  m_Punch = Tweens().PunchScale(node, Vec3(kPunch), kPunchTime);
}

void DailyRewardItemHandler::OnDisable() { m_Punch.Kill(); }

// ---- The popup

void DailyRewardController::OnEnable() {
  StartRoutine(ActiveStatus());
  m_dailyRewardButton = Scenes::Find<DailyRewardButton>(Inactive::Include);
  // The stored wait must be in the cell before the time away is taken off: 600 stored and 200
  // seconds gone leave 400.
  Timed().SetNextCollectTime(User::data->reward_remain_time);
  CheckRemainTimeOnBackground();
  // Each second moves every cell's wait, and then the day and the home button with them.
  m_Countdown.Start(*this, kit::SecondsFromNow(Timed().RemainTimeToCollect()),
                    Bind([this](std::string) { OnASecondPassedOnForeground(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
  // Checked before the cells are filled and drawn, so that they show the restarted chain and not
  // yesterday's claims.
  if (IsNewRewardDay()) InitDailyRewardDataWhenNewDayCome();
  InitData();
  InitRewardButtonList();
  UpdateProcessingUI();
}

Routine DailyRewardController::ActiveStatus() {
  co_await Seconds(kStatusDelay);
  m_HeartStatus->node.SetActive(true);
  m_CoinsStatus->node.SetActive(true);
}

// Takes off the time since the last store, so it may run only once after each store; a second run
// would take the same seconds off again. A wait shorter than the time away ends at 0.
void DailyRewardController::CheckRemainTimeOnBackground() {
  const int away = SecondsSinceLastStored();
  for (const auto& cell : m_DailyRewardList) cell->SetNextCollectTime(cell->RemainTimeToCollect() - away);
}

// Resets the record, the timed cell and the home button, but draws no cell. Both callers redraw
// the cells and the bar afterwards.
void DailyRewardController::InitDailyRewardDataWhenNewDayCome() {
  ResetRewardDay();
  Timed().SetNextCollectTime(0);
  if (m_dailyRewardButton) {
    m_dailyRewardButton->timeRemain = 0;
    m_dailyRewardButton->UpdateButtonStatus();
  }
}

// Cell i takes entry i, and the shorter list ends the loop. The cell keeps the item as Shown
// returns it and later pays that same item, so a pack shown as coins is also paid as coins.
void DailyRewardController::InitData() {
  const auto& rewards = DailyRVRewardData::Get().dailyRVRewardItems;
  for (std::size_t cell = 0; cell < m_DailyRewardList.size() && cell < rewards.size(); ++cell) {
    m_DailyRewardList[cell]->Setup(Shown(rewards[cell]));
  }
}

void DailyRewardController::InitRewardButtonList() {
  for (const auto& cell : m_DailyRewardList) cell->SwitchState(cell->dailyRewardStatus());
}

void DailyRewardController::UpdateProcessingUI() {
  int claimed = 0;
  for (const auto& cell : m_DailyRewardList) {
    if (cell->IsTimed() || cell->ItemReward().index >= std::ssize(CollectedToggle)) continue;
    const bool isClaimed = cell->dailyRewardStatus() == DailyRVRewardStatus::Claimed;
    CollectedToggle[cell->ItemReward().index]->SetOnSilently(isClaimed);
    claimed += isClaimed ? 1 : 0;
  }
  const int steps = std::ssize(CollectedToggle) - 1;
  m_Processing.Kill();
  // The first toggle sits at the bar's start, so the fill counts gaps, not gifts. With 4 toggles,
  // 3 claims give (3 - 1) / 3, about 0.67; one claim gives 0, and no claim would give a negative
  // value, hence the max.
  CollectProcessing->SetFill(steps <= 0 ? 0 : std::max(0.f, float(claimed - 1) / float(steps)));
}

// Index 2 of 4 toggles moves the bar to 2 / 3, the same fill as the other overload gives for 3
// claims. The toggle is ticked only when the bar arrives.
void DailyRewardController::UpdateProcessingUI(int index) {
  const int steps = std::ssize(CollectedToggle) - 1;
  m_Processing.Kill();
  m_Processing = Tweens()
                     .Fill(CollectProcessing, steps <= 0 ? 0 : float(index) / float(steps), ProcessingDuration)
                     .Eased(Ease::OutCubic)
                     .OnComplete([this, index] {
                       if (index < 0 || index >= std::ssize(CollectedToggle)) return;
                       CollectedToggle[index]->SetOnSilently(true);
                       Tweens().PunchScale(CollectedToggle[index]->node, Vec3(kPunch), kPunchTime);
                     });
}

void DailyRewardController::OnASecondPassedOnForeground() {
  // Catches a date change while the popup is open.
  if (IsNewRewardDay()) {
    InitDailyRewardDataWhenNewDayCome();
    InitRewardButtonList();
    UpdateProcessingUI();
  }
  for (const auto& cell : m_DailyRewardList) cell->OnASecondPassedOnForeground();
  if (m_dailyRewardButton) m_dailyRewardButton->UpdateButtonStatus();
  // Redraws even when no wait has ended, so the video icons follow whether an ad is ready.
  InitRewardButtonList();
}

void DailyRewardController::StoreAndTellButton() {
  StoreTimeRemain(Timed().RemainTimeToCollect());
  if (!m_dailyRewardButton) return;
  m_dailyRewardButton->timeRemain = Timed().RemainTimeToCollect();
  m_dailyRewardButton->UpdateButtonStatus();
}

void DailyRewardController::OnDisable() { StoreAndTellButton(); }

// Also records the moment of the pause, from which OnResume counts the time away.
void DailyRewardController::OnPause() { StoreTimeRemain(Timed().RemainTimeToCollect()); }

// The day is not checked here; the next second's tick does that.
void DailyRewardController::OnResume() {
  CheckRemainTimeOnBackground();
  InitRewardButtonList();
  if (m_dailyRewardButton) {
    m_dailyRewardButton->timeRemain = Timed().RemainTimeToCollect();
    m_dailyRewardButton->UpdateButtonStatus();
  }
}

void DailyRewardController::OnQuit() { StoreTimeRemain(Timed().RemainTimeToCollect()); }

void DailyRewardController::OnKeyBack() {
  m_HeartStatus->node.SetActive(false);
  m_CoinsStatus->node.SetActive(false);
  if (TweenManager::instance) TweenManager::instance->KillTweenByOwner(TweenOwner::CoinAnimation);
  ScreenManager::Close(*this);
}

}  // namespace velmora
