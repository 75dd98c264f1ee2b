#pragma once

#include <optional>
#include <string>

#include "config/items/booster_type.h"
#include "config/items/in_game_item_type.h"
#include "services/analytics/analytics_types.h"

namespace velmora {

class Level;

/// Everything that the game reports about play: one function for each event.
namespace VL_Analytics {

using Text = const std::string&;

// ---- The level

/// Has the level fill its statistics record, and reports the start. The counters below go to that record.
void OnNewLevel(Level& level, int missionID);
void UsingCup();
void UsingTray();
void NewTile();
void OnConsumeBooster(BoosterTypeForAnalytics booster);
/// Before the level number advances.
void NexaMissionComplete();
void NexaMissionFail();
void NexaMissionRevive(int buttonID);
void NexaLevelEvent(int level);

/// Counts one more start of this level, saves, and returns how many there have been in a row.
int GetLevelAttemp(int level);
/// The last start that was counted.
TrackingAttemp trackingAttemp();

// ---- The daily challenge's level
void OnNewMiniGameLevel(Level& level);
void NexaMinigameMissionStart();
void NexaMinigameMissionComplete();
void NexaStackMinigameMissionFail();
void NexaStackMinigameMissionRevive();

// ---- The record. A balance is the one after the change.
void NexaCurrencyTransaction(int amount, int balance, Text source, Text currency, Text sourceCategory);
void NexaBoosterTransaction(Action_Booster action, int amount, int balance, Text source, BoosterType booster,
                            Text sourceCategory);
void NexaGameUserStatistics();
void NexaSaveState(Text action, const std::optional<std::string>& save_uuid);
void NexaSaveStateError(Text action, Text message, const std::optional<std::string>& save_uuid);

// ---- Screens and features
void NexaPopUp(Text name, Text location, ActionType type, Text results);
void NexaTutorialStep(Text tutorialName, int stepID, StepType stepType, Text stepName, Text stepStatus);
void NexaProfileSubmitted();
void NexaMetaStats(int buildID, Text buildName, int completionRate);
void NexaluckyWheelPlayed(InGameItemType rewardType, int amount, SpinSource spinSource, EnterSource enterSource);
void NexaLeaderboardStats(LeaderboardCategory category, LeagueRank rank, LeaderboardStatus status, int place);
void NexaLeaderboardReal(LeaderboardCategory category, int place);
void NexaColorBlindMode(Text status);

// ---- Purchases
void NexaIAPTransaction(Text shopId, Text shopName, Text buttonName, const std::optional<std::string>& transactionId,
                        Text gameLocation, float eventValueUsd, Text SourceButtonToShop, Text productName,
                        Text productId);
void NexaIAPPurchaseFailed(Text productName, Text productId, Text reason, float eventValueUsd);
void NexaMonetizationProfileEvent(Text defaultProfile, Text previousProfile, Text newProfile, Text reasonSwitch);

// ---- Live events
void LiveOpsStart(int eventId, Text name, int totalMilestones, Text eventCurrency,
                  ActionType eventStartType = ActionType::auto_);
void LiveOpsFinish(int eventId, Text name, int totalMilestones, int passedMilestones, Text eventCurrency,
                   int timeToComplete, int leaderboardPosition, ActionType eventStartType, ActionType eventFinishType);
void LiveOpsMileStone(int eventId, Text name, int totalMilestones, int reachedMilestones, Text milestone_name,
                      Text eventCurrency, int timeToComplete, ActionType eventStartType);
void LiveOpsMilestoneClaimed(int eventId, Text name, int totalMilestones, int reachedMilestones, Text milestone_name,
                             Text eventCurrency, int timeToComplete, ActionType eventStartType);
void LiveOpsTask(int eventId, Text name, int totalTasks, int reachedTasks, Text eventCurrency, int timeToComplete,
                 Text taskName, ActionType eventStartType);
void LiveOpsTaskClaimed(int eventId, Text name, int totalTasks, int reachedTasks, int claimedTasks, Text eventCurrency,
                        int timeToComplete, Text taskName, ActionType eventStartType);
void LiveOpsCurrencyTransaction(int eventId, Text name, Text currency, int amount, Text source, int balance,
                                ActionType eventStartType);

}  // namespace VL_Analytics
}  // namespace velmora
