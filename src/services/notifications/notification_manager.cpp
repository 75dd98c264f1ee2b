/*
 * Works out which reminders to leave behind when the game pauses, and queues each with
 * GameNotificationsManager. SendAllReminders goes through the features in order of priority; for
 * each one the unlock level or the event's state is checked, the delivery times are computed and
 * the texts are looked up. Daily reminders fall within the next three days. Those of events and of
 * month ends are placed beyond them, where the queue's filter lets one through per day. User::data
 * and the instances of SOManager, EventManager and GameNotificationsManager must exist by then.
 */
#include "services/notifications/notification_manager.h"

#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "economy/lives/heart_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/host/clock.h"
#include "schedule/event_list_data.h"
#include "schedule/event_manager.h"
#include "schedule/weekly_events.h"
#include "services/analytics/analytics_types.h"
#include "services/notifications/game_notifications_manager.h"

namespace velmora::NotificationManager {
namespace {

using enum InGameEventType;
using enum LocalizedKey;

struct ClockTime {
  int hour = 0;
  int minute = 0;
};

constexpr ClockTime kEarlyMorning{7, 30}, kMorning{10, 0}, kAfternoon{14, 30}, kTeaTime{17, 30}, kEvening{20, 0},
    kLateEvening{21, 30}, kNight{23, 0};
constexpr int kDaysPerWeek = 7;
// A day of the month, for DayOfThisMonth.
constexpr int kSeasonPassLastDay = 24;

// The time of day in the first argument is dropped, so any moment of the wanted day will do.
DateTime At(DateTime day, ClockTime time) { return day.Date().AddHours(time.hour).AddMinutes(time.minute); }

// Compares with the start of the day. At noon on the 10th the limit is noon on the 13th, so the
// 13th is still near and the 14th is the first day beyond. FilterPendingNotificationsList draws
// the same line, and the two must agree, or reminders for events would escape the limit of one a
// day.
bool IsBeyondNearDays(DateTime day) { return Clock::Now().AddDays(kNearDays) < day.Date(); }

/// A text that has no place for the name comes out as it is.
std::string Addressed(LocalizedKey text) { return Localizes::Get(text, GetFormatUserName()); }

// The badge number is left at 0, which lets the queue number the badges itself, and the reschedule
// flag at false.
void Send(std::string title, std::string body, DateTime time) {
  GameNotificationsManager::instance->SendNotification(std::move(title), std::move(body), time);
}

// Only the body is offered the player's name.
void Send(LocalizedKey title, LocalizedKey body, DateTime time) { Send(Localizes::Get(title), Addressed(body), time); }

bool HasReached(int level) { return User::data->level_to_show >= level; }

// The unlock level comes from the weekly event if there is one of this kind, else from an
// EventData made just to ask for it. The event manager must also report the kind as active.
bool IsOffered(InGameEventType kind) {
  const WeeklyEvent* weekly = FindWeeklyEvent(kind);
  return HasReached(weekly ? weekly->UnlockLevel() : EventData{.inGameEventType = kind}.LevelUnlock()) &&
         EventManager::instance->CheckActiveEvent(kind);
}

/// Today unless that time has passed, tomorrow, and the day after.
std::vector<DateTime> DailySeries(ClockTime time) {
  const DateTime now = Clock::Now();
  std::vector<DateTime> times;
  // For 10:00, a call at 9:00 gives today, tomorrow and the day after; a call at noon starts with
  // tomorrow and gives two times.
  for (int day = At(now, time) < now ? 1 : 0; day < kNearDays; ++day) times.push_back(At(now.AddDays(day), time));
  return times;
}

// Gives one time per weekday, in the order of the list: the first week's day that lies beyond the
// near days, shifted by daysAfterStart. On a Wednesday, a Friday start with a shift of -1 means
// this Thursday. That is too near, so the result is the Thursday of next week.
std::vector<DateTime> WeeklyTimes(const std::vector<int>& weekdays, int daysAfterStart, ClockTime time) {
  const DateTime now = Clock::Now();
  std::vector<DateTime> times;
  for (const int weekday : weekdays) {
    // This may lie in the past, when the weekday is already over this week; the loop below moves
    // it on in whole weeks, which keeps the weekday.
    DateTime day = now.Date().AddDays(weekday - static_cast<int>(now.DayOfWeek())).AddDays(daysAfterStart);
    while (!IsBeyondNearDays(day)) day = day.AddDays(kDaysPerWeek);
    times.push_back(At(day, time));
  }
  return times;
}

const EventTime& RuleOf(InGameEventType kind) { return SOManager::instance->m_EventListData->eventTime[kind]; }

// The reminder comes at 21:30 on the evening before a start. A rule with two starting weekdays
// queues two reminders.
void SendStartedNotification(InGameEventType kind, LocalizedKey title, LocalizedKey body) {
  if (!IsOffered(kind)) return;
  const auto times =
      CalculateLiveOpsNextNotificationStartedTime(RuleOf(kind).startedDay, kLateEvening.hour, kLateEvening.minute);
  for (const DateTime time : times) Send(title, body, time);
}

// The hour is the caller's choice, because it decides which reminder wins a day that several
// share.
void SendEndedNotification(InGameEventType kind, ClockTime at, LocalizedKey title, LocalizedKey body) {
  if (!IsOffered(kind)) return;
  const EventTime& rule = RuleOf(kind);
  const auto times = CalculateLiveOpsNextNotificationEndedTime(rule.startedDay, rule.durationDays, at.hour, at.minute);
  for (const DateTime time : times) Send(title, body, time);
}

void SendLastCallLeagueNotification() {
  // The enumerator's name is part of the text's key, so renaming a LeagueRank needs a change of
  // the texts too.
  const std::string league = Localizes::Get("TEXT_" + EnumName(static_cast<LeagueRank>(User::data->current_league)));
  // One weekday goes in, so exactly one time comes out and front() is valid.
  Send(Localizes::Get(NOTIFICATION_TITLE_LAST_CALL_LEAGUE, league),
       Localizes::Get(NOTIFICATION_MESSAGE_LAST_CALL_LEAGUE),
       WeeklyTimes({static_cast<int>(Weekday::Sunday)}, 0, kEvening).front());
}

void SendNextDailyChallengeNotification() {
  for (const DateTime time : DailySeries(kMorning)) {
    Send(NOTIFICATION_TITLE_DAILY_CHALLENGE_READY, NOTIFCATION_MESSAGE_DAILY_CHALLENGE_READY, time);
  }
}

// On the 10th, day 24 is 14 days ahead and day 1 is 9 days back.
DateTime DayOfThisMonth(int day) {
  const DateTime today = Clock::Today();
  return today.AddDays(day - today.Day());
}

void SendDailyChallengeEndedNotification() {
  // Going by way of the next month's first day gives the right end for a month of any length.
  const DateTime lastDay = DayOfThisMonth(1).AddMonths(1).AddDays(-1);
  // Near the end of the month there is no reminder at all; the next one is queued once a new month
  // has begun.
  if (!IsBeyondNearDays(lastDay)) return;
  Send(NOTIFICATION_TITLE_DAILY_CHALLENGE_END, NOTIFICATION_MESSAGE_DAILY_CHALLENGE_END, At(lastDay, kMorning));
}

void SendRemindFinishBuildNotification() {
  // Exactly three days ahead still counts as near, so the filter keeps this one beside any other
  // of that day.
  Send(Const::GAME_NAME, Localizes::Get(NOTIFICATION_MESSAGE_REMIND_FINISH_BUILD), Clock::Now().AddDays(kNearDays));
}

void SendRemindRelaxTimeNotification() {
  const std::vector texts{NOTIFICATION_MESSAGE_REMIND_RELAX_TIME_1, NOTIFICATION_MESSAGE_REMIND_RELAX_TIME_2,
                          NOTIFICATION_MESSAGE_REMIND_RELAX_TIME_3};
  // The text is picked anew for each day, so two days may get the same one.
  for (const DateTime time : DailySeries(kTeaTime)) Send(Const::GAME_NAME, Addressed(Random::Pick(texts)), time);
}

void SendSeasonPassEndedNotification() {
  const DateTime lastDay = DayOfThisMonth(kSeasonPassLastDay);
  if (!IsBeyondNearDays(lastDay)) return;
  Send(NOTIFICATION_TITLE_SEASONPASS_END, NOTIFICATION_MESSAGE_SEASONPASS_END, At(lastDay, kEarlyMorning));
}

void SendCollectionEventEndedNotification() {
  const auto event = EventManager::instance->GetCurrentEvent(CollectionEvent);
  // The event is looked up separately from the check in SendAllReminders, and without one there is
  // no end to announce.
  if (!event) return;
  const DateTime lastDay = event->EndedTime().AddDays(-1);
  if (!IsBeyondNearDays(lastDay)) return;
  const std::string theme = EnumName(event->eventName);
  Send(Localizes::Get(NOTIFICATION_TITLE_COLLECTION_EVENT_END, theme),
       Localizes::Get(NOTIFICATION_MESSAGE_COLLECTION_EVENT_END, theme), At(lastDay, kTeaTime));
}

void SendFullLivesNotification() {
  const UserData& user = *User::data;
  if (user.heart_unlimited || user.heart != 0) return;
  // The remaining time covers the heart that is now refilling, and each of the others takes a full
  // HEART_TIME. With a maximum of 5, a HEART_TIME of 1800 and 600 seconds remaining, that is 4 *
  // 1800 + 600 = 7800 seconds.
  const int seconds = (HeartManager::HeartMax() - 1) * HeartManager::HEART_TIME + user.heart_remain_time;
  Send(Const::GAME_NAME, Localizes::Get(NOTIFICATION_MESSAGE_FULL_LIVES, user.level_to_show),
       Clock::Now().AddSeconds(seconds));
}

}  // namespace

// Of two reminders that suit a day equally well the first stays, so the order here is their priority.
void SendAllReminders() {
  if (HasReached(Const::LEVEL_UNLOCK_LEAGUE)) SendLastCallLeagueNotification();
  SendStartedNotification(ThematicOffer, NOTIFICATION_TITLE_THEMATIC_OFFER_START,
                          NOTIFICATION_MESSAGE_THEMATIC_OFFER_START);
  SendEndedNotification(ThematicOffer, kNight, NOTIFICATION_TITLE_lAST_CALL_THEMATIC_OFFER,
                        NOTIFICATION_MESSAGE_lAST_CALL_THEMATIC_OFFER);
  if (IsOffered(DailyChallenge)) {
    SendNextDailyChallengeNotification();
    SendDailyChallengeEndedNotification();
  }
  if (HasReached(Const::LEVEL_UNLOCK_BUILD)) SendRemindFinishBuildNotification();
  SendRemindRelaxTimeNotification();
  SendStartedNotification(BattleRoyale, NOTIFICATION_TITLE_BATTLE_ROYALE_START,
                          NOTIFICATION_MESSAGE_BATTLE_ROYALE_START);
  SendEndedNotification(BattleRoyale, kNight, NOTIFCATION_TITLE_BATTLE_ROYALE_END,
                        NOTIFCATION_MESSAGE_BATTLE_ROYALE_END);
  SendStartedNotification(CollectXToken, NOTIFICATION_TITLE_COLLECT_TOKEN_START,
                          NOTIFICATION_MESSAGE_COLLECT_TOKEN_START);
  SendEndedNotification(CollectXToken, kAfternoon, NOTIFICATION_TITLE_COLLECT_TOKEN_END,
                        NOTIFICATION_MESSAGE_COLLECT_TOKEN_END);
  SendStartedNotification(WinStreak, NOTIFICATION_TITLE_WINSTREAK_START, NOTIFICATION_MESSAGE_WINSTREAK_START);
  SendEndedNotification(WinStreak, kAfternoon, NOTIFICATION_TITLE_WINSTREAK_END, NOTIFICATION_MESSAGE_WINSTREAK_END);
  SendStartedNotification(JoyBundle, NOTIFICATION_TITLE_JOYBUNDLE_START, NOTIFICATION_MESSAGE_JOYBUNDLE_START);
  SendEndedNotification(JoyBundle, kAfternoon, NOTIFICATION_TITLE_JOYBUNDLE_END, NOTIFICATION_MESSAGE_JOYBUNDLE_END);
  SendStartedNotification(BombBridge, NOTIFICATION_TITLE_BOMB_BRIDGE_START, NOTIFICATION_MESSAGE_BOMB_BRIDGE_START);
  if (IsOffered(SeasonPass)) SendSeasonPassEndedNotification();
  if (IsOffered(CollectionEvent)) SendCollectionEventEndedNotification();
  SendStartedNotification(Racing, NOTIFICATION_TITLE_RACING_START, NOTIFICATION_MESSAGE_RACING_START);
  SendStartedNotification(CoffeeMission, NOTIFICATION_TITLE_COFFEE_MISSION_START,
                          NOTIFICATION_MESSAGE_COFFEE_MISSION_START);
  SendEndedNotification(CoffeeMission, kAfternoon, NOTIFICATION_TITLE_COFFEE_MISSION_END,
                        NOTIFICATION_MESSAGE_COFFEE_MISSION_END);
  SendFullLivesNotification();
}

// The comma belongs to the name, so that a text such as "Hello{0}!" reads well both ways: "Hello,
// Name!" or "Hello!". A name of nothing but spaces counts as none.
std::string GetFormatUserName() {
  const std::string& name = User::data->username;
  return Trim(name).empty() || name == UserData::USERNAME_DEFAULT ? "" : Format(", {0}", name);
}

std::vector<DateTime> CalculateLiveOpsNextNotificationStartedTime(const std::vector<int>& startTime, int hour,
                                                                  int minute) {
  return WeeklyTimes(startTime, -1, {hour, minute});
}

// The starting day is the first day of the window, hence the minus one: a window of 3 days that
// starts on a Friday ends on Sunday.
std::vector<DateTime> CalculateLiveOpsNextNotificationEndedTime(const std::vector<int>& startTime, int durationDays,
                                                                int hour, int minute) {
  return WeeklyTimes(startTime, durationDays - 1, {hour, minute});
}

}  // namespace velmora::NotificationManager
