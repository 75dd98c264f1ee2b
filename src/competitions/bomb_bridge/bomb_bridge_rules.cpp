/*
 * Keeps the rules of a duel in the stored user record. Won levels add to the player's score and
 * elapsed time adds to the rival's; both stay pending until ApplyBombMoves turns them into the
 * bomb's offset, which grows for the player and shrinks for the rival. CheckEndBomb looks ahead at
 * that result without changing it. SettleDuel compares the total scores, hands out the prize and
 * clears the duel, and last_bombTime then starts the wait for the next.
 */
#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "competitions/base/prize_report.h"

#include "competitions/base/rival_looks.h"
#include "competitions/bomb_bridge/bomb_bridge_data.h"
#include "config/const.h"
#include "config/registry/so_manager.h"
#include "core/event_data.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kCompetitions + 10, "bomb bridge"};

namespace {

using enum InGameEventType;

constexpr int kMinutesPerStep = 3;
// Each step adds twice a number of this range.
constexpr int kStepLow = 20, kStepHigh = 34;
constexpr char kCategory[] = "LiveOpsBombBridge";

int SecondsLeft() { return (User::data->bome_endTime - Clock::Now()).WholeSeconds(); }

LiveOpsBombBridgeUserData& Rival() {
  // A duel that runs without a stored rival meets one with no points.
  if (!User::data->bomb_op_data) User::data->bomb_op_data.emplace();
  return *User::data->bomb_op_data;
}

// Points scored since the bomb last moved for this side; ApplyBombMoves brings them to 0 by
// raising the last score.
int PlayerPending() { return User::data->bomb_score - User::data->last_bomb_score; }
int RivalPending() { return Rival().score - Rival().lastScore; }

// Leaves the rival, the end time and the duel's id alone, and does not save; callers rely on the
// id for their reports.
void ClearDuel(UserData& record) {
  record.in_bomb_time = false;
  record.bomb_score = 0;
  record.last_bomb_score = 0;
  record.bomb_offset = 0;
  record.last_bombScore_inHome = 0;
  record.bomb_finished = false;
}

}  // namespace

void TakeBombBridgeRun(const EventData& run) {
  UserData& record = *User::data;
  record.bomb_ended_event_time = run.EndedTime();
  record.bomb_started_event_time = run.StartedTime();
  record.bomb_first_show = false;
  User::Save();
}

void AddBombScore(int cupCount) {
  UserData& record = *User::data;
  // Points count while a duel runs, is not marked as over and has at least a whole second left.
  // The addition below stops at the type's limit instead of overflowing.
  if (!record.in_bomb_time || record.bomb_finished || SecondsLeft() < 1) return;
  record.bomb_score = SaturatingAdd(record.bomb_score, cupCount);
  VL_Analytics::LiveOpsCurrencyTransaction(record.bombBridge_id, BOMB_BRIDGE_NAME, Const::CUPCOFFEE_CURRENCY, cupCount,
                                           Const::SOURCE_INGAME, record.bomb_score, ActionType::requiredClick);
}

void ListenBombBridgeToPlay() {
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon& won) { AddBombScore(won.cups); });
}

void UpdateBombOpScore() {
  UserData& record = *User::data;
  const DateTime now = Clock::Now();
  // Catches up on the time since the last call, but not beyond the duel's end, however late the
  // player returns.
  const DateTime until = (now - record.bome_endTime).WholeSeconds() >= 1 ? record.bome_endTime : now;
  const int minutes = int((until - record.last_bombTime).TotalMinutes());
  if (minutes < kMinutesPerStep) return;
  const int steps = minutes / kMinutesPerStep;
  // Moves on by whole steps, not to now, so the rest is kept. After 10 minutes the rival gets 3
  // steps, the clock moves by 9, and the last minute counts towards the next step.
  record.last_bombTime = record.last_bombTime.AddMinutes(steps * kMinutesPerStep);
  LiveOpsBombBridgeUserData& rival = Rival();
  for (int step = 0; step < steps; ++step) rival.score += 2 * Random::Range(kStepLow, kStepHigh + 1);
}

bool CheckEndBomb() {
  const UserData& record = *User::data;
  if (!EventManager::instance || !EventManager::instance->GetCurrentEvent(BombBridge) || !record.in_bomb_time) {
    return false;
  }
  const int player = PlayerPending(), rival = RivalPending();
  // Looks at the larger move alone, with ties going to the rival, as ApplyBombMoves does first.
  // That is enough: the smaller move goes the other way and cannot carry the bomb past where it
  // started. From 50 with 30 against 80 pending, the offset tested is -30.
  const int offset = player > rival ? record.bomb_offset + player : record.bomb_offset - rival;
  return std::abs(offset) >= MAX_SCORE || SecondsLeft() < 1;
}

void ResetBombData() {
  ClearDuel(*User::data);
  User::Save();
}

