/*
 * Turns each report about play into a named event with a list of key and value pairs, and hands it
 * to the publisher's LogEvent. Live events go through LogLiveOps, which puts the event's id and
 * name in front and passes the list to LogAtLevel, which puts the player's level in front of that.
 * Some functions call LogEvent directly, and their events get no level from LogAtLevel. Nothing is
 * stored here: values come from the arguments or from the game's state at the moment of the call,
 * so that state must be up to date before an event is reported.
 */
#include "services/analytics/vl_analytics.h"

#include "config/const.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "schedule/event_manager.h"
#include "services/publisher/publisher.h"

namespace velmora::VL_Analytics {
namespace {

using namespace Const;
using PRPAnalytics::LogEvent;

// `auto` is a C++ keyword, so the member needs an underscore, which must not reach the reports.
// requiredClick goes out under its own name.
std::string NameOf(ActionType type) { return type == ActionType::auto_ ? "auto" : EnumName(type); }

// An absent text becomes a JSON null, so its key stays in the event and can be told from a text
// that is present but empty.
Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

/// With the player's level in front.
void LogAtLevel(Text eventName, EventParams params) {
  // The list is taken by value, so the insertion never shows in a list that the caller keeps.
  params.insert(params.begin(), {MISSION_ID, User::data->level_to_show});
  LogEvent(eventName, params);
}

void LogLiveOps(Text eventName, int eventId, Text name, EventParams params) {
  // Both pairs go in with one insertion, which keeps the id ahead of the name. LogAtLevel then
  // inserts at the front again, so the event begins with MISSION_ID, EVENT_ID, EVENT_NAME.
  params.insert(params.begin(), {{EVENT_ID, eventId}, {EVENT_NAME, name}});
  LogAtLevel(eventName, std::move(params));
}

// Shared by LiveOpsMileStone and LiveOpsMilestoneClaimed, so that reaching and claiming a
// milestone report the same fields. A pair added here appears in both events.
EventParams MilestoneParams(int total, int reached, Text name, Text currency, int timeToComplete,
                            ActionType startType) {
  return {{TOTAL_MILESTONES, total},  {REACHED_MILESTONES, reached},      {MILESTONE_NAME, name},
          {EVENT_CURRENCY, currency}, {TIME_TO_COMPLETE, timeToComplete}, {EVENT_START_TYPE, NameOf(startType)}};
}

}  // namespace

// The balance is sent as given and is not compared with User::data, so the caller has to work it
// out.
void NexaCurrencyTransaction(int amount, int balance, Text source, Text currency, Text sourceCategory) {
  LogAtLevel(CURRENCY_TRANSACTION, {{AMOUNT, amount},
                                    {BALANCE, balance},
                                    {SOURCE, source},
                                    {CURRENCY, currency},
                                    {SOURCE_CATEGORY, sourceCategory}});
}

// The action and the booster are sent by member name, so renaming a member of either enum changes
// what is reported.
void NexaBoosterTransaction(Action_Booster action, int amount, int balance, Text source, BoosterType booster,
                            Text sourceCategory) {
  LogAtLevel(BOOSTER_TRANSACTION, {{ACTION, EnumName(action)},
                                   {AMOUNT, amount},
                                   {BALANCE, balance},
                                   {SOURCE, source},
                                   {BOOSTERNAME, EnumName(booster)},
                                   {SOURCE_CATEGORY, sourceCategory}});
}

void NexaGameUserStatistics() {
  const UserData& user = *User::data;
  // Needs the EventManager instance as well as User::data. current_league is a number in the order
  // of LeagueRank, so 0 is sent as BRONZE and 3 as EMERALD; reordering that enum would rename the
  // leagues in the reports. The three booster counts share one text, filled in the order undo, add
  // slot, sort.
  LogAtLevel(
      GAME_USER_STATISTICS,
      {{BEST_WIN_STREAK, user.best_win_streak},
       {WIN_RATE, user.WinRate()},
       {BUILD_COMPLETE, user.current_map},
       {LEAGUE_WON, user.leagues_won},
       {RACES_WON, user.races_won},
       {CURRENT_LEAGUE, EnumName(static_cast<LeagueRank>(user.current_league))},
       {QUEST_COMPLETE, user.quest_completed},
       {COFFEE_SMASH, user.coffee_smash_won},
       {WIN_STREAK_BEAT, user.win_streak_beat},
       {BOOSTER_BALANCE, Format(BOOSTER_BALANCE_FORMAT, user.booster_undo, user.booster_add_slot, user.booster_sort)},
       {ACTIVE_LIVEOPS, EventManager::instance->GetEventActiveDuringSession()},
       {COINBALANCE, user.money},
       {COFFEBEANSBALANCE, user.token}});
}

// Goes out without the player's level. SaveGameService::SendAnalyticsEvent calls this one after a
// success and NexaSaveStateError after a failure.
void NexaSaveState(Text action, const std::optional<std::string>& save_uuid) {
  LogEvent(SAVE_STATE, {{SAVE_STATE_ACTION, action}, {SAVE_STATE_UUID, OrNull(save_uuid)}});
}

void NexaSaveStateError(Text action, Text message, const std::optional<std::string>& save_uuid) {
  LogEvent(SAVE_STATE_ERROR,
           {{SAVE_STATE_ACTION, action}, {SAVE_STATE_MESSAGE, message}, {SAVE_STATE_UUID, OrNull(save_uuid)}});
}

// The opening type goes through NameOf, not EnumName, as ActionType has a member whose sent name
// differs from its own.
void NexaPopUp(Text name, Text location, ActionType type, Text results) {
  LogAtLevel(
      POPUP,
      {{POPUP_NAME, name}, {POPUP_LOCATION, location}, {POPUP_OPENTYPE, NameOf(type)}, {POPUP_RESULTS, results}});
}

void NexaTutorialStep(Text tutorialName, int stepID, StepType stepType, Text stepName, Text stepStatus) {
  LogAtLevel(TUTORIAL_STEP, {{TUTORIAL_NAME, tutorialName},
                             {STEP_ID, stepID},
                             {STEP_TYPE, EnumName(stepType)},
                             {STEP_NAME, stepName},
                             {STEP_STATUS, stepStatus}});
}

// Name, avatar and coffee are read from User::data, so the player's new choices must be stored
// there before this is called.
void NexaProfileSubmitted() {
  const UserData& user = *User::data;
  LogAtLevel(PROFILE_SUBMITTED, {{NAME_SELECTED, user.username},
                                 {AVATAR_SELECTED, user.current_avatar_id},
                                 {COFFEE_SELECTED, user.current_coffee_id}});
}

// The level is the last one whose start was counted, not level_to_show, which is why the pair is
// written out here and LogAtLevel is not used. If the start of level 12 was counted and
// level_to_show has moved on to 13, this sends 12. With no count saved it sends 0.
void NexaMetaStats(int buildID, Text buildName, int completionRate) {
  LogEvent(META_STATS, {{MISSION_ID, trackingAttemp().level},
                        {BUILD_ID, buildID},
                        {BUILD_NAME, buildName},
                        {COMPLETION_RATE, completionRate}});
}

// wheel_id is read during the call, so a caller that is about to change it must report the spin
// first.
void NexaluckyWheelPlayed(InGameItemType rewardType, int amount, SpinSource spinSource, EnterSource enterSource) {
  LogAtLevel(LUCKYWHEEL_PLAYED, {{WHEEL_ID, User::data->wheel_id},
                                 {REWARD_TYPE, EnumName(rewardType)},
                                 {AMOUNT, amount},
                                 {SPIN_SOURCE, EnumName(spinSource)},
                                 {ENTER_SOURCE, EnumName(enterSource)}});
}

// The league's rank goes out under LEADERBOARD_TYPE.
void NexaLeaderboardStats(LeaderboardCategory category, LeagueRank rank, LeaderboardStatus status, int place) {
  LogAtLevel(LEADERBOARD_STATS, {{LEADERBOARD_CATEGORY, EnumName(category)},
                                 {LEADERBOARD_TYPE, EnumName(rank)},
                                 {LEADERBOARD_STATUS, EnumName(status)},
                                 {LEADERBOARD_PLACE, place}});
}

// Carries only the category and the place: neither a rank nor a status is sent.
void NexaLeaderboardReal(LeaderboardCategory category, int place) {
  LogAtLevel(LEADERBOARD_REAL, {{LEADERBOARD_CATEGORY, EnumName(category)}, {LEADERBOARD_PLACE, place}});
}

void NexaColorBlindMode(Text status) { LogEvent(COLOR_BLIND_MODE, {{STATUS, status}}); }

// Nearly all the arguments are texts, so the compiler won't notice two that are swapped. A
// purchase without a transaction id still sends the key, with null.
void NexaIAPTransaction(Text shopId, Text shopName, Text buttonName, const std::optional<std::string>& transactionId,
                        Text gameLocation, float eventValueUsd, Text SourceButtonToShop, Text productName,
                        Text productId) {
  LogEvent(IAP_TRANSACTION, {{SHOP_ID, shopId},
                             {SHOP_NAME, shopName},
                             {BUTTON_NAME, buttonName},
                             {TRANSACTION_ID, OrNull(transactionId)},
                             {GAME_LOCATION, gameLocation},
                             {EVENT_VALUE_USD, eventValueUsd},
                             {SOURCE_BUTTON_TOSHOP, SourceButtonToShop},
                             {PRODUCT_NAME, productName},
                             {PRODUCT_ID, productId}});
}

// There is no transaction to name here, so the product and the reason are what describe the
// failure.
void NexaIAPPurchaseFailed(Text productName, Text productId, Text reason, float eventValueUsd) {
  LogEvent(IAP_PURCHASE_FAILED,
           {{PRODUCT_NAME, productName}, {PRODUCT_ID, productId}, {REASON, reason}, {EVENT_VALUE_USD, eventValueUsd}});
}

void NexaMonetizationProfileEvent(Text defaultProfile, Text previousProfile, Text newProfile, Text reasonSwitch) {
  LogAtLevel(MONETIZATION_PROFILE, {{DEFAULT_PROFILE, defaultProfile},
                                    {PREVIOUS_PROFILE, previousProfile},
                                    {NEW_PROFILE, newProfile},
                                    {REASON_SWITCH, reasonSwitch}});
}

// Only the total of milestones is sent, as there is no progress to report at the start.
void LiveOpsStart(int eventId, Text name, int totalMilestones, Text eventCurrency, ActionType eventStartType) {
  LogLiveOps(LIVEOPS_START, eventId, name,
             {{TOTAL_MILESTONES, totalMilestones},
              {EVENT_CURRENCY, eventCurrency},
              {EVENT_START_TYPE, NameOf(eventStartType)}});
}

// The two action types stand side by side, first how the event started and then how it finished.
// Swapping them would compile and report the wrong one.
void LiveOpsFinish(int eventId, Text name, int totalMilestones, int passedMilestones, Text eventCurrency,
                   int timeToComplete, int leaderboardPosition, ActionType eventStartType, ActionType eventFinishType) {
  LogLiveOps(LIVEOPS_FINISH, eventId, name,
             {{TOTAL_MILESTONES, totalMilestones},
              {PASSED_MILESTONES, passedMilestones},
              {EVENT_CURRENCY, eventCurrency},
              {TIME_TO_COMPLETE, timeToComplete},
              {EVENT_POSITION, leaderboardPosition},
              {EVENT_START_TYPE, NameOf(eventStartType)},
              {EVENT_FINISH_TYPE, NameOf(eventFinishType)}});
}

void LiveOpsMileStone(int eventId, Text name, int totalMilestones, int reachedMilestones, Text milestone_name,
                      Text eventCurrency, int timeToComplete, ActionType eventStartType) {
  LogLiveOps(LIVEOPS_MILESTONE, eventId, name,
             MilestoneParams(totalMilestones, reachedMilestones, milestone_name, eventCurrency, timeToComplete,
                             eventStartType));
}

void LiveOpsMilestoneClaimed(int eventId, Text name, int totalMilestones, int reachedMilestones, Text milestone_name,
                             Text eventCurrency, int timeToComplete, ActionType eventStartType) {
  LogLiveOps(LIVEOPS_MILESTONE_CLAIMED, eventId, name,
             MilestoneParams(totalMilestones, reachedMilestones, milestone_name, eventCurrency, timeToComplete,
                             eventStartType));
}

// Has the fields of LiveOpsTaskClaimed except for the count of claimed tasks.
void LiveOpsTask(int eventId, Text name, int totalTasks, int reachedTasks, Text eventCurrency, int timeToComplete,
                 Text taskName, ActionType eventStartType) {
  LogLiveOps(LIVEOPS_TASK, eventId, name,
             {{TOTAL_TASKS, totalTasks},
              {REACHED_TASKS, reachedTasks},
              {EVENT_CURRENCY, eventCurrency},
              {TIME_TO_COMPLETE, timeToComplete},
              {TASK_NAME, taskName},
              {EVENT_START_TYPE, NameOf(eventStartType)}});
}

// The three counts are neighbouring ints in the order total, reached, claimed, so check their
// order at each call.
void LiveOpsTaskClaimed(int eventId, Text name, int totalTasks, int reachedTasks, int claimedTasks, Text eventCurrency,
                        int timeToComplete, Text taskName, ActionType eventStartType) {
  LogLiveOps(LIVEOPS_TASK_CLAIMED, eventId, name,
             {{TOTAL_TASKS, totalTasks},
              {REACHED_TASKS, reachedTasks},
              {CLAIMED_TASKS, claimedTasks},
              {EVENT_CURRENCY, eventCurrency},
              {TIME_TO_COMPLETE, timeToComplete},
              {TASK_NAME, taskName},
              {EVENT_START_TYPE, NameOf(eventStartType)}});
}

// The currency is the live event's own argument, and no source category is sent, unlike in
// NexaCurrencyTransaction.
void LiveOpsCurrencyTransaction(int eventId, Text name, Text currency, int amount, Text source, int balance,
                                ActionType eventStartType) {
  LogLiveOps(LIVEOPS_CURRENCY_TRANSACTION, eventId, name,
             {{CURRENCY, currency},
              {EVENT_START_TYPE, NameOf(eventStartType)},
              {AMOUNT, amount},
              {SOURCE, source},
              {BALANCE, balance}});
}

}  // namespace velmora::VL_Analytics
