/*
 * Runs the barista cup on the player's record and on a separate table file of simulated baristas.
 * Play adds cups to the record only while the player has joined, and the baristas are not
 * simulated live: whenever a ranking is asked for, they first catch up on the time that has passed
 * in their hours. The player is never written to their table but is inserted each time a board is
 * sorted. A run goes from TakeBaristaCupRun through JoinBaristaCup to FinishBaristaCup, and
 * LeaveBaristaCupScreen then resets the state. The record's last rank is shared by the screens and
 * the sorting, where it settles ties.
 */
#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/base/prize_report.h"

#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/base/rival_looks.h"
#include "config/const.h"
#include "core/collection_extension.h"
#include "core/event_data.h"
#include "core/play_facts.h"
#include "core/refreshable_currency.h"
#include "core/sqlite_service.h"
#include "core/user.h"
#include "schedule/claim.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kCompetitions + 30, "barista cup"};

namespace {

using BotTable = SQLiteService<BaristaCupUserData>;

constexpr int kPercent = 100;
constexpr int kHardFactor = 3;
constexpr int kSecondsPerHour = 3600;
// Every bot's day ends between 15:00 and 23:00.
constexpr int kEarliestEnd = 15, kLatestEnd = 23;
constexpr char kCategory[] = "LiveOpsBaristaCup";
// The lives that a cup's first join gives.
constexpr int kJoinLives = 1800;
constexpr char kJoinSource[] = "Barista Cup Join";

int64_t UnixSeconds(DateTime time) { return int64_t((time - DateTime::Epoch()).TotalSeconds()); }

// Strictly greater, so equal scores count as equivalent and the stable sorts leave their order
// alone.
bool ByScore(const BaristaCupUserData& left, const BaristaCupUserData& right) { return left.score > right.score; }

}  // namespace

void BaristaCupUserData::UpdateScore(int subtime) {
  // cdTime is the time to the next attempt and carries over between calls, so many short calls
  // count the same seconds as a long one. With cdTime 30, a fixed pause of 40 and 100 seconds to
  // play, it goes to -70, then -30, then 10: two attempts, and 10 seconds left for the next call.
  cdTime -= subtime;
  while (cdTime <= 0) {
    if (Random::Range(0, kPercent) < winRate) ++score;
    // At least a second, so that the loop ends whatever the table says.
    cdTime += std::max(1, Random::Range(cdTimeMin, cdTimeMax + 1));
  }
}

Files::Path BaristaCupFilePath() { return Files::DataFolder() / BARISTA_CUP_FILE; }

void AddBaristaScore(bool isHardLevel, int multi) {
  UserData& record = *User::data;
  if (!record.in_barista_cup) return;
  // Doubling comes first and the hard level's factor after it: a hard level won in double time
  // with multi 1 adds 1 * 2 * 3 = 6 cups. The sum saturates instead of overflowing.
  const int gain = record.is_in_double_reward_time ? multi * 2 : multi;
  record.barista_score = SaturatingAdd(record.barista_score, isHardLevel ? gain * kHardFactor : gain);
  VL_Analytics::LiveOpsCurrencyTransaction(record.baristaCup_id, BARISTA_CUP_NAME, BARISTA_CUP_CURRENCY, gain,
                                           Const::SOURCE_INGAME, record.barista_score, ActionType::requiredClick);
}

void ListenBaristaCupToPlay() {
  // The win itself pays one share and the video the remaining ones, hence times - 1 below. A video
  // that triples the reward gives 1 + 2 = 3 shares in total.
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon& won) { AddBaristaScore(won.isHardLevel, 1); });
  PlayFacts::Listen<WinVideoWatched>(
      kHearer, [](const WinVideoWatched& video) { AddBaristaScore(video.isHardLevel, video.times - 1); });
}

// The cup's id and its start, end and join times are left alone, so the next join counts on from
// the same id. Clearing baristaCup_showStartedReward lets that join pay its lives again.
void ResetBaristaCup() {
  UserData& record = *User::data;
  record.barista_score = 0;
  record.barista_lastscoreInHome = 0;
  record.barista_last_rank = 0;
  record.in_barista_cup = false;
  record.baristaCup_first_show = false;
  record.baristaCup_showTop1Reward = false;
  record.baristaCup_showStartedReward = false;
  record.baristaCup_hideNotify = false;
}

