/*
 * Keeps the week's quests, their progress and the claimed chests, all in the user record. The
 * catalogue is loaded on awake, and every refresh first checks the week, drawing new quests if
 * needed, and then counts the day's login, so that the login falls to the right week's quests.
 * Game events come in through IncreaseProgress, which moves each matching quest towards its
 * amount. Stars and chest states aren't stored but worked out from that progress; only the claims
 * are kept.
 */
#include "liveops/weekly_quests/weekly_quest_manager.h"

#include <set>

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/remote/remote_manager.h"
#include "core/time_manager.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "liveops/weekly_quests/weekly_quest_data.h"
#include "schedule/claim.h"
#include "schedule/event_time.h"

namespace velmora {
namespace {

constexpr int kSecondsInAMinute = 60;
// Compared with the catalogue's action names, so it must match them letter by letter.
constexpr char kPromotedLeague[] = "PROMOTED_LEAGUE";
constexpr char kGapLogin[] = "GAP_LOGIN";
constexpr char kChestSource[] = "Weekly Quest";

/// A quest week runs from Tuesday to Monday.
TimeUtils::CalendarPeriod QuestWeek() { return TimeUtils::IsoWeekOf(Clock::Now().AddDays(-1)); }

// The date of the last login stands in where a record has no year of its own. It is moved back a
// day just as in QuestWeek, so that both sides of the comparison count weeks alike.
TimeUtils::CalendarPeriod StoredQuestWeek(const UserData& record) {
  return TimeUtils::StoredIsoWeek(record.weekly_year, record.weekly_number, record.last_login_time.AddDays(-1));
}

}  // namespace

void KeepQuestWeek(UserData& record) {
  // ISO weeks begin on Monday, and the shift by a day makes that Tuesday: on a Monday the shifted
  // day is Sunday, still in the old week, and on a Tuesday it is Monday, the first day of the
  // next.
  const TimeUtils::CalendarPeriod week = QuestWeek();
  record.weekly_year = week.year;
  record.weekly_number = week.number;
}

void WeeklyQuestManager::OnAwake() {
  const Json catalogue = ReadDataFile<Json>("weekly_quests.json");
  for (const JsonMember& quest : catalogue.Members()) {
    // The map sorts by key, so the file's order is kept apart.
    m_Order.push_back(quest.name);
    data.emplace(quest.name, FromJson<WeeklyQuestData>(quest.value));
  }
  // Needs the loaded catalogue: a stored quest that isn't found in it causes a new draw.
  CreateNewWeeklyQuest();
  CheckLogin();
}

void WeeklyQuestManager::OnStart() {
  TimeManager::onASecondPassedOnForeground.Add(this, &WeeklyQuestManager::OnASecondPassedOnForeground);
}

void WeeklyQuestManager::OnASecondPassedOnForeground() {
  // Sixty foreground seconds make one step of progress. The count lives in memory, so a part of a
  // minute is lost when the game restarts.
  if (++m_SecondCounter < kSecondsInAMinute) return;
  m_SecondCounter = 0;
  IncreaseProgress("PLAY_A_MINUTE", std::nullopt, 1);
}

void WeeklyQuestManager::RefreshWeeklyQuest() {
  CreateNewWeeklyQuest();
  CheckLogin();
}

void WeeklyQuestManager::OpenWeek() {
  RefreshWeeklyQuest();
  User::data->weekly_notify = false;
  User::Save();
}

void WeeklyQuestManager::CreateNewWeeklyQuest() {
  UserData& user = *User::data;
  // Kept with its year from now on, before the day's login moves the date that an older record's year is read from.
  user.weekly_year = StoredQuestWeek(user).year;
  const bool isKnown =
      std::ranges::all_of(user.weekly_progress, [this](const auto& quest) { return data.contains(quest.first); });
  // Three things force a new draw: another week, even an earlier one after a clock change, a
  // record without quests, or a stored quest that has left the catalogue. In the last case the
  // whole week starts over, its progress and claims included.
  if (QuestWeek() == StoredQuestWeek(user) && !user.weekly_progress.empty() && isKnown) return;
  KeepQuestWeek(user);
  user.weekly_progress.clear();
  for (const std::string& key : RandomAWeeklyQuest()) user.weekly_progress[key] = {};
  user.weekly_chests.clear();
  for (int chest = 0; chest < 3; ++chest) user.weekly_chests[std::to_string(chest)] = false;
  // Lights the dot on the home button until OpenWeek clears it.
  user.weekly_notify = true;
  User::Save();
}

// Draws one quest for each tier, going through the tiers in order. A full draw is worth 10 + 10 +
// 15 + 15 + 20 + 30 = 100 stars.
std::vector<std::string> WeeklyQuestManager::RandomAWeeklyQuest() const {
  std::vector<std::string> drawn;
  std::set<std::string> actions;
  for (const int tier : kTiers) {
    std::vector<std::string> candidates;
    for (const std::string& key : m_Order) {
      const WeeklyQuestData& quest = data.at(key);
      // An action taken by an earlier tier is closed to the later ones, so the order of the tiers
      // affects what is left for the last.
      if (quest.reward == tier && std::ranges::find(drawn, key) == drawn.end() && !actions.contains(quest.action)) {
        candidates.push_back(key);
      }
    }
    // A tier with no quest left is skipped, and the week has one quest fewer.
    if (candidates.empty()) continue;
    // Below the league's level its quest couldn't be done yet, so it gives way, but only if the
    // tier has another candidate: a locked quest is preferred to an empty tier.
    if (User::data->level_to_show < Const::LEVEL_UNLOCK_LEAGUE && candidates.size() >= 2) {
      const auto league = std::ranges::find_if(
          candidates, [this](const std::string& key) { return data.at(key).action == kPromotedLeague; });
      if (league != candidates.end()) candidates.erase(league);
    }
    const std::string& pick = Random::Pick(candidates);
    drawn.push_back(pick);
    actions.insert(data.at(pick).action);
  }
  return drawn;
}

void WeeklyQuestManager::CheckLogin() {
  const UserData& user = *User::data;
  // A record without a date counts as a first login, with no gap to punish.
  if (!IsDateSet(user.last_login_time)) return IncreaseLogin();
  // Whole calendar days, not hours: a login at 23:50 and one at 00:10 are a day apart.
  const int days = (Clock::Today() - user.last_login_time.Date()).Days();
  // Already counted today, or the clock was set back.
  if (days <= 0) return;
  // From 2 on, at least one day was missed. The reset comes before the increase, so today counts
  // as the first day of the new run: a progress of 3 goes to 0 and then to 1.
  if (days >= 2) ResetProgress(kGapLogin);
  IncreaseLogin();
}

void WeeklyQuestManager::IncreaseLogin() {
  // Marks the day as counted, so that the next CheckLogin on it finds no days passed.
  User::data->last_login_time = Clock::Now();
  IncreaseProgress("LOGIN", std::nullopt, 1);
  User::Save();
}

std::vector<std::pair<std::string, const WeeklyQuestData*>> WeeklyQuestManager::WeekQuests() const {
  std::vector<std::pair<std::string, const WeeklyQuestData*>> quests;
  for (const auto& [key, progress] : User::data->weekly_progress) {
    // The pointers lead into the catalogue, whose entries stay in place after OnAwake has filled
    // it.
    if (const auto found = data.find(key); found != data.end()) quests.emplace_back(key, &found->second);
  }
  std::ranges::stable_sort(quests, {}, [](const auto& quest) { return quest.second->reward; });
  return quests;
}

int WeeklyQuestManager::Progress(const std::string& key) const {
  const WeeklyProgress* found = User::data->weekly_progress.Find(key);
  return found ? found->progress : 0;
}

DateTime WeeklyQuestManager::WeekEnd() { return Clock::Now() + TimeUtils::GetTimeToNextTuesday(); }

RewardState WeeklyQuestManager::ChestState(int index) const {
  const auto& chests = WeeklyQuestListData::Get().weeklyQuestRewardDatas;
  const auto claimed = User::data->weekly_chests.find(std::to_string(index));
  // Looked at before the stars, so a claimed chest stays opened even if an update raises the stars
  // it needs.
  if (claimed != User::data->weekly_chests.end() && claimed->second) return RewardState::Opened;
  // An index outside the chests can't be claimed, which also guards the access by index in
  // ClaimChest.
  const bool isOpen = index >= 0 && index < int(chests.size()) && Stars() >= chests[index].requiredStars;
  return isOpen ? RewardState::Openable : RewardState::Unopenable;
}

bool WeeklyQuestManager::ClaimChest(int index) {
  if (ChestState(index) != RewardState::Openable) return false;
  ClaimReward([index] { User::data->weekly_chests[std::to_string(index)] = true; },
              WeeklyQuestListData::Get().weeklyQuestRewardDatas[index], kChestSource);
  return true;
}

void WeeklyQuestManager::IncreaseProgress(const std::string& action, const std::optional<std::string>& condition,
                                          int amount) {
  UserData& user = *User::data;
  for (const auto& [key, quest] : WeekQuests()) {
    int& progress = user.weekly_progress[key].progress;
    // The condition must match exactly, and none matches only none: a report with "Sort" doesn't
    // move a quest that has no condition. Finished quests are passed over, so each is counted once
    // in quest_completed.
    if (quest->action != action || quest->condition != condition || progress >= quest->amount) continue;
    // Stops at the integer's limit instead of overflowing. The surplus is then cut off: 18 of 20
    // plus 5 gives 23 and is stored as 20.
    progress = SaturatingAdd(progress, amount);
    if (progress < quest->amount) continue;
    progress = quest->amount;
    user.quest_completed = SaturatingAdd(user.quest_completed, 1);
    // A finished quest is saved at once; partial progress waits in the record for the next save.
    User::Save();
  }
}

void WeeklyQuestManager::ResetProgress(const std::string& resetCondition) {
  UserData& user = *User::data;
  for (const auto& [key, quest] : WeekQuests()) {
    int& progress = user.weekly_progress[key].progress;
    // A finished quest keeps its progress and so its stars. A quest without a reset condition
    // equals no string and is left alone.
    if (quest->reset_condition == resetCondition && progress < quest->amount) progress = 0;
  }
  User::Save();
}

int WeeklyQuestManager::Stars() const {
  int stars = 0;
  for (const auto& [key, quest] : WeekQuests()) {
    // Counts a quest's stars in full or not at all: with a 10 and a 15 finished and a 30 half
    // done, the sum is 25.
    if (Progress(key) >= quest->amount) stars += quest->reward;
  }
  return stars;
}

int WeeklyQuestManager::TotalStars() const {
  int stars = 0;
  for (const auto& [key, quest] : WeekQuests()) stars += quest->reward;
  return stars;
}

int WeeklyQuestManager::LevelRequired(const WeeklyQuestData& quest) {
  if (quest.action == "USE_SPIN_WHEEL") return Const::LEVEL_UNLOCK_LUCKY_WHEEL;
  if (quest.action == kPromotedLeague) return Const::LEVEL_UNLOCK_LEAGUE;
  // Other actions need no unlocked feature, so they are open from level 1.
  if (quest.action != "USE_BOOSTER") return 1;
  const std::string booster = quest.condition.value_or("");
  if (booster == "AddSlots") return RemoteManager::GetBoosterStartLevel(BoosterType::AddSlots);
  if (booster == "Sort") return RemoteManager::GetBoosterStartLevel(BoosterType::Sort);
  if (booster == "Undo") return RemoteManager::GetBoosterStartLevel(BoosterType::Undo);
  // With no particular booster named, the one that unlocks first is enough.
  return std::min({RemoteManager::GetBoosterStartLevel(BoosterType::AddSlots),
                   RemoteManager::GetBoosterStartLevel(BoosterType::Sort),
                   RemoteManager::GetBoosterStartLevel(BoosterType::Undo)});
}

}  // namespace velmora
