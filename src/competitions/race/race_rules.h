#pragma once

// Roast Rush on the player's record: the race's start and end, its riders, and the place that the player takes.

#include "core/user_data_types.h"
#include "engine/host/files.h"

namespace velmora {

/// The level from which the race is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT = 8;

struct EventData;
struct LiveOpsRacingEvent;

engine::Files::Path RacingFilePath();
/// The race that the player rides, or would ride next.
const LiveOpsRacingEvent& CurrentRace();
/// Seconds left in the player's race; 0 or less once its time is over, and 0 outside a race.
int RaceRemainTime();
/// The player's levels in the race, on a bar of the race's length.
int RaceLevelsWon();

/// Takes the race event's run that home shows now: the window that the player's races fall in, to be greeted anew.
void TakeRaceEventRun(const EventData& run);
/// Joins the race `race_id`, with `eventRemainSeconds` left in the event; clears the riders of the last one, and the
/// button's dot shows again. Saves.
void SetupRace(int eventRemainSeconds);
/// Clears the race, whatever its state, and saves.
void EndRacing();
/// For each won level, before the level number moves on.
void TrySendRaceAnalytic();
/// Lets the race hear play: each won level.
void ListenRaceToPlay();
/// Home has shown the levels won so far in the race. Saves.
void MarkRaceProgressShown();
/// The race's tutorial has been shown; true the first time only. Saves.
bool MarkRaceTutorialShown();
/// Hides or brings back the dot on the race's button. Saves a change.
void SetRaceNotifyHidden(bool hidden);
/// The race event's next run is greeted anew, as its end is shown. Saves a change.
void ClearRaceGreeting();
/// The race event is over: the next run starts from the first race and is greeted anew. Saves.
void ResetRaceForNextRun();
/// The player has opened the prize of the place taken: a won race counts, and the chest stays open. Saves.
void MarkRacePrizeOpened();
/// No run is there to join: the last place is forgotten. A step of the home's life cycle, which saves it.
void ForgetRacePlace();

/// The four riders of a new race.
std::vector<LiveOpsRacingUserData> CreateRiders();
/// Spends on the riders every attempt that fits in the time since the last look, and restarts that clock.
void UpdateScore(std::vector<LiveOpsRacingUserData>& riders);
LiveOpsRacingUserData RacePlayerRow();

/// The race as one opening of its screen sees it: the player's row first, then the riders in table order.
struct RaceStanding {
  std::vector<LiveOpsRacingUserData> rows;
  /// Which rows took their place at this opening.
  std::vector<bool> placedNow;
};

/// Makes or moves the riders, places those at the finish, pays the player's place once, and stores the riders. In
/// `isFinish` (the time is over) the player takes no new place.
RaceStanding OpenRace(bool isFinish);

}  // namespace velmora
