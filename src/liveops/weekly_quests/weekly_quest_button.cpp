/*
 * Decides whether the weekly quests' home button shows, what it counts down to and whether it
 * carries a dot. Redraw works all of this out afresh from the manager and the user record, and the
 * end of the countdown leads back to it once the manager has moved to the new week.
 */
#include "liveops/weekly_quests/weekly_quest_button.h"

#include "config/const.h"
#include "core/user.h"
#include "liveops/weekly_quests/weekly_quest_controller.h"
#include "liveops/weekly_quests/weekly_quest_data.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"

namespace velmora {

void WeeklyQuestButton::Redraw() {
  const Handle<WeeklyQuestManager> quests = WeeklyQuestManager::instance;
  // The manager is tested first, because the last condition calls through it.
  node.SetActive(quests && User::data->level_to_show >= Const::LEVEL_UNLOCK_WEEKLY_QUEST &&
                 !quests->WeekQuests().empty());
  // A hidden button starts no countdown and leaves its dot as it was.
  if (!node.IsActiveSelf()) return;
  CountDownTo(WeeklyQuestManager::WeekEnd());
  bool canClaim = false;
  const int chests = int(WeeklyQuestListData::Get().weeklyQuestRewardDatas.size());
  // One chest ready to claim is enough for the dot, so the search stops there.
  for (int chest = 0; chest < chests && !canClaim; ++chest)
    canClaim = quests->ChestState(chest) == RewardState::Openable;
  SetNotify(User::data->weekly_notify || canClaim);
}

void WeeklyQuestButton::OnButtonTap() {
  SetNotify(false);
  WeeklyQuestController::Open();
}

// A new week has begun: its quests.
void WeeklyQuestButton::OnTimeUp() {
  // Before the redraw, which reads the week's quests and its end.
  WeeklyQuestManager::instance->RefreshWeeklyQuest();
  Redraw();
}

}  // namespace velmora
