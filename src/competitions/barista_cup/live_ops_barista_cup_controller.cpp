#include "competitions/barista_cup/live_ops_barista_cup_controller.h"

#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/barista_cup/live_ops_barista_cup_button.h"
#include "competitions/barista_cup/live_ops_barista_cup_user.h"
#include "competitions/base/player_row.h"
#include "core/localizes.h"
#include "core/rect_transform_extensions.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "home/static.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using RectTransformExtensions::ScrollToCenter;

constexpr float kScrollDelay = 0.6f, kScrollTime = 0.3f;
constexpr float kAnimDone = 0.9f, kPlayDelay = 0.5f;
constexpr float kCountDelay = 0.3f, kCountTime = 0.5f, kClimbWait = 1.4f;
constexpr float kRowLift = 1.05f, kRowLiftDelay = 0.3f, kRowLiftTime = 0.2f;
constexpr float kVisibleMargin = 10;
constexpr float kGiftSize = 300;

}  // namespace

void LiveOpsBaristaCupController::OnWake() {
  saveFilePath = BaristaCupFilePath();
  myData = BaristaPlayerRow();
}

void LiveOpsBaristaCupController::OnEnable() {
  LeaderBoardBase::OnEnable();
  m_RemainTime = (User::data->baristaCup_ended_event_time - Clock::Now()).WholeSeconds();
  CountDownTo(User::data->baristaCup_ended_event_time);
  if (!m_Data.empty()) UpdateTimeText();
  if (m_Player) {
    m_Player->node.Scaled(1);
    ShowPlayButton();
    m_AnimCompleted = true;
  }
}

void LiveOpsBaristaCupController::OnStart() {
  try {
    LoadData();
    if (m_Data.empty() && User::data->in_barista_cup) {
      m_Data = CreateBaristaBots();
      SaveData(m_Data);
    }
  } catch (const std::exception& error) {
    Log::Error("VL: the baristas could not be read: {}", EscapedForLog(error.what()));
    m_Data.clear();
  }
  CreateDataBoard();
  UpdateTimeText();
}

void LiveOpsBaristaCupController::CreateDataBoard() {
  const BaristaBoard board = User::data->in_barista_cup ? SortBaristaBoard(m_Data) : BaristaBoard();
  m_Place = board.playerIndex + 1;
  m_ScrollRect->node.SetActive(!board.rows.empty());
  for (size_t index = 0; index < m_UserList.size(); ++index) {
    LiveOpsBaristaCupUser& row = *m_UserList[index];
    row.node.SetActive(index < board.rows.size());
    if (index >= board.rows.size()) continue;
    row.SetUp(board.rows[index], int(index));
    if (int(index) != board.playerIndex) continue;
    m_PlayerSticky->SetUp(board.rows[index], int(index));
    m_PlayerSticky->MarkAsPlayer();
    row.MarkAsPlayer();
    m_Player = row;
  }
  if (!m_Player) return;
  const int lastRank = User::data->barista_last_rank;
  if (lastRank == 0) {
    if (const auto button = Scenes::Find<LiveOpsBaristaCupButton>(Inactive::Include)) button->SetRankText(m_Place);
  }
  if (lastRank <= 0 || lastRank == m_Place) {
    StartRoutine(CoScrollToPlayer());
  } else {
    // A task, so that a screen opened over the board meanwhile does not leave the row in mid-flight.
    StartTask(CoInitAnim(lastRank, m_Place));
  }
}

Routine LiveOpsBaristaCupController::CoScrollToPlayer() {
  co_await NextFrame();
  ScrollToCenter(*m_ScrollRect, m_Player->node, kScrollDelay, kScrollTime);
  co_await Seconds(kAnimDone);
  m_AnimCompleted = true;
  OnVerticalScrollValueChanged();
  co_await Seconds(kPlayDelay);
  ShowPlayButton();
}

