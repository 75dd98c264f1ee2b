/*
 * Runs the weekly quests' screen on top of the manager's state. Opening brings the week up to date
 * and then calls Setup, which fills the rows, the star bar and the chests and starts the
 * countdown. When the countdown ends, the next week is drawn and Setup runs again on the same
 * nodes, so it has to hide as well as show. While a chest is being claimed, one flag holds back
 * the week change, the tutorial and the back key.
 */
#include "liveops/weekly_quests/weekly_quest_controller.h"

#include "core/user.h"
#include "liveops/weekly_quests/weekly_quest_data.h"
#include "liveops/weekly_quests/weekly_quest_item.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "liveops/weekly_quests/weekly_quest_milestone.h"
#include "ui/kit/kit.h"
#include "ui/kit/milestone_track.h"
#include "ui/popups/information_controller.h"

namespace velmora {

void WeeklyQuestController::Open() {
  ScreenManager::Add<WeeklyQuestController>({}, [](WeeklyQuestController& screen) {
    // A game left running over the week's end, or past midnight, shows the new week and counts the day.
    WeeklyQuestManager::instance->OpenWeek();
    // After the week is up to date, since Setup reads its quests and chests from the manager.
    screen.Setup();
  });
}

void WeeklyQuestController::Setup() {
  const WeeklyQuestManager& quests = *WeeklyQuestManager::instance;
  const auto week = quests.WeekQuests();
  for (size_t row = 0; row < m_Items.size(); ++row) {
    if (row < week.size()) {
      m_Items[row]->Setup(week[row].first);
    } else {
      // A week can hold fewer quests than there are rows, as a tier with nothing to draw is
      // skipped.
      m_Items[row]->node.SetActive(false);
    }
  }

  const auto& chests = WeeklyQuestListData::Get().weeklyQuestRewardDatas;
  std::vector<int> conditions;
  for (const WeeklyQuestRewardData& chest : chests) conditions.push_back(chest.requiredStars);
  const kit::MilestoneTrack milestones(std::move(conditions));
  // The last chest's stars fill the bar. At least 1 when there are chests, so that chests asking
  // for 0 stars still give the bar a range.
  const int goal = chests.empty() ? 0 : std::max(1, milestones.Last());
  const int stars = quests.Stars();
  // Stars beyond the last chest leave the bar full rather than overrunning it.
  m_StarBar->SetProgress(std::min(stars, goal), goal);
  // Each chest stands over the point of the bar where its stars are reached.
  const float track = m_ChestTrack->Size().x;
  for (int chest = 0; chest < int(m_Milestones.size()); ++chest) {
    Node& place = m_Milestones[chest]->node;
    const bool isThere = chest < int(chests.size());
    place.SetActive(isThere);
    if (!isThere) continue;
    const float fraction = milestones.PlaceOf(chest);
    const float half = place.Size().x / 2;
    // Positions count from the middle of the track, hence the half subtracted. The second value
    // keeps a chest from sticking out on the left: on a track of 500 with a place 136 wide, a
    // fraction of 0.1 would give -200, but the chest stops at -182, while 0.5 gives 0.
    place.SetAnchoredPosition(Vec2(std::max(fraction * track - track / 2, half - track / 2), 0));
    m_Milestones[chest]->Setup(chests[chest].requiredStars, chest);
  }
  m_WeekEnd = WeeklyQuestManager::WeekEnd();
  // Set before StartCountdown, which does nothing without it.
  m_IsSetUp = true;
  StartCountdown();
}

void WeeklyQuestController::StartCountdown() {
  // The screen is enabled before it is set up.
  if (!m_IsSetUp) return;
  m_Countdown.Start(*this, m_WeekEnd, Bind(&WeeklyQuestController::ShowTimeLeft), {.goesOnAfterEnd = true});
}

void WeeklyQuestController::ShowTimeLeft(std::string text) {
  m_TimeText->SetText(std::move(text));
  // During a claim the old week stays on show, so the chest that is opening isn't set up anew
  // under its animation.
  if (m_Countdown.Seconds() > 0 || m_IsClaiming) return;
  // The week is over: its successor's quests.
  WeeklyQuestManager::instance->RefreshWeeklyQuest();
  // Also starts the countdown again, now towards the new week's end.
  Setup();
}

void WeeklyQuestController::OpenTutorial() {
  if (m_IsClaiming) return;
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [](InformationController& screen) { screen.Init(InformationType::WeeklyQuestTutorial); });
}

void WeeklyQuestController::BlockInput() {
  // The flag stops what the shield can't: the back key and the countdown's change of week.
  m_IsClaiming = true;
  m_Shield->SetActive(true);
}

void WeeklyQuestController::OnKeyBack() {
  if (m_IsClaiming) return;
  ScreenManager::Close(*this);
}

}  // namespace velmora
