/*
 * Keeps the monthly run on User::data: its calendar, medals, claims and tickets.
 * RefreshDataDailyChallengeCalendar comes first, since it stamps last_time_open_DC, from which
 * DayStatus takes its "today", and then continues the stored run or replaces it. A won day is
 * marked complete elsewhere, and ClaimDay pays it; medals in turn open milestones for
 * ClaimPassMilestone. Both claims hand ClaimReward a callback that marks the record, so the mark
 * travels with the payment.
 */
#include "daily/challenge/daily_challenge_rules.h"

#include <algorithm>
#include <memory>

#include "config/const.h"
#include "config/items/currencies.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_reward_data.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

int MilestoneCount() { return DailyChallengeRewardData::Get().MilestoneCount(); }

int SecondsSinceStart() { return (Clock::Now() - User::data->daily_challenge_started_time).WholeSeconds(); }

// Keys count from 0: a month of 30 days gets 0 to 29, each entry holding its own key as its level
// index.
ByIndex<DailyChallengeProgress> NewDays(DateTime now) {
  ByIndex<DailyChallengeProgress> days;
  for (int day = 0; day < DateTime::DaysInMonth(now.Year(), now.Month()); ++day) days[day].indexLevel = day;
  return days;
}

// Each milestone gets an explicit false, because ClaimPassMilestone calls the pass finished once
// no entry is false. With keys left out, the first claim would already finish it.
ByIndex<bool> NewClaims() {
  ByIndex<bool> claims;
  for (int milestone = 0; milestone < MilestoneCount(); ++milestone) claims[milestone] = false;
  return claims;
}

// The order matters. The finished event and ClaimWonDays read the old run's participation count,
// claims and days, so they come before the resets below. The start event goes out before the count
// is raised, and therefore reports the count plus one.
void BeginRun(DateTime now) {
  UserData& user = *User::data;
  VL_Analytics::LiveOpsStart(user.DC_participation_count + 1, DAILY_CHALLENGE_NAME, MilestoneCount(),
                             Const::DAILY_CHALLENGE_CURRENCY, ActionType::auto_);
  // DateTime::Min() as the start means that no run came before, so there is none to report as
  // finished.
  if (user.daily_challenge_started_time != DateTime::Min()) PushDailyChallengeAnalyticFinished();
  // What was won and not yet paid belongs to the run that ends.
  ClaimWonDays();
  user.daily_challenge_monthly_year = now.Year();
  user.daily_challenge_monthly_number = now.Month();
  user.challenge_medal = 0;
  ++user.DC_participation_count;
  user.daily_challenge_started_time = now;
  user.daily_challenge_complete = NewDays(now);
  user.daily_challenge_reward = NewClaims();
  user.daily_challenge_is_finished = false;
  // -1 stands for "not shown yet": MedalsShown replaces it with the medal count when it is first
  // asked.
  user.last_progress_bar = -1;
}

}  // namespace

// Without an EventManager the feature counts as closed.
bool IsDailyChallengeOpen() {
  return User::data->level_to_show >= LEVEL_UNLOCK_DAILY_CHALLENGE && EventManager::instance &&
         EventManager::instance->CheckActiveEvent(InGameEventType::DailyChallenge);
}

bool IsThisMonthsRun(const UserData& user) {
  return TimeUtils::MonthOf(Clock::Now()) == TimeUtils::StoredMonth(user.daily_challenge_monthly_year,
                                                                    user.daily_challenge_monthly_number,
                                                                    user.daily_challenge_started_time);
}

bool IsDCUnlocked() {
  const DateTime now = Clock::Now();
  const DateTime last = User::data->last_time_open_DC;
  // Only year and month are compared. After a last opening in March 2025, a clock in February 2025
  // or December 2024 is refused, while an earlier day of March still passes.
  if (now.Year() < last.Year() || (now.Year() == last.Year() && now.Month() < last.Month())) return false;
  User::data->last_time_open_DC = now;
  return true;
}

