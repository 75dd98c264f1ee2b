/*
 * Runs the calendar screen, from picking a day to showing what a won level brought. OnEnable loads
 * the data once and calls Setup, which lays out the month; m_Index, counted from 0, then names the
 * day that the play button opens for one ticket. When a level's outcome arrives,
 * User::currentChallengeIndex tells which cell to change, and a win is claimed before its medal
 * and rewards fly. Tickets still in flight are counted in m_OwedTickets, so that closing the
 * screen pays them.
 */
#include "daily/challenge/daily_challenge_controller.h"

#include "config/const.h"
#include "config/items/currencies.h"
#include "config/registry/data_files.h"
#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "core/localizes.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_reward_controller.h"
#include "daily/challenge/daily_challenge_reward_data.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "daily/challenge/day_item.h"
#include "daily/challenge/dc_progress_bar.h"
#include "daily/challenge/dc_tutorial_controller.h"
#include "daily/challenge/stack_minigame_controller.h"
#include "economy/mini_stores/mini_ticket_store_controller.h"
#include "economy/mini_stores/ticket_flight.h"
#include "ui/rewards/flight.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kTicketInterval = 0.1f;
constexpr float kTicketHold = 0.5f;
constexpr float kPopScale = 3;
constexpr float kPopTime = 0.2f;
constexpr float kHoverTime = 0.3f;
constexpr float kFlightTime = 0.5f;
constexpr float kPunch = 0.2f;
constexpr float kPunchTime = 0.25f;
constexpr float kFreeTicketDelay = 0.3f;
constexpr float kLoadDelay = 0.5f;
constexpr float kMedalDelay = 1.5f;
constexpr float kMedalSize = 64;
constexpr float kRewardSpread = 60;
constexpr float kRewardOutTime = 0.3f;
constexpr float kRewardRise = 100;
constexpr float kRewardRiseTime = 0.4f;
constexpr float kBubbleY = 140.5f;
constexpr float kCellIconSize = 96;
// The panel's height when the month needs fewer than kRows rows of cells; the taller one below is
// for a month that needs them all.
constexpr float kShortPanel = 580;
constexpr float kTallPanel = 650;

std::string DayTitle(DateTime date) { return fmt::format("{} {}", EnglishMonthName(date.Month()), date.Day()); }

int SecondsToMidnight() { return (Clock::Today().AddDays(1) - Clock::Now()).WholeSeconds(); }

}  // namespace

void DailyChallengeController::OnWake() {
  auto& bus = *EventDispatcher::instance;
  // Passing false hides the not-enough mark even at 0 tickets; Setup and the selection of a
  // playable day pass true and may show it.
  bus.RegisterListener(this, EventID::TicketTransaction, [this](const std::any&) { UpdateChallengeTicketText(false); });
  bus.RegisterListener(this, EventID::DCRewardClaimed, [this](const std::any&) { CheckAnyRewardCanClaim(); });
  bus.RegisterListener(this, EventID::DCMilestoneReached, [this](const std::any&) { CheckNoti(true); });
  m_Index = Clock::Now().Day() - 1;
}

void DailyChallengeController::OnDestroy() {
  // TurnOnShield moves the shield under the top layer, outside this screen's own node, so it has
  // to be destroyed separately.
  if (m_Shield) m_Shield->Destroy();
  // The dispatcher may be gone before this screen is, and then there is nothing to unregister
  // from.
  if (!EventDispatcher::instance) return;
  for (const EventID id : {EventID::TicketTransaction, EventID::DCRewardClaimed, EventID::DCMilestoneReached}) {
    EventDispatcher::instance->RemoveListener(this, id);
  }
}

void DailyChallengeController::InitData() {
  m_HasData = true;
  m_CollectConditionList = DailyChallengeRewardData::Get().Thresholds();
  m_LevelDataDic = ReadDataFile<std::map<std::string, std::string>>("daily_challenge_levels.json");
  CheckFirstTimeDCV2();
  // A day won in a run of the game that ended before its reward was shown.
  if (User::currentChallengeIndex == -1 && ClaimWonDays() > 0) {
    InitProgressBar();
    UpdateProgressBar();
  }
}

