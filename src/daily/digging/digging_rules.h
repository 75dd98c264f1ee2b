#pragma once

// What a digging run keeps in the player record: the pickaxes, the stage being dug and the chests of the stages.

#include <optional>
#include <string>

namespace velmora {

/// The level from which the digging is offered. The remote event schedule may move it; it is never saved.
inline int LEVEL_UNLOCK_DIGGING_EVENT = 16;

class DiggingStageRewardData;
struct DiggingCell;
struct DiggingData;
struct DiggingStageMasterData;

/// The currency of its analytics.
inline constexpr char DIGGING_EVENT_CURRENCY[] = "shovel";

/// The event's name in analytics and as a reward source.
inline constexpr char DIGGING_EVENT_NAME[] = "Digging Event";

/// Spends one pickaxe, if there is one. A spent pickaxe never shows as a gain on the home button.
bool GetAPickaxe();
/// Adds a signed amount, saves and reports it.
void PickaxeTransaction(int amount, const std::string& source);
/// A won level's pickaxes, while the run lasts and there is still something to dig with them. The win's report saves
/// them.
void CreditWinPickaxes();
/// Lets the run hear play: the pickaxes of each won level.
void ListenDiggingToPlay();

/// Starts a new run: one pickaxe, no stage yet, every chest locked.
void RefreshDiggingEventData();
/// Unlocks the chests of the stages that are done, and the current one's once the run is over.
void RefreshDiggingRewardStatus();
/// The chest of stage `stage` in the table in force, or null. Asked each time: a refresh replaces the table.
const DiggingStageRewardData* DiggingStageReward(int stage);
/// Pays the chest of stage `stage` with its reward in the table in force: marked, paid and saved in one step, then
/// reported. False, with nothing paid, unless the record has the chest unlocked and the table has it.
bool ClaimDiggingStageReward(int stage);
bool IsAnyRewardDiggingCanClaim();
bool IsAllRewardDiggingClaimed();
bool IsClearAllStage();
/// The pickaxes would break every block that is left, in this stage and the next ones.
bool IsPickaxeMax();
/// The pickaxes would break what is left of the current stage, or all of the next one.
bool IsEnoughPickaxe();
/// Reports the run as finished, once.
void PushDiggingEventFinishedAnalytic();
/// Whole seconds from the run's first appearance to now, or to the window's end if that came first.
int DiggingEventSeconds();

/// The run's screen has laid the current stage's blocks out on the record. Saves, so that a kill never leaves an empty
/// stage, which would count as done.
void KeepDiggingStage();
/// Moves the run on to the stage after `finished`, whose blocks are to be laid out next. Does not save:
/// KeepDiggingStage does, once they are.
void MoveToNextDiggingStage(int finished);
/// A new run begins at its first stage, whose blocks are to be laid out next. Does not save: KeepDiggingStage does.
void StartDiggingRun();
/// Places the stage's items at random, largest first, into `data`'s maps; false, with every placement undone, when
/// no arrangement exists.
bool PlaceDiggingItems(const DiggingStageMasterData& stage, DiggingData& data);
/// Lays the run's current stage out anew with PlaceDiggingItems. Does not save: KeepDiggingStage does, once the
/// screen has built the stage.
bool LayOutDiggingStage(const DiggingStageMasterData& stage);
/// The player, who was to be told once that there are pickaxes enough to dig, sees the run's screen with enough;
/// true when so. Does not save: the screen's KeepDiggingStage does, as it opens.
bool SeeEnoughPickaxes();
/// The run's tutorial has been shown. Saves a change.
void MarkDiggingTutorialShown();
/// The player takes part in a new run from now, as it is greeted. A step of the home's life cycle, which saves it.
void StartDiggingParticipation();
/// What a broken block uncovered: the item whose last block it was, if any, and whether that was the stage's last.
struct DugBlock {
  std::optional<int> item;
  bool isStageDone = false;
};
/// Breaks the block at `cell` of the run's current stage, a stage of `items` items, and saves: an item whose last
/// block it was is received. The pickaxe is the caller's.
DugBlock BreakDiggingBlock(DiggingCell cell, int items);
/// The last stage is done, and with it the run. Saves.
void FinishDiggingRun();
/// Home has shown the pickaxes gained so far. Saves.
void MarkPickaxesShown();

}  // namespace velmora
