#include "config/registry/so_manager.h"
#include "config/remote/remote_config_helper.h"
#include "daily/digging/digging_event_controller.h"
#include "daily/digging/digging_rules.h"
#include "daily/digging/digging_stage.h"
#include "daily/digging/digging_stage_data.h"
#include "daily/play_through.h"
#include "engine/host/files.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class DiggingTest : public PlayThroughTest {
 protected:
  // On the Sunday of a window, which runs from Saturday to Wednesday.
  DiggingTest() {
    options.now = DateTime::ParseIso("2025-03-09T10:00:00");
    Reach({InGameEventType::DiggingEvent});
    Const::LEVEL_UNLOCK_JOY_BUNDLE = Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = 1000;
  }
  void StartInWindow(const Edit& edit = {}) {
    StartAtHome(LEVEL_UNLOCK_DIGGING_EVENT, [&](UserData& record) {
      record.heart = 5;
      record.rateus_remain_time = 9999;
      if (edit) edit(record);
    });
  }
  // Breaks the standing blocks of the stage on screen, one tap each, until its last item is found.
  void DigTheStage() {
    const DiggingData& current = *User::data->CurrentDiggingData;
    const DiggingStageMasterData& stage = *DiggingStageData::Get().GetDiggingStageMasterData(current.StageIndex);
    for (int x = 0; x < stage.BlockCountX; ++x) {
      for (int y = 0; y < stage.BlockCountY; ++y) {
        if (current.ItemReceivedSet.size() == stage.ItemDataList.size()) return;
        const std::string block = fmt::format("Block {},{}", x, y);
        if (CanTap(block)) Tap(block);
        Wait(0.1f);
      }
    }
  }
  // From the intro, through levels, back to the event's screen.
  void WinPickaxes(int wins) {
    UntilDigging();
    Back();
    WinLevels(wins);
    // The last win's way on may lead home by itself.
    if (Scenes::Current() != "Home") ComeHome();
    Settle();
  }
  void OpenDigging() {
    TapWhenShown("DiggingEvent");
    UntilScreen("DiggingEvent");
    Wait(0.5f);
  }
  // From home by its button, through its introduction and its help if they come.
  void EnterDigging() {
    WaitUntil("the digging screen", [this] {
      // Its help opens over it the first time.
      const bool isHelped = User::data->is_digging_event_tutorial_completed;
      if (TopScreen() == "DiggingEvent" && isHelped && ScreenManager::TakesInput()) return true;
      if (TopScreen().empty() && CanTap("DiggingEvent")) Tap("DiggingEvent");
      if (TopScreen() == "PopupIntro" && CanTap("Start")) Tap("Start");
      if (TopScreen() == "Information" && CanTap("Continue")) Tap("Continue");
      return false;
    });
    Wait(0.5f);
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

TEST_F(DiggingTest, EveryShippedStageTakesItsItemsWithoutOverlapOrFails) {
  StartInWindow();
  const DiggingStageData& stages = DiggingStageData::Get();
  for (const DiggingStageMasterData& stage : stages.diggingStageDataList) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      DiggingData data;
      ASSERT_TRUE(PlaceDiggingItems(stage, data)) << "stage " << stage.Index;
      EXPECT_EQ(data.ItemBlockDict.size(), stage.ItemDataList.size());
      size_t cells = 0;
      for (const auto& [item, covered] : data.ItemBlockDict) {
        const DiggingItemData& size = stage.ItemDataList[item];
        EXPECT_EQ(covered.size(), size_t(size.BlockCountX * size.BlockCountY));
        for (const DiggingCell& cell : covered) {
          EXPECT_TRUE(cell.x >= 0 && cell.x < stage.BlockCountX && cell.y >= 0 && cell.y < stage.BlockCountY);
          EXPECT_EQ(data.BlockItemDict.at(cell), item);
        }
        cells += covered.size();
      }
      EXPECT_EQ(data.BlockItemDict.size(), cells) << "no cell covers two items";
    }
  }
  // Items larger than their grid leave it empty.
  DiggingStageMasterData tight{
      .Index = 1, .BlockCountX = 2, .BlockCountY = 2, .ItemDataList = {{2, 2, ""}, {1, 1, ""}}};
  DiggingData data;
  EXPECT_FALSE(PlaceDiggingItems(tight, data));
  EXPECT_TRUE(data.ItemBlockDict.empty() && data.BlockItemDict.empty() && data.ItemPosDict.empty());
}

TEST_F(DiggingTest, TheIntroOpensTheFirstStageWithItsHelp) {
  StartInWindow();
  UntilDigging();
  ASSERT_TRUE(User::data->CurrentDiggingData);
  EXPECT_EQ(User::data->CurrentDiggingData->StageIndex, 1);
  EXPECT_EQ(Saved()->CurrentDiggingData->ItemBlockDict.size(), 3u) << "the first stage is saved with its layout";
  EXPECT_TRUE(User::data->is_digging_event_tutorial_completed);
}