void DailyChallengeController::OnEnable() {
  if (!IsDailyChallengeOpen()) return;
  TurnOnShield(false);
  RefreshDataDailyChallengeCalendar();
  if (!m_HasData) InitData();
  // Comes after InitData, since Setup hands the progress bar the thresholds that InitData reads on
  // the first enable.
  Setup();
  // An unfinished tutorial takes precedence, and the daily ticket is not flown on the same enable.
  // ReceiveTutorialTicket marks the free tickets as taken too.
  if (!User::data->is_DC_tutorial_completed) {
    TutorialButtonTap();
  } else if (CanReceiveFreeTicket()) {
    StartRoutine(CoReceiveFreeTicket());
  }
  SetDailyChallengeHomeNotice(false);
  EventDispatcher::instance->PostEvent(EventID::DCNotiChanged);
}

void DailyChallengeController::OnDisable() {
  // The list is emptied before the loop, so the callbacks that a kill sets off never meet a list
  // that is being walked. A killed ticket flight pays its own ticket in OnKill.
  for (const Tween& flight : std::exchange(m_TweenList, {})) flight.Kill();
  // Pays for the tickets whose flights had not started. With 3 owed and 2 in the air, the kills
  // above pay 2 and this pays 1.
  CreditOwedTickets();
  // A medal flight that was killed never ran its landing step, so the bar is brought up to date
  // here, and the shield is lowered below for the same reason.
  UpdateProgressBar();
  CheckAnyRewardCanClaim();
  TurnOnShield(false);
}

void DailyChallengeController::OnQuit() { CreditOwedTickets(); }

// Can run more than once for one opening, as both OnEnable and the home button call it, so each
// step has to replace what an earlier run left.
void DailyChallengeController::Setup() {
  RefreshAdsTicket();
  UpdateChallengeTicketText(true);
  InitProgressBar();
  CheckAnyRewardCanClaim();
  CheckDCUnlocked();

  // The title, the grid and the selected day all come from this stored date and not from the
  // clock, so they agree with each other.
  const DateTime last = User::data->last_time_open_DC;
  m_TimeText->SetText(MonthTitle(last));
  LayOutMonth(last);
  ShowNextChallenge();

  // The list holds one cell for each day of the month, with day 1 at index 0, and exists only once
  // LayOutMonth has run. The 15th is at index 14.
  DayItem* today = last.Day() - 1 < std::ssize(m_DayItemList) ? m_DayItemList[last.Day() - 1].Get() : nullptr;
  if (today) {
    m_Index = today->Index();
    SetPlayButtonState(today->dailyChallengeStatus());
    if (today->dailyChallengeStatus() == DailyChallengeStatus::Complete) {
      // A won day cannot be picked by a tap either, so it gets no ring.
      m_SelectImage->SetActive(false);
    } else {
      SetSelectState(*today);
    }
  }
  // Stands last because SetPlayButtonState above may have turned these buttons on. The locker's
  // state was set by CheckDCUnlocked earlier in this method.
  if (m_DCLocker->IsActiveSelf()) {
    // A locked calendar lets nothing be played.
    for (const auto& button : {m_PlayButton, m_NextChallengeButton, m_UnlockAtButton}) button->node.SetActive(false);
  }
}

// Every step follows the calendar's own month, also while the clock stands in an earlier one.
void DailyChallengeController::LayOutMonth(DateTime month) {
  const int firstColumn = int(DateTime(month.Year(), month.Month(), 1).DayOfWeek());
  const int days = DateTime::DaysInMonth(month.Year(), month.Month());
  m_DayItemList.clear();
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      DayItem& cell = *m_Cells[row * kColumns + column];
      // The cell's day number, below 1 before the month starts. With 7 columns and the first in
      // column 3, row 0 column 3 gives 0 + 3 - 3 + 1 = 1, and row 1 column 0 gives 7 + 0 - 3 + 1 =
      // 5.
      const int day = row * kColumns + column - firstColumn + 1;
      if (day < 1 && row == 0) {
        cell.SetupNotAvailableStateUI();
      } else if (day > days) {
        cell.node.SetActive(false);
      } else {
        cell.Setup(day);
        // Only real days are added, in order, which keeps a day's place in the list equal to its
        // number less one. The lookups by day index depend on this.
        m_DayItemList.push_back(cell);
      }
    }
  }
  // Division rounded up. With 7 columns, a first column of 3 and 30 days, (3 + 30 + 6) / 7 gives 5
  // rows; a first column of 6 gives 42 / 7 = 6.
  const int rows = (firstColumn + days + kColumns - 1) / kColumns;
  m_CalendarPanel->Sized(m_CalendarPanel->Size().x, rows < kRows ? kShortPanel : kTallPanel);
}

