#pragma once

// The bomb-bridge duel on the player's record: the player's cups, the rival's simulated gains, when a duel is decided,
// and how it starts and ends.

#include "core/prelude.h"

namespace velmora {

/// The level from which the bomb bridge is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_BOMBBRIDGE = 20;

struct EventData;

/// How far the bomb travels from the middle to either end, in points.
inline constexpr int MAX_SCORE = 1000;

/// Takes the bomb bridge's run that home shows now: its window, to be greeted anew.
void TakeBombBridgeRun(const EventData& run);
/// For each won level, with the cups of its queue.
void AddBombScore(int cupCount);
/// Lets the duel hear play: each won level's cups.
void ListenBombBridgeToPlay();
/// Adds the rival's gains for the whole steps of three minutes since its last one, up to the duel's end.
void UpdateBombOpScore();
/// Whether the running duel is decided: the bomb would reach an end, or the time is up. It moves no one.
bool CheckEndBomb();
/// Ends the duel's bookkeeping, and saves; the rival, the duel's number and its times stay.
void ResetBombData();

/// Draws a new rival and saves it; the duel itself begins with BeginDuel, after the search.
void DrawBombRival();
void BeginDuel();

/// One side's pending gain as it moves the bomb.
struct BombMove {
  bool isPlayer = false;
  int gain = 0;
  /// The bomb's position after it; positive lies towards the rival.
  int offset = 0;
};
/// Applies the pending gains to the record, the larger first (the rival's on a tie), and no further once one has
/// decided the duel. The scene replays them.
std::vector<BombMove> ApplyBombMoves();

/// Settles a decided duel once: the reset and, for a winner, the reward land in one save. Answers whether the player
/// won.
bool SettleDuel();
/// Seconds until the next duel may begin; 0 or less when it may.
int BombCooldown();
/// Home has shown the duel's score so far. Saves.
void MarkBombScoreShown();

/// Hides or brings back the dot on the bridge's button. Saves a change.
void SetBombNotifyHidden(bool hidden);
/// The bridge's next run is greeted anew, as its end is shown. Saves a change.
void ClearBombGreeting();
/// The duel's time is over, or its end is reached: it waits to be settled. Saves a change.
void MarkBombDuelOver();

}  // namespace velmora