TEST_F(DiggingTest, WinsPayPickaxesThatHomeShowsOnceAsAGain) {
  StartInWindow();
  UntilScreen("PopupIntro");
  Wait(1);
  Tap("Close");
  WinLevels(2);
  EXPECT_EQ(User::data->PickaxeQuantity, 3) << "the run's first pickaxe and one for each win";
  EXPECT_EQ(Saved()->PickaxeQuantity, 3);
  ComeHome();
  WaitUntil("the gain", [] { return User::data->PickaxeLastInHome == 3; });
  Settle();
  Events();
  ComeHome();
  Settle();
  EXPECT_THAT(Sent("LiveOps_currencyTransaction"), testing::IsEmpty()) << "no second gain";
}

// Sixteen wins and the run's first pickaxe: enough for every block of the first stage, and one more.
TEST_F(DiggingTest, WonPickaxesDigOutTheFirstStageWhoseChestPaysOnceAndARestartBuildsTheSameStage) {
  InEarlierRun([this] {
    StartInWindow();
    WinPickaxes(16);
    EXPECT_EQ(User::data->PickaxeQuantity, 17);
    OpenDigging();
    // One item's blocks: it flies to its place.
    const auto [item, cells] = *User::data->CurrentDiggingData->ItemBlockDict.begin();
    for (const DiggingCell& cell : std::set(cells)) {
      Tap(fmt::format("Block {},{}", cell.x, cell.y));
      Wait(0.3f);
    }
    Wait(2.6f);
    EXPECT_TRUE(User::data->CurrentDiggingData->ItemReceivedSet.contains(item));
    DigTheStage();
    WaitUntil("the next stage",
              [this] { return User::data->CurrentDiggingData->StageIndex == 2 && CanTap("Claim 1"); });
    const int coins = User::data->money;
    Tap("Claim 1");
    EXPECT_EQ(User::data->money, coins + 100);
    EXPECT_EQ(Saved()->DiggingRewardStatus.at(1), RewardStatus::Claimed);
    EXPECT_FALSE(CanTap("Claim 1"));
    Wait(2);
    TapWhenShown("Block 0,0");
    Wait(1);
    Kill();
  });
  Start();
  UntilScene("Home");
  ASSERT_TRUE(User::data->CurrentDiggingData);
  const DiggingData before = *User::data->CurrentDiggingData;
  Settle();
  OpenDigging();
  const DiggingData& after = *User::data->CurrentDiggingData;
  EXPECT_EQ(after.StageIndex, 2);
  EXPECT_EQ(after.ItemPosDict, before.ItemPosDict);
  EXPECT_EQ(after.BlockBrokenSet, before.BlockBrokenSet);
  EXPECT_FALSE(CanTap("Block 0,0")) << "the broken block stays broken";
  EXPECT_FALSE(CanTap("Claim 1"));
}

// A remote table that pays 40 pickaxes a win: four wins hold every block of the run.
TEST_F(DiggingTest, RevealAllClearsEachStageAndTheLastEndsInTheFinaleWithEveryChestToClaimOnce) {
  Prepare();
  Files::Write(Files::DataFolder() / "remote" / "digging_event_rewards", R"([{"rewardId": 1, "pickaxePerGame": 40}])");
  SetRemote("fileConfig_economy", R"({"digging_event_rewards":"digging_event_rewards"})");
  StartInWindow();
  WinPickaxes(4);
  EXPECT_EQ(User::data->PickaxeQuantity, 1 + 4 * 40);
  EXPECT_TRUE(IsPickaxeMax());
  for (int stage = 1; stage <= 5; ++stage) {
    OpenDigging();
    const int pickaxes = User::data->PickaxeQuantity;
    const int blocks = int(DiggingStageData::Get().GetDiggingStageMasterData(stage)->BlockCount());
    Events();
    Tap("RevealAll");
    EXPECT_EQ(User::data->PickaxeQuantity, pickaxes - blocks) << "stage " << stage;
    EXPECT_THAT(Sent("LiveOps_currencyTransaction"), ElementsAre(testing::HasSubstr("Reveal All")));
    Wait(8);
    if (stage < 5) Back();
  }
  EXPECT_TRUE(User::data->IsDiggingEventFinished);
  EXPECT_TRUE(IsClearAllStage()) << "every chest is there to claim";

  // What each stage's chest pays, the last one, "VIP", the most.
  const std::pair<const char*, int> chests[] = {
      {"Claim 1", 100}, {"Claim 2", 150}, {"Claim 3", 250}, {"Claim 4", 400}, {"Claim 5", 1000}};
  for (const auto& [claim, coins] : chests) {
    const int before = User::data->money;
    TapWhenShown(claim);
    EXPECT_EQ(User::data->money, before + coins) << claim;
    Wait(2);
    EXPECT_FALSE(CanTap(claim)) << claim;
  }
  EXPECT_TRUE(IsAllRewardDiggingClaimed());
  EXPECT_TRUE(Saved()->DiggingRewardStatus.at(5) == RewardStatus::Claimed);
}

