/*
 * Turns reports of play into progress on the player's missions, and draws the missions for a
 * window. The listeners and the minute timer all go through IncreaseProgress to Count, which
 * updates the user record and queues a notice for each task reached. NotifyMission later empties
 * that queue as toasts on the page it is given. Missions are stored in the record by key only, so
 * their amounts, actions and pictures are looked up in the master list that OnAwake loads, and a
 * key missing there counts nothing.
 */
#include "daily/missions/coffee_mission_manager.h"

#include "config/const.h"
#include "config/items/booster_type.h"
#include "config/registry/data_files.h"
#include "config/remote/remote_manager.h"
#include "core/element_color.h"
#include "core/play_facts.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "daily/missions/coffee_mission_notify.h"
#include "daily/missions/coffee_mission_rules.h"
#include "engine/base/enum_names.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kTrays + 10, "coffee missions"};

namespace {

constexpr int kMissionTypes[] = {1, 2, 3, 4};

}  // namespace

void CoffeeMissionManager::OnAwake() {
  try {
    m_Data = ReadDataFile<CoffeeMissionMaster>("coffee_missions.json");
    // The chests decide how many tasks a mission needs: four chests mean three stages, so at least
    // three tasks each.
    CheckMissionMaster(m_Data, CoffeeMissionData::Get().StageCount());
  } catch (const std::exception& error) {
    // Without a master list no window draws missions; the rest of the game is untouched.
    Log::Error("VL: the coffee missions cannot be read: {}", error.what());
    // The list may have been read in full and then failed the check, so it has to be emptied here.
    m_Data.clear();
  }
}

void CoffeeMissionManager::OnStart() {
  TimeManager::onASecondPassedOnForeground.Add(this, &CoffeeMissionManager::OnASecondPassedOnForeground);
}

void CoffeeMissionManager::OnASecondPassedOnForeground() {
  // Each call is one second in the foreground; the sixtieth reports a minute and starts the count
  // again.
  if (++m_SecondCounter < kSecondsInMinute) return;
  m_SecondCounter = 0;
  IncreaseProgress(MissionAction::PLAY_A_MINUTE);
}

void CoffeeMissionManager::ListenToPlay() {
  using namespace MissionAction;
  PlayFacts::Listen<TrayLeft>(kHearer, [](const TrayLeft& tray) {
    // One tray is reported several ways: a tray of 3 slots with two red cups and a blue one gives
    // 3 without a condition, 2 for red and 1 for blue. Count compares conditions for equality, so
    // a mission takes only the report that fits it and no cup counts twice.
    IncreaseProgress(COLLECT_CUP, std::nullopt, tray.slots);
    // Each colour once, in the order in which the tray holds them.
    std::vector<std::pair<ElementColor, int>> byColor;
    for (const ElementColor color : tray.cups) {
      const auto found = std::ranges::find(byColor, color, &std::pair<ElementColor, int>::first);
      if (found == byColor.end()) {
        byColor.emplace_back(color, 1);
      } else {
        ++found->second;
      }
    }
    for (const auto& [color, count] : byColor) IncreaseProgress(COLLECT_CUP, ColorName(color), count);
  });
  PlayFacts::Listen<ThreeTraysAtOnce>(kHearer,
                                      [](const ThreeTraysAtOnce&) { IncreaseProgress(COMPLETE_3_TRAYS_AT_ONCE); });
  // Sent with the condition only, so a coin mission without a condition gets nothing from this
  // listener.
  PlayFacts::Listen<CoinsEarned>(
      kHearer, [](const CoinsEarned& coins) { IncreaseProgress(COLLECT_COIN, IN_LEVELS, coins.amount); });
  PlayFacts::Listen<BuildTokensEarned>(kHearer, [](const BuildTokensEarned& tokens) {
    IncreaseProgress(COLLECT_TOKEN_BUILD, IN_LEVELS, tokens.amount);
  });
  PlayFacts::Listen<BoosterUsed>(kHearer, [](const BoosterUsed& used) {
    // The plain report serves missions for any booster, the second those that name one.
    IncreaseProgress(USE_BOOSTER);
    IncreaseProgress(USE_BOOSTER, EnumName(used.type));
  });
  PlayFacts::Listen<PlayedOn>(kHearer, [](const PlayedOn&) { IncreaseProgress(USE_PLAY_ON); });
  PlayFacts::Listen<WheelSpun>(kHearer, [](const WheelSpun&) { IncreaseProgress(USE_SPIN_WHEEL); });
  PlayFacts::Listen<WinShown>(kHearer, [](const WinShown&) { IncreaseProgress(COMPLETE_LEVEL); });
  PlayFacts::Listen<LeaguePromoted>(kHearer, [](const LeaguePromoted&) { IncreaseProgress(PROMOTED_LEAGUE); });
}