void DailyChallengeController::ShowNextChallenge() {
  m_Countdown.Start(*this, kit::SecondsFromNow(SecondsToMidnight()), *m_NextChallengeTimeRemain);
  m_NextChallengeText->SetText(DayTitle(User::data->last_time_open_DC.AddDays(1)));
}

void DailyChallengeController::SetSelectState(DayItem& cell) {
  m_SelectImage->SetActive(true);
  // The ring is measured in the calendar's units, whatever the window's pixels.
  m_SelectImage->SetParent(cell.node, Keep::LocalPose);
  m_SelectImage->MoveToFirst();
  m_SelectImage->At(0, 0);
  // The ring and the index move together, because OnPlayButtonTap plays whatever day m_Index
  // holds.
  m_Index = cell.Index();
}

void DailyChallengeController::OnDayItemTap(DayItem& cell) {
  // A won day keeps the previous selection. A day that is not open yet can still be selected, and
  // SetPlayButtonState then replaces the play button.
  if (cell.dailyChallengeStatus() == DailyChallengeStatus::Complete) return;
  SetSelectState(cell);
  SetPlayButtonState(cell.dailyChallengeStatus());
  UpdateDayReward(cell, false);
}

// A day that the table has no reward for shows an empty bubble.
void DailyChallengeController::UpdateDayReward(DayItem& cell, bool isClaimed) {
  const LiveOpsReward* reward = DailyChallengeRewardData::Get().DayReward(cell.Index());
  // The bubble is first placed relative to the cell, and then moved to the top layer once its
  // position is known.
  auto& bubble = cell.node.Child("Preview").At(0, kBubbleY).Build<RewardBalloon>();
  bubble.Init(reward ? reward->inGameItemList : std::vector<InGameItem>{}, isClaimed);
  bubble.node.SetParent(ScreenManager::Top());
}

// For a day that is not ready, m_Index must already hold that day. The clock's day counts from 1
// and m_Index from 0, so the two are equal for tomorrow: on the 10th, the 11th has index 10 and
// gets the countdown, while the 12th has index 11 and gets its opening date.
void DailyChallengeController::SetPlayButtonState(DailyChallengeStatus status) {
  const bool playable = status == DailyChallengeStatus::Ready || status == DailyChallengeStatus::Incomplete;
  m_PlayButton->node.SetActive(playable);
  if (playable) {
    UpdateChallengeTicketText(true);
    m_NextChallengeButton->node.SetActive(false);
    m_UnlockAtButton->node.SetActive(false);
    return;
  }
  // A day after tomorrow says when it opens; tomorrow, like a won day, counts down to the next challenge.
  const bool isLaterDay = status == DailyChallengeStatus::Unready && Clock::Now().Day() != m_Index;
  m_NextChallengeButton->node.SetActive(!isLaterDay);
  m_UnlockAtButton->node.SetActive(isLaterDay);
  if (isLaterDay) {
    m_UnlockAtText->SetText(fmt::format("{} {}", EnglishMonthName(Clock::Now().Month()), m_Index + 1));
  }
}

void DailyChallengeController::UpdateChallengeTicketText(bool isTurnOnNotEnough) {
  const int tickets = User::data->challenge_ticket;
  m_NotEnoughTicket->node.SetActive(isTurnOnNotEnough && tickets <= 0);
  m_ChallengeTicketTextPlayBtn->SetText(fmt::format("{}/1", tickets));
  m_TicketStatus->SetText(std::to_string(tickets));
}

void DailyChallengeController::InitProgressBar() {
  m_DCProgressBar->InitProgressBar(m_CollectConditionList, MedalsShown());
}

void DailyChallengeController::UpdateProgressBar() {
  // Lets a landing medal and OnDisable both call this: when the record holds no more medals than
  // were last shown, the bar is left alone.
  if (User::data->last_progress_bar >= User::data->challenge_medal) return;
  MarkMedalsShown();
  m_DCProgressBar->UpdateProgressBar(User::data->challenge_medal);
}

void DailyChallengeController::CheckAnyRewardCanClaim() { m_RewardNotifyCount->SetCount(ClaimableMilestones()); }

void DailyChallengeController::CheckNoti(bool hasNewReward) {
  CheckAnyRewardCanClaim();
  if (!hasNewReward) return;
  // Raises the notice on the home tab, which OnEnable takes down again when the calendar opens.
  SetDailyChallengeHomeNotice(true);
  EventDispatcher::instance->PostEvent(EventID::DCNotiChanged);
}

