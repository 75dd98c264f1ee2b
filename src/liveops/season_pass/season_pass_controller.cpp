/*
 * Runs the season pass's screen from its opening to its close. Init builds a row for each
 * checkpoint and holds the newly reached ones in a locked look, then starts either the first-visit
 * tour or the bar's animation, whose end starts CoReveal. Until that routine moves m_ToShowIndex
 * up to m_CurrentIndex, the claim-all logic leaves the new rows out. The routines share one shield
 * that blocks taps while they run. OnEnable restarts the countdown, which closes the screen when
 * the season ends.
 */
#include "liveops/season_pass/season_pass_controller.h"

#include "core/localizes.h"
#include "core/user.h"
#include "liveops/season_pass/season_pass_bank_bonus.h"
#include "liveops/season_pass/season_pass_item.h"
#include "liveops/season_pass/season_pass_offer_controller.h"
#include "liveops/season_pass/season_pass_progress_bar.h"
#include "liveops/season_pass/season_pass_single_item.h"
#include "liveops/season_pass/season_pass_tutorial_controller.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr float kGoldColumnDimmed = 0.7f;
// A header decoration's strip repeats every so many units.
constexpr float kHeaderTileWidth = 240;
constexpr float kTrailTime = 0.5f;
// As long as the trail's flight, so the lock starts to open just as the trail reaches it.
constexpr float kAfterTrail = 0.5f;
constexpr float kAfterUnlock = 1;
constexpr float kScrollTimePerRow = 0.45f;
constexpr int kRowsKeptInView = 5;
constexpr float kRowInterval = 0.3f;
constexpr float kAfterLock = 1;
constexpr float kRevealEndDelay = 0.25f;
constexpr float kFirstVisitPause = 1;
constexpr float kFirstVisitTimePerRow = 0.15f;
constexpr float kBlockTime = 1;
// The distance from the top of one row to the top of the next, on which all scroll arithmetic here
// rests.
constexpr float kRowStep = SeasonPassItem::kHeight + SeasonPassController::kRowSpacing;
constexpr int kLayoutFrames = 3;

const SeasonPassData& Pass() { return SeasonPassListData::Pass(); }

}  // namespace

// The screen beneath is either destroyed or merely hidden, never both. The arguments are captured
// by value because Init runs later, when the queued screen comes up.
void SeasonPassController::Open(bool isFirstEverUnlocked, int toShowPoints, int points, bool destroyTopScreen) {
  ScreenManager::Add<SeasonPassController>(
      {.showAnimation = "FadeShow",
       .hideAnimation = "FadeHide",
       .destroyTopScreen = destroyTopScreen,
       .hideTopScreen = !destroyTopScreen},
      [=](SeasonPassController& screen) { screen.Init(isFirstEverUnlocked, toShowPoints, points); });
}

void SeasonPassController::Init(bool isFirstEverUnlocked, int toShowPoints, int points) {
  const SeasonPassData& pass = Pass();
  UpdateTheme();
  const UserData& record = *User::data;
  // Each of the two falls back on the record separately, so a caller may fix one and leave the
  // other negative.
  const int shown = toShowPoints < 0 ? record.season_pass_points_to_show : toShowPoints;
  const int current = points < 0 ? record.season_pass_points : points;
  m_ToShowIndex = pass.GetCheckPointIndex(shown);
  m_CurrentIndex = pass.GetCheckPointIndex(current);
  m_SeasonPassProgressBar->SetupProgressBar(shown, current);

  // Built anew at every opening, so that the rows always follow the pass in force.
  for (const SeasonPassCheckPoint& checkpoint : pass.seasonPassCheckPointList) {
    const int i = checkpoint.checkPointIndex;
    auto& row = kit::Box(*m_ItemsParentTransform)
                    .Named(fmt::format("CheckPoint {}", i))
                    .Child("Row", {kit::kContentWidth, SeasonPassItem::kHeight})
                    .Build<SeasonPassItem>(i);
    row.Setup(checkpoint);
    // With index 1 shown and 3 reached, rows 0 and 1 take their own states, row 2 looks like the
    // next to claim, rows 3 and 4 look locked, and rows from 5 on take their own again. Row 4 is
    // included because it becomes the next to claim only when the reveal ends. With nothing shown
    // yet the index is -1, so row 0 is the next.
    if (i == m_ToShowIndex + 1) {
      row.SetItemState(SeasonPassItemState::NextToClaim, SeasonPassSingleItemState::NotClaimable);
    } else if (i <= m_ToShowIndex || i > m_CurrentIndex + 1) {
      row.SetupState(SeasonPassItemState::None, SeasonPassSingleItemState::None);
    } else {
      row.SetItemState(SeasonPassItemState::NotClaimable, SeasonPassSingleItemState::NotClaimable);
    }
    row.OnSeasonPassItemFinishClaim = Bind(&SeasonPassController::ToggleClaimAllButtons);
    row.BlockRaycastIfNeeded = Bind(&SeasonPassController::BlockRaycastIfNeeded);
    m_SeasonPassItemList.push_back(row);
  }
  // The rows were appended after these two, so both are moved behind them; the bank goes second
  // and so ends up last.
  m_ClaimAllButtonDynamicContainer->MoveToLast();
  m_BankBonus->node.MoveToLast();
  m_BankBonus->SetItemState(pass.bankBonusState());

  if (isFirstEverUnlocked) {
    StartRoutine(CoFirstVisit());
  } else {
    StartRoutine(CoScrollToRow(m_ToShowIndex));
    // The callback is set before the animation starts, so that its end can't be missed. The shield
    // goes up here only if the bar really runs, since it is CoReveal, started by that callback,
    // that takes it down again.
    m_SeasonPassProgressBar->OnProgressBarFinishAnim = [this] { StartRoutine(CoReveal()); };
    m_SeasonPassProgressBar->GainProgressAnim();
    if (m_SeasonPassProgressBar->IsRunAnim()) m_BlockRaycastShield->SetActive(true);
  }
  ToggleClaimAllButtons();
  // From now on an enabling refreshes the rows and the bank; before this point OnEnable leaves
  // them to Init.
  m_IsInitialized = true;
}