void DrawBombRival() {
  RivalLooks looks;
  // A fresh record, so that the previous rival's points do not carry over; ClearDuel does not
  // reset them.
  LiveOpsBombBridgeUserData rival;
  rival.userName = looks.Name();
  rival.avatarId = looks.Avatar();
  rival.frameId = looks.Frame();
  rival.badgeId = looks.Badge();
  User::data->bomb_op_data = rival;
  User::Save();
}

void BeginDuel() {
  UserData& record = *User::data;
  const DateTime now = Clock::Now();
  record.last_bombTime = now;
  record.in_bomb_time = true;
  // Raised before the report, so that the start and the later finish carry the same new id.
  ++record.bombBridge_id;
  VL_Analytics::LiveOpsStart(record.bombBridge_id, BOMB_BRIDGE_NAME, 1, Const::CUPCOFFEE_CURRENCY,
                             ActionType::requiredClick);
  const int remain = EventManager::instance->GetRemainTime(BombBridge);
  // Events end at midnight, so a duel that would outlast the event ends with it.
  record.bome_endTime = remain < LiveOpsBombBridgeData::Get().battleTime
                            ? now.Date().AddDays(1)
                            : now.AddSeconds(LiveOpsBombBridgeData::Get().battleTime);
  User::Save();
}

std::vector<BombMove> ApplyBombMoves() {
  UserData& record = *User::data;
  LiveOpsBombBridgeUserData& rival = Rival();
  std::vector<BombMove> moves;
  // Both amounts are read before a move, because the moves change the last scores they are
  // computed from.
  const int player = PlayerPending(), opponent = RivalPending();
  const auto movePlayer = [&] {
    if (player == 0) return;
    record.bomb_offset += player;
    record.last_bomb_score = record.bomb_score;
    moves.push_back({true, player, record.bomb_offset});
  };
  const auto moveRival = [&] {
    if (opponent == 0) return;
    record.bomb_offset -= opponent;
    rival.lastScore = rival.score;
    moves.push_back({false, opponent, record.bomb_offset});
  };
  const bool playerFirst = player > opponent;
  playerFirst ? movePlayer() : moveRival();
  // The larger move goes first, and a tie lets the rival begin. From 0 with 40 against 25 pending,
  // the bomb goes to 40, then back to 15. If the first move reaches MAX_SCORE, the second is
  // dropped and its points stay pending.
  if (std::abs(record.bomb_offset) < MAX_SCORE) playerFirst ? moveRival() : movePlayer();
  User::Save();
  return moves;
}

bool SettleDuel() {
  UserData& record = *User::data;
  // Ties lose.
  const bool isWin = Rival().score < record.bomb_score;
  const DateTime now = Clock::Now();
  const DateTime start = record.bome_endTime.AddSeconds(-LiveOpsBombBridgeData::Get().battleTime);
  const int time = (std::min(now, record.bome_endTime) - start).WholeSeconds();
  // With no current run left there is no next duel to wait for, so the cooldown's start is set
  // just while this holds.
  const bool isRunning = !EventManager::instance->GetPreEvent(BombBridge);
  const InGameItemData reward = isWin ? LiveOpsBombBridgeData::Get().bombReward : InGameItemData();
  ClaimReward(
      [&] {
        ClearDuel(record);
        if (isRunning) record.last_bombTime = now;
      },
      reward, kCategory,
      [&] {
        using namespace VL_Analytics;
        const int id = record.bombBridge_id;
        if (isWin) ReportPrizeClaimed(id, BOMB_BRIDGE_NAME, Const::CUPCOFFEE_CURRENCY, reward.name, time);
        LiveOpsFinish(id, BOMB_BRIDGE_NAME, 1, isWin ? 1 : 0, Const::CUPCOFFEE_CURRENCY, time, -1,
                      ActionType::requiredClick, ActionType::auto_);
      });
  return isWin;
}

// Seconds until the next duel, or until the event ends if that comes sooner. With a wait of 600
// and a result settled 200 seconds ago it gives 400; once the wait is over it drops to 0 and
// below.
int BombCooldown() {
  const int untilNext =
      (User::data->last_bombTime.AddSeconds(LiveOpsBombBridgeData::Get().timeToNextBombBridge) - Clock::Now())
          .WholeSeconds();
  return std::min(EventManager::instance->GetRemainTime(BombBridge), untilNext);
}

void MarkBombScoreShown() {
  User::data->last_bombScore_inHome = User::data->bomb_score;
  User::Save();
}

void SetBombNotifyHidden(bool hidden) {
  // The exchange writes the new value and returns the old one, so the record is saved just when
  // something changed. The two methods below work the same way.
  if (std::exchange(User::data->bomb_hideNotify, hidden) != hidden) User::Save();
}

void ClearBombGreeting() {
  if (std::exchange(User::data->bomb_first_show, false)) User::Save();
}

// From here on AddBombScore ignores won levels, until ClearDuel takes the mark away.
void MarkBombDuelOver() {
  if (!std::exchange(User::data->bomb_finished, true)) User::Save();
}

}  // namespace velmora
