#pragma once

// Gold Rush on the player's record: the battle's start, the players that drop out at each won level, the loss, and
// the battle's one end with the winner's share of the pot.

#include "engine/base/field_limits.h"
#include "engine/base/fields.h"
#include "engine/host/files.h"

namespace velmora {

/// The level from which the Gold Rush is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_BATTLEROYALE = 17;

struct EventData;

/// A rival in the battle, who has only looks.
struct LiveOpsBattleRoyaleUserData {
  static constexpr char kTableName[] = "LiveOpsBattleRoyaleUserData";

  int avatarId = 0;
  int frameId = 0;
  int countryId = 0;

  STORED_FIELDS(avatarId, frameId, countryId)
  // A look out of its range is drawn as the first.
  FIELD_LIMITS(engine::FieldRule{"avatarId", engine::Limits::Count()}.OrDefault(),
               engine::FieldRule{"frameId", engine::Limits::Count()}.OrDefault(),
               engine::FieldRule{"countryId", engine::Limits::Count()}.OrDefault())
};

engine::Files::Path BattleRoyaleFilePath();
/// The levels won in the running battle.
int BattleLevelsWon();

/// Takes the Gold Rush's run that home shows now: its window, to be greeted anew.
void TakeBattleRoyaleRun(const EventData& run);
/// For each won level, before the level number moves on.
void RefreshBattleRoyale();
/// For each lost level, and each level given up: fails the battle, unless all its levels were won.
void FinishBattleRoyale();
/// Lets the battle hear play: a won level thins the players out, and a loss or a quit can fail the battle.
void ListenBattleRoyaleToPlay();
/// Whether the running battle has been won to its goal and waits for its end to be shown.
bool IsBattleComplete();
/// Leaves the battle, and saves. A complete battle is ended first, which pays its share.
void ResetBattleRoyale();
/// Draws the battle's winners, when a battle of an older version has none.
void EnsureBattleWinners();

/// The matchmaking: empties the rivals, draws the winners' number and 99 rivals, which BeginBattle stores.
std::vector<LiveOpsBattleRoyaleUserData> DrawBattle();
/// The looks of 99 rivals.
std::vector<LiveOpsBattleRoyaleUserData> DrawBattleRivals();
/// The seconds left to the player in the event; 0 or less once it is over.
int BattleRemainTime();
void BeginBattle(const std::vector<LiveOpsBattleRoyaleUserData>& rivals);

/// The player's share of the pot among the players left.
int PotShare();

enum class BattleOutcome { Won, Lost };
/// Ends the running battle, once: a win pays the share in the same save. Nothing when no battle runs.
std::optional<BattleOutcome> EndBattle();
/// Seconds until the next battle may begin.
int BattleWaitingTime();

/// The battle's screen has shown the player on stone `score`. Saves.
void MarkBattleProgressShown(int score);
/// The battle's screen has closed on a failed battle, which it showed. Saves.
void ForgetShownBattleFailure();
/// The battle's tutorial has been shown; true the first time only. Saves.
bool MarkBattleTutorialShown();
/// Hides or brings back the dot on the battle's button. Saves a change.
void SetBattleNotifyHidden(bool hidden);
/// The battle event's next run is greeted anew, as its end is shown. Saves a change.
void ClearBattleGreeting();
/// The player joins the day's battles: a day that is over gives way to a new one from now, which the scheduler's list
/// then bounds the run with. Saves.
void JoinBattleDay();
/// The event ends before the next battle could begin: the day closes now, and the next run is greeted anew. Saves.
void CloseBattleDay();

}  // namespace velmora