void CoffeeMissionManager::IncreaseProgress(std::string_view action, std::optional<std::string_view> condition,
                                            int amount) {
  // Reports that arrive while there is no manager are dropped.
  if (instance) instance->Count(action, condition, amount);
}

void CoffeeMissionManager::Count(std::string_view action, std::optional<std::string_view> condition, int amount) {
  // Progress needs both a running event and the record's own flag that the player is inside the
  // mission time.
  if (!EventManager::instance || !EventManager::instance->GetCurrentEvent(InGameEventType::CoffeeMission)) return;
  UserData& record = *User::data;
  if (!record.in_coffee_mission_time) return;
  const auto& chests = CoffeeMissionData::Get().rewardData;
  for (auto& [key, progress] : record.coffee_mission_progress) {
    const CoffeeSingleMissionData* mission = m_Data.Find(key);
    if (!mission || mission->action != action || mission->condition != condition) continue;
    const int total = mission->Total();
    // A finished mission is passed over, so it neither grows nor asks for another save.
    if (progress.progress >= total) continue;
    // Saturating, so that a huge amount stops at the type's limit and does not wrap round to a
    // negative count.
    progress.progress = SaturatingAdd(progress.progress, amount);
    // A saved list shorter than the mission's tasks reaches no task past its end.
    const size_t tasks =
        std::min({progress.missionQuestProgress.size(), progress.missionNotify.size(), mission->questList.size()});
    for (size_t task = 0; task < tasks; ++task) {
      const int taskAmount = mission->questList[task].amount;
      // One report can reach several tasks. With the amounts 10, 20 and 30, a counter of 8 that
      // gains 15 stands at 23 and announces tasks 0 and 1 together; the stored flag keeps either
      // from being announced again.
      if (progress.progress < taskAmount || progress.missionNotify[task]) continue;
      m_MissionNotifyList.push_back({key, taskAmount, mission->icon, int(task)});
      // Set before the milestone is pushed, because that push asks whether every mission has its
      // flag for this task, this one included.
      progress.missionNotify[task] = true;
      PushCoffeeMissionMilestoneAnalytic(int(task), task < chests.size() ? chests[task].name : "");
      PushCoffeeMissionTaskAnalytic(Format(mission->description, taskAmount));
    }
    // Trimmed only after the tasks were checked: a total of 30 reached with 34 is stored as 30.
    // Only this last step asks for a save here.
    if (progress.progress >= total) {
      progress.progress = total;
      PlayFacts::SaveAfterReport();
    }
  }
}

// Picks at random one mission of each type in turn, never two with the same action. A type left
// without candidates adds nothing, so the result can be shorter than the list of types, and is
// empty without a master list.
std::vector<std::string> CoffeeMissionManager::RandomAMissionStage() const {
  std::vector<std::string> picked;
  const auto isTaken = [&](const std::string& key, const CoffeeSingleMissionData& mission) {
    return std::ranges::any_of(
        picked, [&](const std::string& other) { return other == key || m_Data.Find(other)->action == mission.action; });
  };
  for (const int type : kMissionTypes) {
    std::vector<std::string> candidates;
    for (const auto& [key, mission] : m_Data) {
      if (mission.type == type && !isTaken(key, mission)) candidates.push_back(key);
    }
    // Below the league's level a promotion cannot be the player's task, so that mission gives way,
    // but only if another candidate remains; alone in its type it stays.
    if (User::data->level_to_show < Const::LEVEL_UNLOCK_LEAGUE && candidates.size() >= 2) {
      const auto league = std::ranges::find_if(candidates, [this](const std::string& key) {
        return m_Data.Find(key)->action == MissionAction::PROMOTED_LEAGUE;
      });
      if (league != candidates.end()) candidates.erase(league);
    }
    if (!candidates.empty()) picked.push_back(candidates[Random::Range(0, int(candidates.size()))]);
  }
  return picked;
}

