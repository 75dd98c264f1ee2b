#pragma once

// The daily challenge on the player's record. Each calendar month is a run: a calendar of one level a day, tickets to
// play them, and medals from won days that fill the month's pass. Everything reads the local clock.

#include "core/user_data_types.h"

namespace velmora {

/// The level from which the daily challenge is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_DAILY_CHALLENGE = 9;

struct LiveOpsReward;
class UserData;

enum class DailyChallengeStatus { Unready, Ready, Complete, Incomplete };

inline constexpr int kTutorialTickets = 4;

/// The feature is open to the player: from its unlock level, while the scheduler lets it run.
bool IsDailyChallengeOpen();

/// The record's run is this month's, of this year.
bool IsThisMonthsRun(const UserData& user);

/// False, and nothing written, while the clock stands in a month before the last one in which the calendar ran.
/// Otherwise stamps `last_time_open_DC` with now.
bool IsDCUnlocked();
/// The month refresh: continues this month's run or begins a new one. It does not save, unless a day left unclaimed
/// in the run that ends is paid first.
void RefreshDataDailyChallengeCalendar();
/// The run's "finished" event, once.
void PushDailyChallengeAnalyticFinished();
/// A record from before the medals counts each won day as claimed, and its medals from them.
void CheckFirstTimeDCV2();

bool IsPassUnlocked(DCPassType type);
bool CanReceiveFreeTicket();
void RefreshAdsTicket();
/// Spends one ticket, and saves. False, with nothing spent, when there is none.
bool UseATicket();

/// For a day of the calendar's month, 0 for the 1st, as its "today" is `last_time_open_DC`.
DailyChallengeStatus DayStatus(int dayIndex);
/// The day of the run, if it has one.
DailyChallengeProgress* DayEntry(int dayIndex);

/// Pays a won day's reward, marked and saved in one step; false when the day is not won or was paid already.
bool ClaimDay(int dayIndex);
/// Pays every won day that was not paid. Answers how many.
int ClaimWonDays();
/// Pass milestones that the medals have reached and that are not claimed.
int ClaimableMilestones();
/// Pays the pass's milestone `index`, from 0, with its reward: marked, paid and saved in one step, then reported. The
/// last claim finishes the pass: marked with the claim, and reported after the claim's own report. False, with
/// nothing paid, when the medals fall short of the reward or the milestone was claimed.
bool ClaimPassMilestone(int index, const LiveOpsReward& reward);

/// The calendar's bar has shown the medals won so far, and starts there the next time. Saves.
void MarkMedalsShown();
/// Shows or clears the dot that home puts on the calendar's button. Saves a change.
void SetDailyChallengeHomeNotice(bool shown);
/// The medals of a grant, in the save of the claim that pays them.
void CreditMedals(int amount);
/// The day's free tickets, or the tutorial's, are taken now. Does not save: the tickets' credit that follows saves it
/// with them, so that a kill in between loses neither.
void MarkFreeTicketsTaken();
/// The calendar's tutorial has been read; true the first time only. Does not save: its tickets, paid next, save it.
bool MarkDailyChallengeTutorialRead();
/// The bar's start, set to the medals won at the first opening. Saves then.
int MedalsShown();

/// "March", in every language.
std::string_view EnglishMonthName(int month);
/// "March 2025".
std::string MonthTitle(DateTime date);

}  // namespace velmora
