#pragma once

// The barista cup on the player's record: the player's cups, the 49 baristas who play only in their daily hours, the
// player's place among them and the prize of the cup's end.

#include <optional>

#include "competitions/base/league_user_data.h"
#include "config/items/in_game_item.h"
#include "engine/host/files.h"

namespace velmora {

/// The level from which the barista cup is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_BARISTA_CUP = 10;

struct EventData;

/// A simulated barista, and a row of its table.
struct BaristaCupUserData : LeagueUserData {
  static constexpr char kTableName[] = "BaristaCupUserData";

  int winRate = 0;
  int cdTime = 0;
  int cdTimeMin = 0;
  int cdTimeMax = 0;
  int timeActivePerDay = 0;
  /// The local hour at which its daily play ends; it begins timeActivePerDay hours before.
  int timeActiveEnd = 0;
  /// Seconds of today's play still to spend.
  int timeRemain = 0;
  /// Unix seconds from which the next play is counted.
  int64_t lastActiveTime = 0;

  /// Plays `subtime` seconds of attempts.
  void UpdateScore(int subtime);

  STORED_FIELDS_AFTER(LeagueUserData, winRate, cdTime, cdTimeMin, cdTimeMax, timeActivePerDay, timeActiveEnd,
                      timeRemain, lastActiveTime)
  // The pauses and the day's play are seconds of one day, which the attempts' loop counts out.
  static constexpr int64_t kLongestPause = 24 * 3600;
  FIELD_LIMITS_AFTER(LeagueUserData, {"winRate", engine::Limits::Percent()},
                     {"cdTime", engine::Limits::UpTo(2 * kLongestPause)},
                     {"cdTimeMin", engine::Limits::UpTo(kLongestPause)},
                     {"cdTimeMax", engine::Limits::UpTo(kLongestPause)}, {"timeActivePerDay", engine::Limits::UpTo(24)},
                     {"timeActiveEnd", engine::Limits::UpTo(24)}, {"timeRemain", engine::Limits::UpTo(kLongestPause)},
                     {"lastActiveTime", engine::Limits::Between(0, std::numeric_limits<int64_t>::max())})
};

engine::Files::Path BaristaCupFilePath();

/// For each won level, and again for a video's extra gains.
void AddBaristaScore(bool isHardLevel, int multi);
/// Lets the cup hear play: each won level, and the video that multiplies its rewards.
void ListenBaristaCupToPlay();
/// Clears the cup's state, without saving.
void ResetBaristaCup();
/// The cup's screen closes: a finished cup is reset, and a running one keeps the place that the screen showed if the
/// record has none yet. Saves.
void LeaveBaristaCupScreen(bool isFinished, int place);
/// Home has shown the cups won so far. Saves.
void MarkBaristaProgressShown();
/// Hides or brings back the dot on the cup's button. Saves a change.
void SetBaristaNotifyHidden(bool hidden);
/// The cup's next run is greeted anew, as its end is shown. Saves a change.
void ClearBaristaGreeting();
/// The cup's screen has shown the player climb to `place`. Saves a change.
void MarkBaristaRankShown(int place);
/// The cup's screen shows what the first place wins; true the first time only. Saves.
bool MarkBaristaTopPrizeShown();
/// Lets the baristas play the time that has passed in their hours.
void UpdateBaristaScore();
/// The player's place from 1, or 0 outside a cup or without baristas.
int GetBaristaRank();

std::vector<BaristaCupUserData> CreateBaristaBots();
BaristaCupUserData BaristaPlayerRow();
/// The board, best first, with the player among the baristas; the player's index.
struct BaristaBoard {
  std::vector<BaristaCupUserData> rows;
  int playerIndex = -1;
};
/// Lets the baristas play first.
BaristaBoard BaristaRanking();
/// Orders baristas as they are, and places the player among them.
BaristaBoard SortBaristaBoard(std::vector<BaristaCupUserData> bots);

/// Takes the cup that home shows now: its window, the time it was first seen, and a new board, to be greeted anew.
void TakeBaristaCupRun(const EventData& run);
/// Joins the cup: a new run on the record, reported as begun, and saved. The cup's first join pays its lives in that
/// save and answers them, for the reward screen; nothing when they were paid already. A player in the cup already is
/// left as is, with nothing.
std::optional<InGameItemData> JoinBaristaCup();

/// At the cup's end: places the player and pays the place's prize, once per joined cup. Nothing for a player who has
/// not joined.
std::optional<int> FinishBaristaCup();

}  // namespace velmora
