/*
 * Runs a battle on the player's record, from matchmaking to payout. DrawBattle picks the winners'
 * number and the rivals, and BeginBattle stores them and notes the level at which the battle
 * starts. Each won level then lowers the count of players left, and a loss sets a failure flag
 * while the battle itself stays open. EndBattle settles it: it works out the outcome, pays a
 * winner's share and closes the battle, after which a second call finds nothing to end.
 */
#include "competitions/battle_royale/battle_royale_rules.h"

#include "competitions/base/rival_looks.h"
#include "competitions/battle_royale/battle_royale_data.h"
#include "config/const.h"
#include "config/registry/so_manager.h"
#include "core/event_data.h"
#include "core/play_facts.h"
#include "core/refreshable_currency.h"
#include "core/sqlite_service.h"
#include "core/user.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kCompetitions + 20, "battle royale"};

namespace {

using RivalTable = SQLiteService<LiveOpsBattleRoyaleUserData>;

// Each won level drops this part of the players above the winners.
constexpr float kLowestDrop = 0.2f, kHighestDrop = 0.6f;
constexpr char kShareSource[] = "Barista Treasure";
constexpr char kCategory[] = "LiveOpsGoldRush";

// The upper bound of the integer draw is exclusive, hence the + 1: with 10 and 20 in the data, 20
// winners can be drawn too.
int DrawWinners() {
  return Random::Range(LiveOpsBattleRoyaleData::Get().minWinners, LiveOpsBattleRoyaleData::Get().maxWinners + 1);
}

}  // namespace

Files::Path BattleRoyaleFilePath() { return Files::DataFolder() / BARISTA_TREASURE_FILE; }

// Derived from the level number, not counted: a battle begun at level 40 has 3 wins once level 43
// is next.
int BattleLevelsWon() { return User::data->level_to_show - User::data->battleRoyale_level_start; }

void TakeBattleRoyaleRun(const EventData& run) {
  UserData& record = *User::data;
  record.battle_ended_event_time = run.EndedTime();
  record.battle_started_event_time = run.StartedTime();
  record.battle_first_show = false;
  User::Save();
}

// The level number has not moved on yet, so `won` leaves out the level just won and the reports
// send won + 1. With 7 levels required, the seventh win arrives here with `won` at 6 and takes the
// last branch.
void RefreshBattleRoyale() {
  UserData& record = *User::data;
  if (!record.in_battle_royale) return;
  const int won = BattleLevelsWon();
  if (won < LiveOpsBattleRoyaleData::Get().levelRequired - 1) {
    // The drop is a part of the players above the winners: with 100 left, 20 winners and a draw of
    // 0.5, 40 leave and 60 remain. As the part stays below one and is rounded down, the count
    // cannot fall under the winners.
    const float drop =
        Random::Range(kLowestDrop, kHighestDrop) * float(record.battleRoyale_remainOp - record.winnerNumber);
    record.battleRoyale_remainOp -= int(drop);
  } else {
    // The last win leaves exactly the winners, which is the number that PotShare divides by.
    record.battleRoyale_remainOp = record.winnerNumber;
  }
  using namespace VL_Analytics;
  const int id = record.goldRush_id;
  LiveOpsCurrencyTransaction(id, BATTLE_ROYALE_NAME, Const::LEVEL_CURRENCY, 1, Const::SOURCE_INGAME, won + 1,
                             ActionType::requiredClick);
  LiveOpsMileStone(id, BATTLE_ROYALE_NAME, LiveOpsBattleRoyaleData::Get().levelRequired, won + 1, Const::LEVEL_CURRENCY,
                   LiveOpsBattleRoyaleData::Get().battleReward.name,
                   (Clock::Now() - record.last_battle_time).WholeSeconds(), ActionType::requiredClick);
}

void FinishBattleRoyale() {
  UserData& record = *User::data;
  if (record.in_battle_royale && BattleLevelsWon() < LiveOpsBattleRoyaleData::Get().levelRequired)
    record.battle_failed = true;
}

void ListenBattleRoyaleToPlay() {
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon&) { RefreshBattleRoyale(); });
  // A level lost or given up fails the battle, unless all its levels were won.
  PlayFacts::Listen<LevelLost>(kHearer, [](const LevelLost&) { FinishBattleRoyale(); });
}

bool IsBattleComplete() {
  const UserData& record = *User::data;
  return record.in_battle_royale && !record.battle_failed &&
         BattleLevelsWon() >= LiveOpsBattleRoyaleData::Get().levelRequired;
}

void ResetBattleRoyale() {
  // A battle won to its goal is paid before it goes, also when the stones screen never showed its end.
  if (IsBattleComplete()) EndBattle();
  UserData& record = *User::data;
  record.in_battle_royale = false;
  record.battle_failed = false;
  record.battle_lastProgress = 0;
  User::Save();
}

void EnsureBattleWinners() {
  UserData& record = *User::data;
  if (record.in_battle_royale && record.winnerNumber == 0) record.winnerNumber = DrawWinners();
}

std::vector<LiveOpsBattleRoyaleUserData> DrawBattle() {
  // SaveData appends, so without this the last battle's rivals would stay in the table beside the
  // new ones.
  if (Files::Exists(BattleRoyaleFilePath())) RivalTable::ClearFileData(BattleRoyaleFilePath());
  User::data->winnerNumber = DrawWinners();
  return DrawBattleRivals();
}

std::vector<LiveOpsBattleRoyaleUserData> DrawBattleRivals() {
  const RivalLooks looks;
  // The player is the hundredth.
  std::vector<LiveOpsBattleRoyaleUserData> rivals(LiveOpsBattleRoyaleData::kPlayers - 1);
  for (LiveOpsBattleRoyaleUserData& rival : rivals) {
    rival.avatarId = looks.Avatar();
    rival.frameId = looks.Frame();
    rival.countryId = looks.Country();
  }
  return rivals;
}

