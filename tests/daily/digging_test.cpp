#include "config/registry/so_manager.h"
#include "daily/digging/digging_event_controller.h"
#include "daily/digging/digging_rules.h"
#include "daily/digging/digging_stage_data.h"
#include "drive/bot.h"
#include "home/home_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class DiggingTest : public HomeTest {
 protected:
  // On the Sunday of a window, which runs from Saturday to Wednesday.
  DiggingTest() {
    options.now = DateTime::ParseIso("2025-03-09T10:00:00");
    Const::LEVEL_UNLOCK_JOY_BUNDLE = Const::LEVEL_UNLOCK_COFFEE_MISSION = 1000;
  }
  void StartInWindow(const Edit& edit = {}) {
    StartAtHome(Const::LEVEL_UNLOCK_DIGGING_EVENT, [&](UserData& record) {
      record.heart = 5;
      record.rateus_remain_time = 9999;
      if (edit) edit(record);
    });
  }
  // Through the intro and the help, which come the first time.
  void UntilDigging() {
    UntilScreen("PopupIntro");
    Wait(1);
    Tap("Start");
    UntilScreen("Information");
    Wait(1);
    Tap("Continue");
    UntilScreen("DiggingEvent");
    Wait(0.5f);
  }
};

TEST_F(DiggingTest, TheIntroOpensTheFirstStageWithItsHelp) {
  StartInWindow();
  UntilDigging();
  ASSERT_TRUE(User::data->CurrentDiggingData);
  EXPECT_EQ(User::data->CurrentDiggingData->StageIndex, 1);
  EXPECT_EQ(Saved()->CurrentDiggingData->ItemBlockDict.size(), 3u) << "the first stage is saved with its layout";
  EXPECT_TRUE(User::data->is_digging_event_tutorial_completed);
  Shot("/tmp/t15/dig.png");
}

TEST_F(DiggingTest, TapsBreakBlocksAndTheItemsFlyToTheirPlaces) {
  StartInWindow();
  UntilDigging();
  // As many as the stage has blocks, as if the player had won that many levels.
  PickaxeTransaction(15, "Debug");
  const DiggingData& stage = *User::data->CurrentDiggingData;
  const auto [item, cells] = *stage.ItemBlockDict.begin();
  for (const DiggingCell& cell : std::set(cells)) {
    Tap(fmt::format("Block {},{}", cell.x, cell.y));
    Wait(0.3f);
  }
  Wait(0.6f);
  Shot("/tmp/t15/dig_flight.png");
  Wait(2);
  EXPECT_TRUE(User::data->CurrentDiggingData->ItemReceivedSet.contains(item));
  Shot("/tmp/t15/dig_one.png");
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) {
      if (CanTap(fmt::format("Block {},{}", x, y))) Tap(fmt::format("Block {},{}", x, y));
      Wait(0.1f);
    }
  }
  Wait(1.5f);
  Shot("/tmp/t15/dig_clip.png");
  Wait(5);
  Shot("/tmp/t15/dig_next.png");
  EXPECT_EQ(User::data->CurrentDiggingData->StageIndex, 2);
  EXPECT_EQ(User::data->DiggingRewardStatus.at(1), RewardStatus::Unlocked);
}

}  // namespace
}  // namespace velmora