// The remote values come only after the start has stopped waiting for them, while the screen is open, and their
// refresh replaces the chests' table under it: the first stage's chest shows and pays the table in force.
TEST_F(DiggingTest, AChestShowsAndPaysTheTableThatLateRemoteValuesPutInForceUnderTheOpenScreen) {
  const auto remoteTable = [](const std::string& rows) {
    Files::Write(Files::DataFolder() / "remote" / "digging_event_rewards", rows);
  };
  InEarlierRun([&] {
    // Sixteen pickaxes a win: one win and the run's first pickaxe dig out the first stage.
    Prepare();
    remoteTable(R"([{"rewardId": 1, "pickaxePerGame": 16}])");
    SetRemote("fileConfig_economy", R"({"digging_event_rewards":"digging_event_rewards"})");
    StartInWindow();
    WinPickaxes(1);
    OpenDigging();
    DigTheStage();
    WaitUntil("the next stage", [this] { return CanTap("Claim 1"); });
  });
  // Later that day: a clock behind the last play would shut the event.
  options.now = DateTime::ParseIso("2025-03-09T14:00:00");
  Prepare();
  remoteTable(R"([
    {"rewardId": 0, "stageIndex": 1, "coins": 777},
    {"rewardId": 0, "stageIndex": 2, "coins": 150},
    {"rewardId": 0, "stageIndex": 3, "coins": 250},
    {"rewardId": 0, "stageIndex": 4, "coins": 400},
    {"rewardId": 0, "stageIndex": 5, "coins": 1000}])");
  SetRemote("fileConfig_economy", R"({"digging_event_rewards":"digging_event_rewards"})");
  Set("remoteDelay", "20");
  Start();
  UntilScene("Home");
  Settle();
  OpenDigging();
  ASSERT_FALSE(OV_RemoteConfigHelper::instance->isRemoteReady) << "the screen opens on the shipped table";
  WaitUntil("the remote values", [] { return OV_RemoteConfigHelper::instance->isRemoteReady; });
  Wait(0.5f);
  Tap("Chest 1");
  Wait(0.5f);
  const int coins = User::data->money;
  Tap("Claim 1");
  EXPECT_EQ(User::data->money, coins + 777);
  EXPECT_EQ(Saved()->DiggingRewardStatus.at(1), RewardStatus::Claimed);
}

// A week away with the screen open: the resume's refresh of home joins the next run under it. The battle that ends in
// the first night away waits to be shown, so that the screen's run is never kept as finished.
TEST_F(DiggingTest, ARunThatGivesWayToTheNextUnderTheOpenScreenClosesItAndBreaksNothingOfTheNewRun) {
  options.now = DateTime::ParseIso("2025-03-15T10:00:00");
  Reach({InGameEventType::BattleRoyale});
  StartAtHome(80, [](UserData& record) {
    record.heart = 5;
    record.rateus_remain_time = 9999;
  });
  Settle();
  WaitUntil("no greeting", [this] {
    if (TopScreen().empty()) return true;
    if (ScreenManager::TakesInput()) Back();
    return false;
  });
  Pause();
  Skip(24 * 3600);
  Resume();
  Settle();
  EnterDigging();
  ASSERT_TRUE(User::data->CurrentDiggingData);
  const DateTime firstRun = User::data->last_digging_event_started_event_time;
  Pause();
  Skip(7 * 24 * 3600);
  Resume();
  Skip(2 * 3600);
  Step();
  ASSERT_NE(User::data->last_digging_event_started_event_time, firstRun) << "the next run is joined";
  // In the next frame, before the screen has seen the change.
  ASSERT_TRUE(CanTap("Block 1,3"));
  Tap("Block 1,3");
  Wait(1);
  EXPECT_EQ(std::ranges::count(Screens(), "DiggingEvent"), 0) << "the screen of the run gone by has closed";
  EXPECT_EQ(User::data->PickaxeQuantity, 1) << "the new run's first pickaxe is not spent on the old stage";
  EXPECT_FALSE(User::data->CurrentDiggingData) << "the new run has no stage until its screen opens";
  EXPECT_EQ(Saved()->PickaxeQuantity, 1);
}

}  // namespace
}  // namespace velmora