void BeginBattle(const std::vector<LiveOpsBattleRoyaleUserData>& rivals) {
  // Stored before the record changes, so a write that throws starts no battle.
  RivalTable::SaveData(rivals, BattleRoyaleFilePath());
  UserData& record = *User::data;
  record.in_battle_royale = true;
  record.battle_failed = false;
  record.battleRoyale_level_start = record.level_to_show;
  record.battleRoyale_remainOp = LiveOpsBattleRoyaleData::kPlayers;
  record.last_battle_time = Clock::Now();
  // Raised before the start is reported, so that the start, the milestones and the finish of one
  // battle carry the same id.
  ++record.goldRush_id;
  VL_Analytics::LiveOpsStart(record.goldRush_id, BATTLE_ROYALE_NAME, 1, Const::LEVEL_CURRENCY,
                             ActionType::requiredClick);
  User::Save();
}

// Whole coins only: a pot of 1000 among 7 players gives 142 each, and the remaining 6 go to
// nobody. No players or no coins give 0.
int PotShare() {
  const int players = User::data->battleRoyale_remainOp;
  const auto coins = LiveOpsBattleRoyaleData::Get().battleReward.coins();
  return players > 0 && coins ? coins->amount / players : 0;
}

// The outcome, the share and the played time are worked out before ClaimReward, because its first
// callback clears the battle and may overwrite last_battle_time. A loss takes the same path with
// an empty share.
std::optional<BattleOutcome> EndBattle() {
  UserData& record = *User::data;
  if (!record.in_battle_royale) return {};
  const DateTime now = Clock::Now();
  // A battle settled after its day counts as played until the day's end, not until the player came
  // back.
  const DateTime end = now > record.battle_timeFinished ? record.battle_timeFinished : now;
  const int time = (end - record.last_battle_time).WholeSeconds();
  const int reached = std::min(BattleLevelsWon(), LiveOpsBattleRoyaleData::Get().levelRequired);
  const bool isWin = reached >= LiveOpsBattleRoyaleData::Get().levelRequired && !record.battle_failed;
  const InGameItemData share =
      isWin ? InGameItemData(kShareSource, {{InGameItemType::coins, PotShare()}}) : InGameItemData();
  const bool waitsForNext = EventManager::instance->GetRemainTime(InGameEventType::BattleRoyale) > 0;
  // A battle paid only after its day, as on a return from days away, was that day's: today's stays open, with no wait.
  const bool isPaidOnItsDay = now <= record.battle_timeFinished;
  ClaimReward(
      [&] {
        record.in_battle_royale = false;
        record.battle_lastProgress = 0;
        if (isWin && isPaidOnItsDay) {
          record.battle_done = true;
          // A win closes the day at the coming midnight: won at 15:00, it ends nine hours later.
          record.battle_timeFinished = now.Date().AddDays(1);
        }
        // From here on last_battle_time holds the end of this battle instead of its start, and
        // BattleWaitingTime counts from it.
        if (waitsForNext && isPaidOnItsDay) record.last_battle_time = now;
      },
      share, kCategory,
      [&] {
        RefreshableCurrency::RefreshAll();
        VL_Analytics::LiveOpsFinish(record.goldRush_id, BATTLE_ROYALE_NAME,
                                    LiveOpsBattleRoyaleData::Get().levelRequired, reached, Const::LEVEL_CURRENCY, time,
                                    -1, ActionType::requiredClick, ActionType::auto_);
      });
  return isWin ? BattleOutcome::Won : BattleOutcome::Lost;
}

int BattleRemainTime() { return EventManager::instance->GetRemainTime(InGameEventType::BattleRoyale); }

// With a wait of 600 seconds and a battle that ended 200 seconds ago this gives 400. It is 0 or
// less once the wait is over.
int BattleWaitingTime() {
  return (User::data->last_battle_time.AddSeconds(LiveOpsBattleRoyaleData::Get().timeToNextBattle) - Clock::Now())
      .WholeSeconds();
}

void MarkBattleProgressShown(int score) {
  // EndBattle has set the progress back to 0, and a screen that reports its stone afterwards must
  // not bring the old one back.
  if (!User::data->in_battle_royale) return;
  User::data->battle_lastProgress = score;
  User::Save();
}

void ForgetShownBattleFailure() {
  User::data->battle_failed = false;
  User::Save();
}

void SetBattleNotifyHidden(bool hidden) {
  // The exchange returns the old value, so an unchanged flag costs no save.
  if (std::exchange(User::data->battle_hideNotify, hidden) != hidden) User::Save();
}

void ClearBattleGreeting() {
  if (std::exchange(User::data->battle_first_show, false)) User::Save();
}

void JoinBattleDay() {
  UserData& record = *User::data;
  // A day still open keeps its end, so joining again does not prolong it. A new one lasts 24 hours
  // from now.
  if (Clock::Now() > record.battle_timeFinished) record.battle_timeFinished = Clock::Now().AddDays(1);
  // The battle's day now bounds its run. The list that a pause or a scene keeps to tell what has finished must hold
  // that run, or the battle would be taken for one that ended and be reset at the next start.
  EventManager::instance->SetCurrentEventList();
  record.battle_hideNotify = false;
  User::Save();
}

void CloseBattleDay() {
  UserData& record = *User::data;
  record.battle_timeFinished = Clock::Now();
  record.battle_first_show = false;
  // Comes last because it saves, which stores the two changes above as well.
  ResetBattleRoyale();
}

bool MarkBattleTutorialShown() {
  if (std::exchange(User::data->battle_first_showTutorial, true)) return false;
  User::Save();
  return true;
}

}  // namespace velmora