int CoffeeMissionManager::LevelRequired(const CoffeeSingleMissionData& mission) {
  if (mission.action == MissionAction::USE_SPIN_WHEEL) return Const::LEVEL_UNLOCK_LUCKY_WHEEL;
  if (mission.action == MissionAction::PROMOTED_LEAGUE) return Const::LEVEL_UNLOCK_LEAGUE;
  // Anything but the wheel, the league and the boosters is open from level 1.
  if (mission.action != MissionAction::USE_BOOSTER) return 1;
  const int addSlots = RemoteManager::GetBoosterStartLevel(BoosterType::AddSlots);
  const int sort = RemoteManager::GetBoosterStartLevel(BoosterType::Sort);
  const int undo = RemoteManager::GetBoosterStartLevel(BoosterType::Undo);
  if (mission.condition == "AddSlots") return addSlots;
  if (mission.condition == "Sort") return sort;
  if (mission.condition == "Undo") return undo;
  // A booster mission that names none of the three opens with the earliest of them: start levels
  // of 8, 12 and 5 give 5.
  const int levels[] = {addSlots, sort, undo};
  return Min(levels);
}

// The smallest element of an empty range is undefined, hence the 0.
int CoffeeMissionManager::Min(std::span<const int> values) { return values.empty() ? 0 : std::ranges::min(values); }

void CoffeeMissionManager::NotifyMission(Node& parent, float delayTime) {
  if (m_MissionNotifyList.empty()) return;
  // The queue is emptied at the moment of the call, not as the toasts appear. Notices that come in
  // meanwhile wait for the next call, and a second call does not repeat these. The page is held by
  // a handle because it may vanish between two toasts.
  StartTask([notices = std::exchange(m_MissionNotifyList, {}), page = Handle<Node>(&parent), delayTime]() -> Routine {
    for (const MissionNotifyData& notice : notices) {
      // The toasts belong to the home page; once the player has left it the rest are dropped.
      if (!page) co_return;
      page->Child("CoffeeMissionNotify").Build<CoffeeMissionNotify>().Setup(notice);
      co_await Seconds(delayTime);
    }
  });
}

// Only answers whether all stored keys are still known; DropUnknownMissions is the one that
// changes the record.
bool CoffeeMissionManager::CurrentQuestsValidation() const {
  return std::ranges::all_of(User::data->coffee_mission_progress,
                             [this](const auto& entry) { return m_Data.contains(entry.first); });
}

bool CoffeeMissionManager::DropUnknownMissions() {
  // Returning true erases the entry, so known missions leave at once with false and only the
  // dropped ones are logged.
  const size_t dropped = User::data->coffee_mission_progress.EraseIf([this](const auto& entry) {
    if (m_Data.contains(entry.first)) return false;
    Log::Warning("VL: the stored coffee mission \"{}\" is no longer in the master list, and is dropped",
                 EscapedForLog(entry.first));
    return true;
  });
  return dropped > 0;
}

bool CoffeeMissionManager::CheckPushCoffeeMissionMilestoneAnalytic(int index) {
  return std::ranges::all_of(User::data->coffee_mission_progress, [index](const auto& entry) {
    const auto& notify = entry.second.missionNotify;
    // A saved list too short for this index counts as not reached, which holds the milestone back.
    return index < std::ssize(notify) && notify[index];
  });
}

void CoffeeMissionManager::PushCoffeeMissionMilestoneAnalytic(int index, const std::string& milestoneName) {
  // Called for each task reached, but only the last mission to get there passes. With four
  // missions, the first three to reach a stage send nothing and the fourth sends the milestone,
  // numbered from 1.
  if (!CheckPushCoffeeMissionMilestoneAnalytic(index)) return;
  const UserData& record = *User::data;
  VL_Analytics::LiveOpsMileStone(record.coffee_mission_id, COFFEE_MISSION_NAME,
                                 int(record.coffee_mission_rewards.size()), index + 1, milestoneName,
                                 kCoffeeMissionCurrency, CoffeeMissionSeconds(Clock::Now()), ActionType::auto_);
}

}  // namespace velmora