namespace {

// An empty row that holds a place of the board open while the player's row flies.
Node& CreateEmptyPos(Node& content, int siblingIndex) {
  Node& place = content.Child("EmptyPos").Sized(PlayerRow::kSize);
  place.SetSiblingIndex(std::clamp(siblingIndex, 0, int(content.ChildList().size()) - 1));
  return place;
}

// The middle of a node, in its parent's space.
Vec3 MiddleIn(const Node& parent, const Node& node) {
  return parent.ToLocal(node.ToWorld(Vec3(node.LocalRect().Center(), 0)));
}

}  // namespace

// The player's row leaves its last place, flies over the board to the new one with its number counting, and the board
// follows it.
Routine LiveOpsBaristaCupController::CoInitAnim(int lastRank, int newRank) {
  MarkBaristaRankShown(newRank);
  m_ScrollRect->SetInteractable(false);
  Node& content = m_ScrollRect->Content();
  Node& row = m_Player->node;
  // The layout's own rectangle of the row, given back when it lands.
  const Vec2 anchorMin = row.AnchorMin(), anchorMax = row.AnchorMax(), pivot = row.Pivot(), size = row.SizeDelta();
  Handle<Node> newPos = CreateEmptyPos(content, newRank);
  Handle<Node> oldPos = CreateEmptyPos(content, newRank >= lastRank ? lastRank - 1 : lastRank);
  Handle<Label> number = m_Player->idText();
  number->SetText(std::to_string(lastRank));
  row.SetParent(*oldPos, Keep::LocalPose);
  RectTransformExtensions::SetCenter(row);
  row.GetOrAdd<LayoutItem>()->SetIgnored();
  co_await NextFrame();

  ScrollToCenter(*m_ScrollRect, *oldPos);
  co_await NextFrame();

  // Over the board, on top of the other rows; the old place closes behind it.
  row.SetParent(content, Keep::WorldPose);
  oldPos->SetActive(false);
  oldPos->Destroy();
  co_await Seconds(kRowLiftDelay);
  co_await Tweens().Scale(row, kRowLift, kRowLiftTime);
  Tweens()
      .Count(lastRank, newRank, kCountTime,
             [number](int place) {
               if (number) number->SetText(std::to_string(place));
             })
      .Delayed(kCountDelay);
  ScrollToCenter(*m_ScrollRect, *newPos, kCountDelay, kCountTime);
  Tweens().MoveLocal(row, Axis::Y, MiddleIn(content, *newPos).y, kCountTime).Delayed(kCountDelay);
  co_await Seconds(kClimbWait);

  // Into its new place, and back in the board's order.
  row.SetSiblingIndex(newPos->SiblingIndex());
  row.Anchored(anchorMin, anchorMax).Pivoted(pivot).Sized(size);
  row.GetOrAdd<LayoutItem>()->SetIgnored(false);
  newPos->SetActive(false);
  newPos->Destroy();
  co_await Tweens().Scale(row, 1, kRowLiftTime);

  m_ScrollRect->SetInteractable(true);
  m_AnimCompleted = true;
  OnVerticalScrollValueChanged();
  // The first climb of a cup into the top five shows what the first place wins, unless the cup has ended and shows
  // the player's own prize.
  if (newRank < 6 && MarkBaristaTopPrizeShown()) {
    ScrollToCenter(*m_ScrollRect, m_UserList.front()->node, kCountDelay, kScrollTime);
    co_await Seconds(kPlayDelay);
    if (!m_IsFinished) {
      m_UserList.front()->OnClickGiftBox();
      co_await Seconds(kPlayDelay);
    }
  }
  ShowPlayButton();
}

void LiveOpsBaristaCupController::ShowPlayButton() {
  if (!m_IsFinished) m_PlayButton->SetActive(true);
}

void LiveOpsBaristaCupController::OnVerticalScrollValueChanged() {
  if (!m_AnimCompleted || !m_Player) return;
  const Rect row = m_Player->node.WorldRect();
  const Rect view = m_ScrollRect->node.WorldRect();
  // Only the bottom edge counts: the board scrolls the player up into view.
  const bool isVisible = row.min.y > view.min.y - kVisibleMargin;
  if (isVisible == m_CheckVisible) return;
  m_CheckVisible = isVisible;
  m_PlayerSticky->node.SetActive(!isVisible);
  isVisible ? m_Player->MarkAsPlayer() : m_Player->UnmarkAsPlayer();
}