void UpdateBaristaScore() {
  UserData& record = *User::data;
  if (!record.in_barista_cup || !Files::Exists(BaristaCupFilePath())) return;
  auto bots = BotTable::LoadData(BaristaCupFilePath());
  if (bots.empty()) return;
  const DateTime now = Clock::Now();
  const int64_t nowSeconds = UnixSeconds(now);
  // On a new date each bot first plays out what was left of its earlier allowance, then gets a
  // full one that starts at today's opening hour. A bot that ends at 20 and plays 8 hours gets
  // 28800 seconds from 12:00. After several days away only that one leftover is played, not the
  // days between.
  if (now.Date() > record.barista_last_time.Date()) {
    for (BaristaCupUserData& bot : bots) {
      if (bot.timeRemain > 0) bot.UpdateScore(bot.timeRemain);
      bot.timeRemain = bot.timeActivePerDay * kSecondsPerHour;
      bot.lastActiveTime = UnixSeconds(now.Date().AddHours(bot.timeActiveEnd - bot.timeActivePerDay));
    }
  }
  for (BaristaCupUserData& bot : bots) {
    // Skips bots that can never win a cup, whose hours have not begun today or whose allowance is
    // spent. The closing hour needs no test, because the allowance runs out.
    if (bot.winRate == 0 || now.Hour() < bot.timeActiveEnd - bot.timeActivePerDay || bot.timeRemain < 1) continue;
    // A clock that was set back would give a negative time; it counts as 0.
    const int elapsed = int(std::max<int64_t>(0, nowSeconds - bot.lastActiveTime));
    // For a bot with 28800 seconds from 12:00, a first look at 21:00 finds 32400 elapsed but plays
    // only 28800.
    const int played = std::min(elapsed, bot.timeRemain);
    bot.timeRemain -= played;
    bot.UpdateScore(played);
    bot.lastActiveTime = nowSeconds;
  }
  BotTable::UpdateFileData(bots, BaristaCupFilePath());
  record.barista_last_time = now;
}

BaristaCupUserData BaristaPlayerRow() {
  const UserData& record = *User::data;
  BaristaCupUserData row;
  row.userName = record.username;
  row.score = record.barista_score;
  row.avatarId = record.current_avatar_id;
  row.frameId = record.current_coffee_id;
  row.countryId = record.country_id;
  row.badgeId = record.current_badge_id;
  return row;
}

BaristaBoard BaristaRanking() {
  // The catch-up writes its scores to the file, so it must run before the file is loaded for
  // sorting.
  UpdateBaristaScore();
  if (!User::data->in_barista_cup || !Files::Exists(BaristaCupFilePath())) return {};
  return SortBaristaBoard(BotTable::LoadData(BaristaCupFilePath()));
}

BaristaBoard SortBaristaBoard(std::vector<BaristaCupUserData> bots) {
  BaristaBoard board{.rows = std::move(bots)};
  // Without baristas the player is not inserted either, and playerIndex stays -1.
  if (board.rows.empty()) return board;
  std::ranges::stable_sort(board.rows, ByScore);
  // Among equal scores the player keeps the place last shown.
  const int at = std::clamp(User::data->barista_last_rank - 1, 0, int(board.rows.size()));
  // The position matters only for ties, as the second sort is stable. With bots at 9, 7, 7, 5 and
  // the player at 7, a last rank of 3 inserts at index 2 and the player stays third. A last rank
  // of 0 is clamped to the front, which puts the player ahead of both equals, in second place.
  board.rows.insert(board.rows.begin() + at, BaristaPlayerRow());
  // Marks the player's row through the second sort, since the bots' ids start at 1. The loop below
  // finds the mark and then replaces each id with the row's place, so ids on a board are not those
  // of the table.
  board.rows[at].id = -1;
  std::ranges::stable_sort(board.rows, ByScore);
  for (size_t index = 0; index < board.rows.size(); ++index) {
    if (board.rows[index].id == -1) board.playerIndex = int(index);
    board.rows[index].id = int(index) + 1;
  }
  return board;
}

// An empty board has index -1, which becomes 0 here, the value for no place.
int GetBaristaRank() { return BaristaRanking().playerIndex + 1; }

std::vector<BaristaCupUserData> CreateBaristaBots() {
  std::vector<BaristaCupBotData> profiles;
  for (const RacingBotGroup& group : LiveOpsBaristaCupData::Get().botDataGroups) {
    std::vector<BaristaCupBotData> ofGroup;
    std::ranges::copy_if(LiveOpsBaristaCupData::Get().botDataList, std::back_inserter(ofGroup),
                         [&](const auto& bot) { return bot.groupId == group.groupId; });
    if (ofGroup.empty()) continue;
    // Profiles are drawn with repetition, so a group may ask for more bots than it has profiles.
    for (int pick = 0; pick < group.count; ++pick) profiles.push_back(CollectionExtension::Randomvalue(ofGroup));
  }
  RivalLooks looks;
  std::vector<BaristaCupUserData> bots;
  for (const BaristaCupBotData& profile : profiles) {
    // Groups fill the board in their own order, so when the counts exceed 49 it is the last groups
    // that are cut.
    if (bots.size() == kBaristaBots) break;
    BaristaCupUserData bot;
    bot.id = int(bots.size()) + 1;
    bot.userName = looks.Name();
    bot.score = Random::Range(profile.startCupMin, profile.startCupMax + 1);
    bot.avatarId = looks.Avatar();
    bot.frameId = looks.Frame();
    bot.countryId = looks.Country();
    bot.badgeId = looks.Badge();
    bot.cdTime = Random::Range(profile.cdTimeMin, profile.cdTimeMax + 1);
    // The upper bound is exclusive, hence the + 1. As a table's profile may play at most 15 hours,
    // even an end at 15 puts the start no earlier than midnight. timeRemain stays 0, so a new bot
    // plays only once UpdateBaristaScore has given it a day's allowance.
    bot.timeActiveEnd = Random::Range(kEarliestEnd, kLatestEnd + 1);
    bot.winRate = profile.winRate;
    bot.cdTimeMin = profile.cdTimeMin;
    bot.cdTimeMax = profile.cdTimeMax;
    bot.timeActivePerDay = profile.TimeActivePerDay;
    bots.push_back(std::move(bot));
  }
  return bots;
}