void DailyChallengeController::CheckDCUnlocked() {
  const bool unlocked = IsDCUnlocked();
  m_DCLocker->SetActive(!unlocked);
  if (unlocked) return;
  const DateTime last = User::data->last_time_open_DC;
  m_DCLockerText->SetText(
      Localizes::Get(LocalizedKey::DAILY_CHALLENGE_LOCK, EnglishMonthName(last.Month()), last.Year()));
}

void DailyChallengeController::TurnOnShield(bool isOn) {
  if (!m_Shield) return;
  // Set again at each call, so the shield belongs to whatever the top layer is at that moment.
  m_Shield->SetParent(ScreenManager::Top());
  m_Shield->SetActive(isOn);
}

// ---- Tickets

void DailyChallengeController::ReceiveTutorialTicket() {
  // Marked before the flight, not after it, so an interrupted flight does not leave the grant
  // open. The tickets themselves are secured by m_OwedTickets.
  MarkFreeTicketsTaken();
  StartTask(CoReceiveTicket(kTutorialTickets, "Tutorial Ticket"));
}

Routine DailyChallengeController::CoReceiveFreeTicket() {
  TurnOnShield(true);
  co_await Seconds(kFreeTicketDelay);
  // Comes after the delay: if the routine is stopped while it waits, the daily ticket has been
  // neither marked nor given.
  MarkFreeTicketsTaken();
  co_await CoReceiveTicket(Const::FREE_TICKET_PER_DAY, "Free Ticket Daily");
}

void DailyChallengeController::CreditOwedTickets() {
  if (m_OwedTickets <= 0) return;
  // The count is set to 0 before the payment is made, so anything the payment sets off finds
  // nothing left to pay twice.
  TicketTransaction(std::exchange(m_OwedTickets, 0), m_OwedSource);
}

Routine DailyChallengeController::CoReceiveTicket(int amount, std::string source) {
  TurnOnShield(true);
  // Owed from now on: whatever stops a flight, or keeps it from starting, still pays.
  CreditOwedTickets();
  // An earlier grant was settled just above, since these two assignments would otherwise overwrite
  // its amount and source.
  m_OwedTickets = amount;
  m_OwedSource = source;
  const Vec3 target = m_TicketStatus->Icon().node.Position();
  const Vec3 origin = node.Position();
  const float width = node.Size().x;
  for (int index = 0; index < amount; ++index) {
    // Spreads the starts evenly over the middle half of the screen: with a width of 800 and 3
    // tickets, x is -200, 0 and 200. A single ticket starts in the centre, which also avoids
    // dividing by 0.
    const float x = amount == 1 ? 0 : -width / 4 + width / 2 * float(index) / float(amount - 1);
    const Vec3 start = origin + Vec3(x, 0, 0);
    const Handle<Node> ticket = Flight::CreateRewardObject(Flight::Icon("icons/ticket", kTicketFlightSize), start,
                                                           kNoRotation, kZero, ScreenManager::Top());
    const bool isLast = index == amount - 1;
    const auto land = [this] {
      AudioManager::PlaySfx("Done");
      Node& icon = m_TicketStatus->Icon().node;
      Flight::Aura(icon.Position(), icon);
      Tweens().PunchScale(icon, Vec3(kPunch), kPunchTime);
    };
    m_TweenList.push_back(
        FlyTicket(Tweens(), ticket, target, kTicketHold).OnComplete(land).OnKill([this, ticket, isLast] {
          if (ticket) ticket->Destroy();
          // This runs for a flight that lands and for one that is stopped. The count may already
          // be 0 if CreditOwedTickets paid everything first, and then this flight adds nothing.
          if (m_OwedTickets > 0) {
            --m_OwedTickets;
            TicketTransaction(1, m_OwedSource);
          }
          if (isLast) TurnOnShield(false);
        }));
    co_await Seconds(kTicketInterval);
  }
}

// ---- Playing

void DailyChallengeController::TutorialButtonTap() {
  ScreenManager::Add<DCTutorialController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide"},
      [](DCTutorialController& popup) { popup.Init(InformationType::DailyChallengeTutorial); });
}

