// The events of a level's life, and the counters that they report.

#include <array>

#include "config/const.h"
#include "core/user.h"
#include "engine/base/json_binding.h"
#include "levels/level.h"
#include "puzzle/controller/game_controller.h"
#include "services/analytics/vl_analytics.h"
#include "services/publisher/publisher.h"

namespace velmora::VL_Analytics {
namespace {

using namespace Const;
using PRPAnalytics::LogEvent;
namespace MissionEvents = PRPGameProgression::MissionEvents;

/// Reaching one of these has an event of its own.
constexpr std::array kLevelReached{5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 120, 130, 150};

// The one record behind the counters and the mission events, shared by ordinary levels and the
// daily challenge. It begins as a blank record, so a counter used before the first level has
// something to write to. Starting a level of either kind replaces it.
std::shared_ptr<LevelInfo> g_LevelInfo = std::make_shared<LevelInfo>();

/// The level's statistics under these keys, in this order.
EventParams Statistics(EventParams params, std::initializer_list<std::string_view> keys) {
  const LevelInfo& info = *g_LevelInfo;
  // The whole table is built at each call and the wanted keys are then picked from it, so a new
  // statistic needs a row here before an event can ask for it. Hearts come from User::data at the
  // time of sending, not from the record. REVIVE and REVIVE_ATTEMP are two keys for the same
  // counter. The controller is checked so that the table can also be built while none exists.
  const Json all = Json::Object({
      {LEVEL_NAME, info.levelName},
      {MISSION_ATTEMPT, info.missionAttempt},
      {TOTALCUPS, info.totalCups},
      {TOTALTILES, info.totalTiles},
      {TOTALCOLORS, info.totalColors},
      {TOTALTRAYS, info.totalTrays},
      {CUP_HOLDER_MASHINES, info.cupholderMashines},
      {LIVEBALANCE, User::data->heart},
      {FEATURE_IN_LEVEL, info.featureInLevel},
      {SEED_ID, info.seed_id},
      {EASING, info.easing},
      {BOOSTERS, info.boosters()},
      {REVIVE, info.revive_Attemp},
      {REVIVE_ATTEMP, info.revive_Attemp},
      {TOTALCUPS_USED, info.totalCups_used},
      {TOTAL_TILES_USED, info.totalTiles_used},
      {TOTAL_TRAYS_USED, info.totalTrays_used},
      {MATCHING_SPACE_AVAILABLE, GameController::instance ? GameController::instance->Matching_space_available() : ""},
  });
  // Picked pairs go behind those already in `params`, so the caller's own pairs stay in front.
  for (const std::string_view key : keys) params.push_back({std::string(key), all[key]});
  return params;
}

JsonMember LevelId() { return {MISSION_ID, User::data->level_to_show}; }
// The index counts from 0 and the reported id from 1, so index 0 is sent as 1.
JsonMember ChallengeId() { return {MISSION_ID, User::currentChallengeIndex + 1}; }

// User properties are sent as text, hence the conversions.
void SendBalances() {
  PRPAnalytics::SetUserProperties(
      {{COINBALANCE, std::to_string(User::data->money)}, {COFFEBEANSBALANCE, std::to_string(User::data->token)}});
}

}  // namespace

// Falls back to level 0 and attempt 1 when nothing is saved or the saved text can't be parsed.
// Only the second case is logged.
TrackingAttemp trackingAttemp() {
  const std::string text = User::data->TrackingAttemp.value_or("");
  try {
    if (!text.empty()) return ParseJson<TrackingAttemp>(text);
  } catch (const JsonError& error) {
    Log::Warning("The count of attempts starts again, as the saved one is unreadable: {}", error.what());
  }
  return {};
}

int GetLevelAttemp(int level) {
  const TrackingAttemp last = trackingAttemp();
  // Only the last level is remembered, so another level in between restarts the count: starting
  // levels 7, 7, 8, 7 gives attempts 1, 2, 1, 1.
  const TrackingAttemp next{level, last.level == level ? last.attempt + 1 : 1};
  User::data->TrackingAttemp = ToJsonText(next);
  User::Save();
  return next.attempt;
}

void OnNewLevel(Level& level, int missionID) {
  // The record must be replaced before Statistics reads it, or the start would be reported with
  // the previous level's figures.
  g_LevelInfo = level.SetupLevelInfo();
  SendBalances();
  MissionEvents::MissionStarted(
      missionID,
      Statistics({{"event", "start"}}, {LEVEL_NAME, MISSION_ATTEMPT, TOTALCUPS, TOTALTILES, TOTALCOLORS, TOTALTRAYS,
                                        CUP_HOLDER_MASHINES, LIVEBALANCE, FEATURE_IN_LEVEL, SEED_ID, EASING}));
}

void UsingCup() { ++g_LevelInfo->totalCups_used; }
void UsingTray() { ++g_LevelInfo->totalTrays_used; }
void NewTile() { ++g_LevelInfo->totalTiles_used; }

void OnConsumeBooster(BoosterTypeForAnalytics booster) {
  LevelInfo& info = *g_LevelInfo;
  // There is no default case: a new member of the enum counts nothing until it gets a line here.
  switch (booster) {
    using enum BoosterTypeForAnalytics;
    case moreTiles: ++info.booster_moreTiles; break;
    case reOrder: ++info.booster_Reorder; break;
    case undo: ++info.booster_Undo; break;
    case addSlot_coin: ++info.booster_addSlot_coin; break;
    case addSlot_rv: ++info.booster_addSlot_rv; break;
    case magicWand: ++info.booster_MagicWand; break;
    case addSlot_revive_coin: ++info.addSlot_revive_coin; break;
    case addSlot_revive_rv: ++info.addSlot_revive_rv; break;
  }
}

void NexaMissionComplete() {
  // level_to_show is still the level just won. Winning level 9 gives 10, which is in the list and
  // sends the extra event; winning level 10 gives 11, which isn't. The addition stops at the
  // largest int instead of overflowing.
  const int nextLevel = SaturatingAdd(User::data->level_to_show, 1);
  // The binary search needs kLevelReached to stay in ascending order.
  if (std::ranges::binary_search(kLevelReached, nextLevel)) NexaLevelEvent(nextLevel);
  SendBalances();
  MissionEvents::MissionComplete(Statistics(
      {{"event", "complete"}, LevelId()},
      {LEVEL_NAME, LIVEBALANCE, BOOSTERS, REVIVE, TOTAL_TILES_USED, MATCHING_SPACE_AVAILABLE, SEED_ID, EASING}));
}

void NexaMissionFail() {
  SendBalances();
  MissionEvents::MissionFailed(Statistics({{"event", "fail"}, LevelId()},
                                          {LEVEL_NAME, LIVEBALANCE, TOTALCUPS_USED, TOTAL_TILES_USED, TOTAL_TRAYS_USED,
                                           BOOSTERS, REVIVE, MATCHING_SPACE_AVAILABLE, SEED_ID, EASING}));
}

void NexaMissionRevive(int buttonID) {
  // Counted before the statistics are gathered, so the first revive is reported as 1.
  ++g_LevelInfo->revive_Attemp;
  EventParams params = Statistics({LevelId()}, {LEVEL_NAME, REVIVE_ATTEMP, CUP_HOLDER_MASHINES, LIVEBALANCE,
                                                TOTALCUPS_USED, TOTAL_TILES_USED, TOTAL_TRAYS_USED, BOOSTERS});
  // Statistics is called twice so that the button's id lands between the two groups of keys.
  params.push_back({BUTTON_ID, buttonID});
  SendBalances();
  LogEvent(MISSION_REVIVE, Statistics(std::move(params), {MATCHING_SPACE_AVAILABLE, SEED_ID, EASING}));
}

void NexaLevelEvent(int level) {
  // The level is part of the event's name, so the event needs no parameters. The same name goes to
  // analytics and to attribution.
  const std::string name = Format(LEVEL_REACHED, level);
  LogEvent(name, {});
  PRPAttribution::LogEvent(name, {});
}

void OnNewMiniGameLevel(Level& level) {
  const auto& days = User::data->daily_challenge_complete;
  const auto day = days.find(User::currentChallengeIndex);
  // A day without an entry is on its first attempt. The lookup uses the index from 0, not the
  // reported id.
  g_LevelInfo = level.SetupMiniGameLevelInfo(day == days.end() ? 1 : day->second.missionAttempt);
  // The start is reported from here, after the record is in place, so a caller that also reported
  // it would send it twice.
  NexaMinigameMissionStart();
}

void NexaMinigameMissionStart() {
  LogEvent(DAILY_MISSION_STARTED,
           Statistics({ChallengeId()}, {MISSION_ATTEMPT, TOTALCUPS, TOTALTILES, TOTALCOLORS, TOTALTRAYS,
                                        CUP_HOLDER_MASHINES, LIVEBALANCE, FEATURE_IN_LEVEL}));
}

void NexaMinigameMissionComplete() {
  LogEvent(DAILY_MISSION_COMPLETED,
           Statistics({ChallengeId()}, {LIVEBALANCE, BOOSTERS, REVIVE, TOTAL_TILES_USED, MATCHING_SPACE_AVAILABLE}));
}

void NexaStackMinigameMissionFail() {
  SendBalances();
  LogEvent(DAILY_MISSION_FAILED,
           Statistics({ChallengeId()}, {LIVEBALANCE, TOTALCUPS_USED, TOTAL_TILES_USED, TOTAL_TRAYS_USED, BOOSTERS,
                                        REVIVE, MATCHING_SPACE_AVAILABLE}));
}

void NexaStackMinigameMissionRevive() {
  // As in NexaMissionRevive, the count goes up first so that the event includes this revive.
  ++g_LevelInfo->revive_Attemp;
  SendBalances();
  LogEvent(DAILY_MISSION_REVIVE,
           Statistics({ChallengeId()}, {REVIVE_ATTEMP, LIVEBALANCE, TOTALCUPS_USED, TOTAL_TILES_USED, TOTAL_TRAYS_USED,
                                        BOOSTERS, MATCHING_SPACE_AVAILABLE}));
}

}  // namespace velmora::VL_Analytics