void RefreshDataDailyChallengeCalendar() {
  if (!IsDCUnlocked()) return;
  UserData& user = *User::data;
  const DateTime now = Clock::Now();
  if (IsThisMonthsRun(user)) {
    if (std::ssize(user.daily_challenge_reward) != MilestoneCount()) user.daily_challenge_reward = NewClaims();
    if (std::ssize(user.daily_challenge_complete) != DateTime::DaysInMonth(now.Year(), now.Month())) {
      user.daily_challenge_complete = NewDays(now);
    }
  } else {
    BeginRun(now);
  }
  // Ends the first try of the days before today. On the 10th the loop covers indexes 0 to 8, the
  // 1st to the 9th, and leaves today's index 9 alone; on the 1st the bound is -1 and nothing runs.
  for (int day = 0; day <= now.Day() - 2; ++day) {
    if (auto* entry = DayEntry(day)) entry->isFirstTry = false;
  }
}

void PushDailyChallengeAnalyticFinished() {
  const UserData& user = *User::data;
  if (user.daily_challenge_is_finished) return;
  // Claims with a key beyond the table's present milestones are not counted, so the number passed
  // cannot exceed the total reported beside it.
  const int passed = int(std::ranges::count_if(
      user.daily_challenge_reward, [](const auto& claim) { return claim.first < MilestoneCount() && claim.second; }));
  // The run's length is measured to the start of the current month, not to now: a run begun on
  // March 5 and reported on April 9 ends at April 1.
  const DateTime firstOfMonth(Clock::Now().Year(), Clock::Now().Month(), 1);
  VL_Analytics::LiveOpsFinish(
      user.DC_participation_count, DAILY_CHALLENGE_NAME, MilestoneCount(), passed, Const::DAILY_CHALLENGE_CURRENCY,
      (firstOfMonth - user.daily_challenge_started_time).WholeSeconds(), -1, ActionType::auto_, ActionType::auto_);
}

// Marking the won days as paid keeps ClaimWonDays from paying them again. The medals are
// overwritten, not added to, so the flag cleared at the end matters: a second pass would reset
// medals and mark unpaid days as paid.
void CheckFirstTimeDCV2() {
  UserData& user = *User::data;
  if (!user.is_first_time_DC_v2) return;
  int won = 0;
  for (auto& [index, day] : user.daily_challenge_complete) {
    if (!day.isComplete) continue;
    day.hasClaimedReward = true;
    ++won;
  }
  user.challenge_medal = won;
  user.is_first_time_DC_v2 = false;
}

bool IsPassUnlocked(DCPassType type) { return type == DCPassType::Free || User::data->pass_unlocked.contains(type); }

// Dates are compared, not hours: tickets taken at 23:59 can be taken again after midnight.
bool CanReceiveFreeTicket() { return User::data->last_time_receive_free_ticket.Date() < Clock::Today(); }

void RefreshAdsTicket() {
  if (Clock::Today() > User::data->last_time_receive_ads_ticket.Date()) {
    User::data->ads_ticket_remain = Const::ADS_TICKET_PER_DAY;
  }
}

bool UseATicket() {
  if (User::data->challenge_ticket <= 0) return false;
  TicketTransaction(-1, "Use A Ticket");
  return true;
}

// Null when the run has no such day. The pointer leads into the calendar itself, so fetch it again
// after anything that may replace the calendar, such as a refresh.
DailyChallengeProgress* DayEntry(int dayIndex) {
  auto& days = User::data->daily_challenge_complete;
  const auto found = days.find(dayIndex);
  return found == days.end() ? nullptr : &found->second;
}

// The order of the tests decides. With the 10th as today, index 10 is Unready whatever its entry
// says. Index 9 is Complete if won, Ready while its first try is unused, and Incomplete after
// that. Index 8 can only be Complete or Incomplete.
DailyChallengeStatus DayStatus(int dayIndex) {
  const int today = User::data->last_time_open_DC.Day();
  const DailyChallengeProgress* entry = DayEntry(dayIndex);
  const bool won = entry && entry->isComplete;
  if (dayIndex + 1 > today) return DailyChallengeStatus::Unready;
  if (won) return DailyChallengeStatus::Complete;
  if (dayIndex + 1 == today && (!entry || entry->isFirstTry)) return DailyChallengeStatus::Ready;
  return DailyChallengeStatus::Incomplete;
}

bool ClaimDay(int dayIndex) {
  DailyChallengeProgress* entry = DayEntry(dayIndex);
  if (!entry || !entry->isComplete || entry->hasClaimedReward) return false;
  const LiveOpsReward* reward = DailyChallengeRewardData::Get().DayReward(dayIndex);
  // A day that the table has no reward for pays nothing, and counts as paid.
  ClaimReward([dayIndex] { DayEntry(dayIndex)->hasClaimedReward = true; }, reward ? *reward : LiveOpsReward(),
              DAILY_CHALLENGE_NAME);
  return true;
}