void DailyChallengeController::OnPlayButtonTap() {
  // UseATicket spends the ticket as well as checking for one, so nothing after this line may turn
  // back. Without a ticket the store opens instead.
  if (!UseATicket()) return OnShopTicketButtonTap();
  TurnOnShield(true);
  const Vec3 start = m_PlayButton->node.Position() + Vec3(0, kRewardRise, 0);
  const Handle<Node> used = Flight::CreateRewardObject(Flight::Icon("icons/ticket", kTicketFlightSize), start,
                                                       kNoRotation, kOne, ScreenManager::Top());
  Tweens().Move(used, start + Vec3(0, kRewardRise / 2, 0), kLoadDelay).Eased(Ease::Linear);
  Tweens().Fade(used->GetOrAdd<Group>(), 0, kLoadDelay).Eased(Ease::InExpo).OnKill([used] {
    if (used) used->Destroy();
  });
  // The ticket is spent, so the level opens even if the calendar goes away meanwhile.
  const int day = m_Index;
  // The table's keys are day indexes written as text, counted from 0, so the 1st is looked up as
  // "0".
  const auto code = m_LevelDataDic.find(std::to_string(day));
  const std::string level = code == m_LevelDataDic.end() ? "" : code->second;
  // Runs on the application's tweens and captures copies instead of this, so it does not depend on
  // the calendar still being there.
  App().Tweens().After(kLoadDelay, [day, level] {
    // Remembers the day being played; the two methods that change a cell after the level read it
    // back from here.
    User::currentChallengeIndex = day;
    ScreenManager::Load<StackMinigameController>(std::string(StackMinigameController::NAME),
                                                 [level](Handle<StackMinigameController> game) {
                                                   if (game) game->Init(level);
                                                 });
  });
}

void DailyChallengeController::OnShopTicketButtonTap() {
  ScreenManager::Add<MiniTicketStoreController>({.showAnimation = "FadeShow", .hideAnimation = "ScaleHide"});
}

void DailyChallengeController::OnRewardButtonTap() {
  // The callback carries its own copy of the thresholds, and reads the medal count when the pass
  // is opened.
  ScreenManager::Add<DailyChallengeRewardController>(
      {}, [thresholds = m_CollectConditionList](DailyChallengeRewardController& pass) {
        pass.InitDCRewardController(thresholds, User::data->challenge_medal);
      });
}

void DailyChallengeController::OnKeyBack() { ScreenManager::Close(); }

// ---- The outcome of a level

void DailyChallengeController::ChangeDailyItemToFailState() {
  const int day = User::currentChallengeIndex;
  // The index is -1 when no level is being played, and the calendar may show a month with fewer
  // days, so both ends are checked.
  if (day >= 0 && day < std::ssize(m_DayItemList)) m_DayItemList[day]->ChangeToFailState();
}

void DailyChallengeController::ChangeDailyItemToCompleteState(bool) {
  const int day = User::currentChallengeIndex;
  if (day < 0 || day >= std::ssize(m_DayItemList)) return;
  DayItem& cell = *m_DayItemList[day];
  // A day that is not open yet is neither marked as won nor claimed.
  if (cell.dailyChallengeStatus() == DailyChallengeStatus::Unready) return;
  cell.ChangeToCompleteState();
  StartRoutine(CoClaimReward(day));

  // The clock may be past the end of the month shown. On the 31st with 30 cells, index 30 is
  // outside the list, so the day counts as complete and the countdown appears; the branch that
  // reads m_DayItemList[today] is then not reached.
  const int today = Clock::Now().Day() - 1;
  const DailyChallengeStatus status =
      today < std::ssize(m_DayItemList) ? DayStatus(today) : DailyChallengeStatus::Complete;
  if (status != DailyChallengeStatus::Ready && status != DailyChallengeStatus::Incomplete) {
    m_Countdown.Start(*this, kit::SecondsFromNow(SecondsToMidnight()), *m_NextChallengeTimeRemain);
    m_NextChallengeText->SetText(DayTitle(Clock::Now().AddDays(1)));
    m_NextChallengeButton->node.SetActive(true);
    m_UnlockAtButton->node.SetActive(false);
    m_PlayButton->node.SetActive(false);
    m_SelectImage->SetActive(false);
  } else {
    // May come before SetSelectState here, because a playable status returns before m_Index is
    // read.
    SetPlayButtonState(status);
    SetSelectState(*m_DayItemList[today]);
  }
}