void LiveOpsBaristaCupController::OnASecondPassedOnForeground() {
  if (m_RemainTime > 0) m_RemainTime = m_Countdown.Seconds();
  UpdateTimeText();
}

void LiveOpsBaristaCupController::UpdateTimeText() {
  if (m_RemainTime > 0) return void(m_RemainTimeText->SetText(kit::Countdown::Text(m_RemainTime)));
  m_RemainTimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
  if (!m_IsFinished) SetFinishState();
}

void LiveOpsBaristaCupController::SetFinishState() {
  m_IsFinished = true;
  // The place and the prize are taken before the cup leaves the lists.
  m_PaidPlace = FinishBaristaCup();
  // The button goes once the prize has been presented, or as the board closes.
  RetireEndedEvent(InGameEventType::BaristaCup, RetiredButton::Keep);
  m_PlayButton->SetActive(false);
  m_CloseButton->SetActive(false);
  m_GiftBoxHolder->SetActive(true);
  const int place = m_PaidPlace.value_or(0);
  m_FinalRank->SetText(place > 0 ? Format("#{0}", place) : "");
  const InGameItemData* prize = LiveOpsBaristaCupData::Get().PrizeOf(place);
  if (prize) {
    m_FinalText->SetText(Localizes::Get(LocalizedKey::CONGRATULATIONS_TEXT));
    const std::string& picture =
        LiveOpsBaristaCupData::Get().giftBoxes.at(std::min<size_t>(place - 1, kBaristaPrizes - 1));
    m_GiftBox = kit::Box(*m_GiftBoxHolder).At(0, 40).Chest(picture, kGiftSize);
    m_GiftBox->SetReadyState();
    m_ClaimButton->SetActive(true);
  } else {
    m_FinalText->SetText(Localizes::Get(LocalizedKey::MESSAGE_EVENT_ENDED));
    m_EndTrophy->SetActive(true);
    m_ContinueButton->SetActive(true);
  }
}

void LiveOpsBaristaCupController::OnClickClaimButton() {
  const InGameItemData* prize = LiveOpsBaristaCupData::Get().PrizeOf(m_PaidPlace.value_or(0));
  if (!prize || !m_GiftBox) return;
  m_ClaimButton->SetActive(false);
  // The prize was paid as the end was shown: this only presents it.
  RewardManagerV2::instance->ClaimMultiReward({prize->name, prize->InGameItemListFillterPackCard()},
                                              {.chest = m_GiftBox,
                                               .isAutoOpen = true,
                                               .onClaimComplete = [] { HideEventButton(InGameEventType::BaristaCup); },
                                               .useAnim = true,
                                               .sourceTitle = Localizes::GetString("EVENT_NAME_BARISTA_CUP")});
}

void LiveOpsBaristaCupController::OnClickPlayButton() { Static::GoToGame(); }

void LiveOpsBaristaCupController::OnClickTutorial() {
  const int remain = m_RemainTime;
  ScreenManager::Add<PopupIntroController>({}, [remain](PopupIntroController& intro) {
    intro.Init(IntroType::BaristaCup, remain, {.onClick = [] { Static::GoToGame(); }});
    intro.SetCustomContentKey(LocalizedKey::BARISTA_CUP_INTRO);
    intro.SetCustomButtonKey(LocalizedKey::PLAY);
  });
}

void LiveOpsBaristaCupController::OnKeyBack() {
  if (m_IsFinished) {
    LeaveBaristaCupScreen(true, m_Place);
    HideEventButton(InGameEventType::BaristaCup);
  }
  ScreenManager::Close(*this);
}

void LiveOpsBaristaCupController::OnDestroy() { LeaveBaristaCupScreen(m_IsFinished, m_Place); }

}  // namespace velmora