int ClaimWonDays() {
  // The indexes are gathered before the first claim, so that no claim changes the record while the
  // loop walks it.
  std::vector<int> won;
  for (const auto& [index, day] : User::data->daily_challenge_complete) {
    if (day.isComplete && !day.hasClaimedReward) won.push_back(index);
  }
  for (const int index : won) ClaimDay(index);
  return int(won.size());
}

// With thresholds of 5, 10 and 20, 12 medals and milestone 0 claimed, the answer is 1. A milestone
// without an entry counts as unclaimed.
int ClaimableMilestones() {
  const UserData& user = *User::data;
  const std::vector<int> thresholds = DailyChallengeRewardData::Get().Thresholds();
  int count = 0;
  for (int milestone = 0; milestone < std::ssize(thresholds); ++milestone) {
    const auto claim = user.daily_challenge_reward.find(milestone);
    const bool claimed = claim != user.daily_challenge_reward.end() && claim->second;
    if (!claimed && thresholds[milestone] <= user.challenge_medal) ++count;
  }
  return count;
}

bool ClaimPassMilestone(int index, const LiveOpsReward& reward) {
  const UserData& record = *User::data;
  const auto claim = record.daily_challenge_reward.find(index);
  if (claim != record.daily_challenge_reward.end() && claim->second) return false;
  if (record.challenge_medal < reward.collectCondition) return false;
  const int total = MilestoneCount();
  // Both callbacks hold this flag: the one that marks the claim sets it, and the one that reports
  // reads it. Being shared, it outlives this function if they run later.
  const auto finishes = std::make_shared<bool>(false);
  ClaimReward(
      [index, finishes] {
        UserData& user = *User::data;
        // Set before the test below, which can then count this claim towards a finished pass.
        user.daily_challenge_reward[index] = true;
        user.has_DC_noti_at_home = false;
        const bool all =
            std::ranges::all_of(user.daily_challenge_reward, [](const auto& claim) { return claim.second; });
        *finishes = all && !user.daily_challenge_is_finished;
        if (*finishes) user.daily_challenge_is_finished = true;
      },
      reward, DAILY_CHALLENGE_NAME,
      [index, total, name = reward.name, finishes] {
        const UserData& user = *User::data;
        VL_Analytics::LiveOpsMilestoneClaimed(user.DC_participation_count, DAILY_CHALLENGE_NAME, total, index + 1, name,
                                              Const::DAILY_CHALLENGE_CURRENCY, SecondsSinceStart(), ActionType::auto_);
        if (!*finishes) return;
        VL_Analytics::LiveOpsFinish(user.DC_participation_count, DAILY_CHALLENGE_NAME, total, total,
                                    Const::DAILY_CHALLENGE_CURRENCY, SecondsSinceStart(), -1, ActionType::auto_,
                                    ActionType::auto_);
      });
  return true;
}

// The month is clamped, so 0 gives January and 13 gives December instead of an exception from
// at().
std::string_view EnglishMonthName(int month) { return kMonthNames.at(std::clamp(month, 1, 12) - 1); }

std::string MonthTitle(DateTime date) { return fmt::format("{} {}", EnglishMonthName(date.Month()), date.Year()); }

void MarkMedalsShown() {
  User::data->last_progress_bar = User::data->challenge_medal;
  User::Save();
}

int MedalsShown() {
  if (User::data->last_progress_bar == -1) MarkMedalsShown();
  return User::data->last_progress_bar;
}

void SetDailyChallengeHomeNotice(bool shown) {
  // The exchange writes the new value and hands back the old one, so a call that changes nothing
  // costs no save.
  if (std::exchange(User::data->has_DC_noti_at_home, shown) != shown) User::Save();
}

void MarkFreeTicketsTaken() { User::data->last_time_receive_free_ticket = Clock::Now(); }

bool MarkDailyChallengeTutorialRead() { return !std::exchange(User::data->is_DC_tutorial_completed, true); }

void CreditMedals(int amount) { User::data->challenge_medal = SaturatingAdd(User::data->challenge_medal, amount); }

}  // namespace velmora