Routine DailyChallengeController::CoClaimReward(int dayIndex) {
  const LiveOpsReward* found = DailyChallengeRewardData::Get().DayReward(dayIndex);
  // Copied, so the reward stays with the routine over the wait. A day without one in the table
  // gets an empty reward, and its medal still flies.
  const LiveOpsReward reward = found ? *found : LiveOpsReward();
  // The claim comes before any animation. The flights that follow only display things, so cutting
  // them short does not undo it. A refused claim ends here, before the shield goes up.
  if (!ClaimDay(dayIndex)) co_return;
  TurnOnShield(true);
  co_await Seconds(kMedalDelay);
  FlyMedal(dayIndex, reward);
}

void DailyChallengeController::FlyMedal(int dayIndex, LiveOpsReward reward) {
  AudioManager::PlaySfx("Ding");
  const Vec3 start = m_DayItemList[dayIndex]->node.Position();
  Node& bar = m_DCProgressBar->IconMedal();
  const Vec3 target = bar.Position();
  const Handle<Node> medal = Flight::CreateRewardObject(Flight::Icon("icons/medal", kMedalSize), start, kNoRotation,
                                                        kZero, ScreenManager::Top());
  // The middle point is straight above or below the cell at half the height, so the medal leaves
  // vertically and then curves over. From (100, 0) to (300, 400) it passes through (100, 200).
  const std::vector<Vec3> path{{start.x, (start.y + target.y) / 2, start.z}, target};
  const auto land = [this, dayIndex, reward] {
    AudioManager::PlaySfx("Done");
    Node& icon = m_DCProgressBar->IconMedal();
    Flight::Aura(icon.Position(), icon);
    Tweens().PunchScale(icon, Vec3(kPunch), kPunchTime);
    // The bar moves only now, so that its progress appears with the medal's arrival.
    UpdateProgressBar();
    Flight::Aura(m_DayItemList[dayIndex]->node.Position(), ScreenManager::Top());
    FlyRewards(dayIndex, reward);
  };
  // Grows to 3 times the size in 0.2 s, waits 0.3 s, then flies and shrinks for 0.5 s, so the
  // landing comes after 1 s. The chain is kept in m_TweenList for OnDisable to stop.
  m_TweenList.push_back(Tweens()
                            .Chain()
                            .Append(Tweens().Scale(medal, kPopScale, kPopTime).Eased(Ease::OutBack))
                            .Interval(kHoverTime)
                            .Append(Tweens().Path(medal, path, kFlightTime, PathShape::CatmullRom).Eased(Ease::InQuad))
                            .Join(Tweens().Scale(medal, 1, kFlightTime).Eased(Ease::InQuad))
                            .OnComplete(land)
                            .OnKill([medal] {
                              if (medal) medal->Destroy();
                            }));
}

void DailyChallengeController::FlyRewards(int dayIndex, const LiveOpsReward& reward) {
  std::vector<InGameItem> others;
  for (const InGameItem& item : reward.InGameItemListFillterPackCard()) {
    // The medal has already had its own flight to the bar.
    if (item.type != InGameItemType::challengeMedal) others.push_back(item);
  }
  // With only medals there is nothing more to show.
  if (others.empty()) return TurnOnShield(false);
  const Vec3 centre = m_DayItemList[dayIndex]->node.Position();
  const int count = int(others.size());
  for (int index = 0; index < count; ++index) {
    // Places the items evenly on a circle of 60 units: 4 items stand at 0, 90, 180 and 270
    // degrees. A lone item stays at the centre.
    const float angle = 2 * glm::pi<float>() * float(index) / float(count);
    const Vec3 to =
        count > 1 ? centre + Vec3(kRewardSpread * std::cos(angle), kRewardSpread * std::sin(angle), 0) : centre;
    const Handle<Node> cell = Flight::CreateRewardObject(Flight::Icon(others[index].icon(), kCellIconSize), centre,
                                                         kNoRotation, kZero, ScreenManager::Top());
    // The chains start together and take the same time, so the end of the last one can lower the
    // shield for all.
    const bool isLast = index == count - 1;
    Tweens()
        .Chain()
        .Append(Tweens().Move(cell, to, kRewardOutTime))
        .Join(Tweens().Scale(cell, 1, kRewardOutTime))
        .Interval(kHoverTime)
        .Append(Tweens().Move(cell, to + Vec3(0, kRewardRise, 0), kRewardRiseTime))
        .Join(Tweens().Fade(cell->GetOrAdd<Group>(), 0, kRewardRiseTime))
        .OnKill([this, cell, isLast] {
          if (cell) cell->Destroy();
          if (isLast) TurnOnShield(false);
        });
  }
}

}  // namespace velmora