void TakeBaristaCupRun(const EventData& run) {
  UserData& record = *User::data;
  // A new cup starts from a new board.
  SQLiteService<BaristaCupUserData>::ClearFileData(BaristaCupFilePath());
  record.baristaCup_ended_event_time = run.EndedTime();
  record.baristaCup_started_event_time = run.StartedTime();
  // This is the moment from which FinishBaristaCup measures the time it reports, not the moment of
  // the join.
  record.baristaCup_join_time = Clock::Now();
  record.baristaCup_first_show = false;
  User::Save();
}

std::optional<InGameItemData> JoinBaristaCup() {
  UserData& record = *User::data;
  if (record.in_barista_cup) return std::nullopt;
  record.in_barista_cup = true;
  // Raised before the report, so that the start is filed under the new run's id.
  ++record.baristaCup_id;
  VL_Analytics::LiveOpsStart(record.baristaCup_id, BARISTA_CUP_NAME, 1, Const::LEVEL_CURRENCY,
                             ActionType::requiredClick);
  // This path makes no claim, so it has to save the join itself.
  if (record.baristaCup_showStartedReward) {
    User::Save();
    return std::nullopt;
  }
  const InGameItemData lives(kJoinSource, {{InGameItemType::infinityLives, kJoinLives}});
  // The flag is set inside the claim, which ties it to the payment: lives that were paid are
  // marked as paid.
  ClaimReward([] { User::data->baristaCup_showStartedReward = true; }, lives, BARISTA_CUP_NAME);
  return lives;
}

std::optional<int> FinishBaristaCup() {
  UserData& record = *User::data;
  if (!record.in_barista_cup) return {};
  // Must come before the claim clears in_barista_cup, because the ranking is empty for a player
  // outside the cup.
  const int place = GetBaristaRank();
  const InGameItemData* prize = LiveOpsBaristaCupData::Get().PrizeOf(place);
  const int time = (record.baristaCup_ended_event_time - record.baristaCup_join_time).WholeSeconds();
  ClaimReward(
      [&] {
        // Clearing the flag is what makes a second call return nothing. The claim is made even
        // without a prize, with an empty item, so a player in place 11 leaves the cup in the same
        // way.
        record.in_barista_cup = false;
        record.barista_last_rank = place;
      },
      prize ? *prize : InGameItemData(), kCategory,
      [&] {
        using namespace VL_Analytics;
        const int id = record.baristaCup_id;
        if (prize) {
          ReportPrizeClaimed(id, BARISTA_CUP_NAME, Const::LEVEL_CURRENCY, prize->name, time);
          RefreshableCurrency::RefreshAll();
        }
        LiveOpsFinish(id, BARISTA_CUP_NAME, 1, prize ? 1 : 0, Const::LEVEL_CURRENCY, time, place,
                      ActionType::requiredClick, ActionType::auto_);
      });
  return place;
}

void LeaveBaristaCupScreen(bool isFinished, int place) {
  UserData& record = *User::data;
  // Only a rank of 0 is filled in. A rank that is already there stays, since it decides the
  // player's place among equal scores, and MarkBaristaRankShown is what replaces it.
  if (!isFinished && record.barista_last_rank == 0 && place > 0) record.barista_last_rank = place;
  if (isFinished) ResetBaristaCup();
  User::Save();
}

void MarkBaristaProgressShown() {
  User::data->barista_lastscoreInHome = User::data->barista_score;
  User::Save();
}

void SetBaristaNotifyHidden(bool hidden) {
  // std::exchange stores the new value and returns the old one, so the record is saved only when
  // the flag really changes.
  if (std::exchange(User::data->baristaCup_hideNotify, hidden) != hidden) User::Save();
}

void ClearBaristaGreeting() {
  if (std::exchange(User::data->baristaCup_first_show, false)) User::Save();
}

void MarkBaristaRankShown(int place) {
  if (std::exchange(User::data->barista_last_rank, place) != place) User::Save();
}

bool MarkBaristaTopPrizeShown() {
  // The flag stays set until ResetBaristaCup clears it, so the answer is true once per cup.
  if (std::exchange(User::data->baristaCup_showTop1Reward, true)) return false;
  User::Save();
  return true;
}

}  // namespace velmora