void SeasonPassController::OnEnable() {
  m_RemainTime = EventManager::instance->GetRemainTime(InGameEventType::SeasonPass);
  m_Countdown.Start(*this, kit::SecondsFromNow(m_RemainTime),
                    Bind([this](std::string) { OnASecondPassedOnForeground(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
  UpdateUI();
  if (m_IsInitialized) SetupItemListState();
}

void SeasonPassController::OnASecondPassedOnForeground() {
  m_RemainTime = m_Countdown.Seconds();
  m_TimerText->SetText(kit::Countdown::Text(m_RemainTime));
  // Besides the clock, the player's own flag is checked at each tick, so leaving the season closes
  // the screen even with time left.
  if (m_RemainTime <= 0 || !User::data->inSeasonPassEventTime) ScreenManager::Close(*this);
}

void SeasonPassController::UpdateUI() {
  m_TimerText->SetText(kit::Countdown::Text(m_RemainTime));
  const bool hasGoldPass = User::data->season_pass_gold_pass_unlocked;
  m_ActivateGoldPassButton->node.SetActive(!hasGoldPass);
  m_GoldColumnGroup->SetAlpha(hasGoldPass ? 1 : kGoldColumnDimmed);
  ToggleClaimAllButtons();
}

// An empty title picture leaves what the screen was built with, while an empty ornament or info
// bar is hidden. It runs first in Init, before any row exists.
void SeasonPassController::UpdateTheme() {
  const SeasonPassEventSkin& skin = Pass().eventSkin;
  if (!skin.titleSprite.empty()) m_TitleImage->SetPicture(skin.titleSprite);
  if (!skin.freePassTitleSprite.empty()) m_FreePassTitle->Background().SetPicture(skin.freePassTitleSprite);
  if (!skin.goldPassTitleSprite.empty()) m_GoldPassTitle->Background().SetPicture(skin.goldPassTitleSprite);
  for (const auto& [ornament, picture] :
       {std::pair(m_LeftRewardTop, &skin.leftRewardTop), std::pair(m_RightRewardTop, &skin.rightRewardTop)}) {
    ornament->node.SetActive(!picture->empty());
    if (!picture->empty()) ornament->SetPicture(*picture);
  }
  // The old decoration is removed even if the new skin has none, so decorations don't pile up.
  m_HeaderImageTransform->DestroyChildren();
  if (!skin.headerBGObject.empty()) {
    Node& decoration = m_HeaderImageTransform->Child("Decoration").Stretched();
    decoration.Add<Image>(skin.headerBGObject).SetTiled(Vec2(kHeaderTileWidth, m_HeaderImageTransform->Size().y));
  }
  m_BackgroundBottom->SetTint(kit::ParseColor(skin.backgroundBottomColor, m_BackgroundBottom->Tint()));
  m_InfoBarPanel->node.SetActive(!skin.infoBarPanel.empty());
  if (!skin.infoBarPanel.empty()) m_InfoBarPanel->SetPicture(skin.infoBarPanel);
}

void SeasonPassController::SetupItemListState() {
  for (const auto& row : m_SeasonPassItemList)
    row->SetupState(SeasonPassItemState::None, SeasonPassSingleItemState::None);
  m_BankBonus->SetItemState(Pass().bankBonusState());
}

void SeasonPassController::OnKeyBack() { ScreenManager::Close(*this); }

// Plays the unlocking of the rows from m_ToShowIndex + 1 to m_CurrentIndex. If no checkpoint was
// reached it only lifts the shield, which Init may have put up for the bar. The bounds checks on
// the row list let an index past its end skip its step.
Routine SeasonPassController::CoReveal() {
  if (m_ToShowIndex == m_CurrentIndex) {
    m_BlockRaycastShield->SetActive(false);
    co_return;
  }
  m_BlockRaycastShield->SetActive(true);
  const int first = m_ToShowIndex + 1;
  if (first < int(m_SeasonPassItemList.size())) PlayUITrail(m_SeasonPassItemList[first]->LockTransform());
  co_await Seconds(kAfterTrail);
  if (first < int(m_SeasonPassItemList.size())) m_SeasonPassItemList[first]->ItemAnimation().Play("SSpass-Unlock");
  co_await Seconds(kAfterUnlock);

  const int rows = m_CurrentIndex - m_ToShowIndex;
  const float rowStep = kRowStep;
  const float contentHeight = m_ScrollRect->Content().Size().y;
  // Scroll position 1 is the top, so range * (1 - position) is the distance scrolled down. With a
  // step of 100, a range of 1000 and position 0.8, that is 200; two new rows make it 400, and the
  // target is 1 - 400 / 1000 = 0.6, reached in 0.9 seconds. The cap keeps five rows' height of
  // content below the offset.
  const float offset = std::min(m_ScrollRect->Range() * (1 - m_ScrollRect->ScrollPosition()) + rowStep * float(rows),
                                contentHeight - kRowsKeptInView * rowStep);
  const float range = m_ScrollRect->Range();
  if (range > 0) {
    Tweens().Scroll(*m_ScrollRect, std::clamp(1 - offset / range, 0.f, 1.f), float(rows) * kScrollTimePerRow);
  }
  // The scroll isn't awaited, so the rows unlock one by one while the list is still moving.
  for (int i = first; i <= m_CurrentIndex && i < int(m_SeasonPassItemList.size()); ++i) {
    m_SeasonPassItemList[i]->PlayItemAnimation(true);
    co_await Seconds(kRowInterval);
  }
  co_await Seconds(kRowInterval);
  if (m_CurrentIndex + 1 < int(m_SeasonPassItemList.size())) {
    m_SeasonPassItemList[m_CurrentIndex + 1]->PlayItemAnimation(false);
    co_await Seconds(kAfterLock);
  }
  // The rows take their true states only after their animations. The index moves next, and the
  // claim-all buttons come after it because their count stops at m_ToShowIndex.
  SetupItemListState();
  m_ToShowIndex = m_CurrentIndex;
  ToggleClaimAllButtons();
  co_await Seconds(kRevealEndDelay);
  m_BlockRaycastShield->SetActive(false);
}

// Starts at the bottom of the list and glides up to the first row, taking longer for a longer
// pass: 30 rows take 30 * 0.15 = 4.5 seconds. The shield is lifted before the tutorial opens on
// the first free reward.
Routine SeasonPassController::CoFirstVisit() {
  m_BlockRaycastShield->SetActive(true);
  m_ScrollRect->SetScrollPosition(0);
  co_await Seconds(kFirstVisitPause);
  const float time = float(m_SeasonPassItemList.size()) * kFirstVisitTimePerRow;
  Tweens().Scroll(*m_ScrollRect, 1.f, time).Eased(Ease::OutCubic);
  co_await Seconds(time);
  m_BlockRaycastShield->SetActive(false);
  if (!m_SeasonPassItemList.empty()) {
    SeasonPassTutorialController::Open(SeasonPassTutorialType::FirstReceiveFreeReward,
                                       m_SeasonPassItemList.front()->FreePassItem().node);
  }
  co_await NextFrame();
}

Routine SeasonPassController::CoScrollToRow(int index) {
  // The list has its length only once it has been laid out.
  for (int frame = 0; frame < kLayoutFrames && m_ScrollRect->Range() <= 0; ++frame) co_await EndOfFrame();
  SetPositionToCurrentItem(index);
}

void SeasonPassController::SetPositionToCurrentItem(int index) {
  const float range = m_ScrollRect->Range();
  if (range <= 0 || m_SeasonPassItemList.empty()) return;
  const float rowStep = kRowStep;
  // With a step of 100 and a range of 1000, index 3 gives 0.7. Index -1 counts as 0 and shows the
  // top, and an index too far down is clamped to the bottom.
  m_ScrollRect->SetScrollPosition(std::clamp(1 - rowStep * float(std::max(0, index)) / range, 0.f, 1.f));
}

void SeasonPassController::PlayUITrail(const Node& target) {
  Node& trail = *m_UITrail;
  // A flight still under way is stopped first, or its completion would hide the trail in the
  // middle of the new one.
  Tweener::KillTarget(trail);
  trail.SetActive(true);
  trail.SetPosition(m_SeasonPassProgressBar->checkPointIndexTransform().Position());
  Tweens().Move(trail, target.Position(), kTrailTime).Eased(Ease::OutQuart).OnComplete([trail = Handle(trail)] {
    trail->SetActive(false);
  });
}

// Gathers the rewards of all revealed rows into one, so that a single claim shows them together.
// Each row is told to receive its reward with false, and the gold side is taken only with the gold
// pass. With nothing gathered, no claim is started.
void SeasonPassController::ClaimAllCheckpointsAvailable() {
  m_AllReward = {};
  const bool hasGoldPass = User::data->season_pass_gold_pass_unlocked;
  for (int i = 0; i <= m_ToShowIndex && i < int(m_SeasonPassItemList.size()); ++i) {
    SeasonPassItem& row = *m_SeasonPassItemList[i];
    const SeasonPassCheckPoint& checkpoint = row.CheckPoint();
    if (checkpoint.freeRewardClaimable()) {
      m_AllReward.AddItem(checkpoint.freeReward.InGameItemListFillterPackCard());
      row.ReceiveFreeReward(false);
    }
    if (hasGoldPass && checkpoint.goldRewardClaimable()) {
      m_AllReward.AddItem(checkpoint.goldReward.InGameItemListFillterPackCard());
      row.ReceiveGoldReward(false);
    }
  }
  if (m_AllReward.inGameItemList.empty()) return;
  RewardManagerV2::instance->ClaimMultiReward(
      m_AllReward,
      {.useAnim = true, .destroyTopScreen = true, .sourceTitle = Localizes::GetString("TITLE_SEASON_PASS")});
}

// True from two rewards on, not from three. Two reached checkpoints with both free rewards waiting
// are enough without the gold pass; with it, one checkpoint with both sides waiting is too. Gold
// rewards don't count while the pass is locked.
bool SeasonPassController::IsMoreThan2RewardAvailable() const {
  const UserData& record = *User::data;
  int count = 0;
  for (int i = 0; i <= m_ToShowIndex && i < int(m_SeasonPassItemList.size()); ++i) {
    const SeasonPassCheckPoint& checkpoint = m_SeasonPassItemList[i]->CheckPoint();
    count += int(!checkpoint.freeRewardReceived());
    if (record.season_pass_gold_pass_unlocked) count += int(!checkpoint.goldRewardReceived());
    if (count >= 2) return true;
  }
  return false;
}

void SeasonPassController::ToggleClaimAllButtons() {
  const bool isShown = IsMoreThan2RewardAvailable();
  m_ClaimAllButtonFixed->node.SetActive(isShown);
  m_ClaimAllButtonDynamicContainer->SetActive(isShown);
  m_ClaimAllButtonDynamic->node.SetActive(false);
  // Once the list has made room for the holder, the button takes whichever place is higher.
  if (isShown) StartRoutine(CoPlaceClaimAll());
}

Routine SeasonPassController::CoPlaceClaimAll() {
  co_await EndOfFrame();
  OnVerticalScrollValueChanged();
}

void SeasonPassController::OnVerticalScrollValueChanged() {
  // This call can't come back here, because ToggleClaimAllButtons starts the placing routine only
  // while two or more rewards wait.
  if (!IsMoreThan2RewardAvailable()) return ToggleClaimAllButtons();
  // Screen positions: y grows upwards.
  const bool isListPlaceHigher =
      m_ClaimAllButtonFixed->node.Position().y < m_ClaimAllButtonDynamicContainer->Position().y;
  m_ClaimAllButtonDynamic->node.SetActive(isListPlaceHigher);
  m_ClaimAllButtonFixed->node.SetActive(!isListPlaceHigher);
}

void SeasonPassController::BlockRaycastIfNeeded() {
  // If the shield is already up, another routine owns it; a second timer would take it down too
  // early, for instance halfway through the reveal.
  if (!m_BlockRaycastShield->IsActiveSelf()) StartRoutine(CoBlockRaycast());
}

Routine SeasonPassController::CoBlockRaycast() {
  m_BlockRaycastShield->SetActive(true);
  co_await Seconds(kBlockTime);
  m_BlockRaycastShield->SetActive(false);
}

void SeasonPassController::OnActivateGoldPassButtonTap() {
  SeasonPassOfferController::Open({.destroyTopScreen = false});
}

void SeasonPassController::OpenSeasonPassTutorial() {
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [title = Picture(Pass().eventSkin.titleSprite)](InformationController& popup) {
        popup.Init(InformationType::SeasonPassTutorial, {.customTitleSprite = title, .numOfItem = 3});
      });
}

}  // namespace velmora
