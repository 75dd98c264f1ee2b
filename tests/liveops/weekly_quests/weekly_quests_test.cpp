#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "support/game_test.h"

namespace velmora {
namespace {

class WeeklyQuestsTest : public GameTest {
 protected:
  void UntilManager() {
    WaitUntil("the weekly quests", [] { return bool(WeeklyQuestManager::instance); });
  }
};

// A Wednesday, a Thursday and a Friday of one quest week, which runs from Tuesday.
TEST_F(WeeklyQuestsTest, LoginsOnDaysInARowCountOnceADayAndCompleteTheirQuests) {
  for (const char* day : {"2025-03-12T09:00:00", "2025-03-13T09:00:00"}) {
    options.now = DateTime::ParseIso(day);
    InEarlierRun([this] {
      Start();
      UntilManager();
    });
  }
  options.now = DateTime::ParseIso("2025-03-14T09:00:00");
  Start();
  UntilManager();
  const WeeklyQuestManager& quests = *WeeklyQuestManager::instance;
  const UserData& user = *User::data;
  EXPECT_THAT(user.weekly_progress, testing::SizeIs(WeeklyQuestManager::kTiers.size()));
  std::set<std::string> actions;
  int completed = 0;
  for (const auto& [key, progress] : user.weekly_progress) {
    const WeeklyQuestData& quest = quests.Catalogue().at(key);
    EXPECT_TRUE(actions.insert(quest.action).second) << "one quest of each action";
    if (quest.action != "LOGIN") continue;
    EXPECT_EQ(progress.progress, std::min(3, quest.amount)) << key;
    completed += int(quest.amount <= 3);
  }
  ASSERT_GT(completed, 0) << "this week's draw has a login quest of three days";
  EXPECT_EQ(user.quest_completed, completed);
  EXPECT_EQ(quests.Stars() > 0, completed > 0);
}

}  // namespace
}  // namespace velmora
