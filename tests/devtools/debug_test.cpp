/*
 * Plays the hidden debug screen through the running game and checks what its buttons change. All
 * but the last test start a new player in the first level, open the screen by holding the level
 * label twice, and tap controls by name. Results are read from the live User::data, from the
 * stored record that Saved() returns, from global settings and from the text on screen. The order
 * matters: the label is looked up in the level scene, and the taps need the screen to be open.
 */
#include "collection/cards/collection_card_rules.h"
#include "collection/collect_token/collect_token_rules.h"
#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "competitions/race/race_rules.h"
#include "config/const.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "daily/missions/coffee_mission_rules.h"
#include "devtools/debug/debug_remote_controller.h"
#include "devtools/debug/fps.h"
#include "devtools/debug/level_name_pointer_handle.h"
#include "drive/board_view.h"
#include "engine/base/enum_names.h"
#include "engine/host/files.h"
#include "engine/host/prefs.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "liveops/win_streak/win_streak_rules.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "schedule/event_list_data.h"
#include "services/cloud/save_game_service.h"
#include "support/game_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using Gesture = LevelNamePointerHandle;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DebugTest : public GameTest {
 protected:
  // A new player, who starts in the first level.
  void StartInLevel() {
    Start();
    UntilScene("Game");
    UntilReady();
  }

  // A new level's board is in place, whatever popup greets it.
  void UntilLevelIsSetUp() {
    // One frame runs first so that the tap's scene change can begin. Without it the old level,
    // which is still ready, could meet the condition at once.
    Step();
    WaitUntil("the new level", [] {
      // The controller is tested for null before IsGameReady is read through it, so the wait
      // simply goes on while there is none.
      return !ScreenManager::IsChangingScene() && GameController::instance && GameController::instance->IsGameReady;
    });
  }

  // Presses the level label for that long, on the game's clock.
  void HoldLevelLabel(float seconds) {
    const Handle<LevelNamePointerHandle> label = Scenes::Find<LevelNamePointerHandle>();
    // ASSERT returns from this helper alone; the caller's next line still runs.
    ASSERT_TRUE(label) << "the level has no label";
    Press(Flip(Vec2(label->node.Position())));
    Wait(seconds);
    Release();
  }

  // Gives up after five tries, so a popup that ignores Back cannot hang the test. It reports
  // nothing in that case, and the caller finds out at its next step.
  void ClosePopups() {
    for (int i = 0; i < 5 && !TopScreen().empty(); ++i) {
      Back();
      Wait(0.5f);
    }
  }

  // Both holds last 0.1 s longer than the limit, and the 0.2 s between them has to stay below
  // Gesture::INTERVAL_MAX, or the second press would count as a first one.
  void OpenDebug() {
    HoldLevelLabel(Gesture::SHOW_DEBUG_TIME + 0.1f);
    Wait(0.2f);
    HoldLevelLabel(Gesture::SHOW_DEBUG_TIME + 0.1f);
    UntilScreen("Debug");
  }

  // In place of what the field held.
  void Enter(std::string_view field, std::string_view text) {
    Tap(field);
    // Eight presses whatever the field holds: enough for the short numbers used here, while a
    // longer text would keep its beginning.
    for (int i = 0; i < 8; ++i) Key("Backspace");
    Type(text);
    Key("Return");
  }

  // Waits only for the call to end and drops its result, so a refused save shows up in the
  // caller's later checks.
  void Await(Async<CloudResult> call) {
    Completion<CloudResult> answer;
    App().StartTask([&]() -> Routine { answer(*co_await call); });
    WaitUntil("an answer", [&] { return answer.IsOver(); });
  }
};

TEST_F(DebugTest, TheLongPatternOpensTheScreenAndAfterwardsTheShortOne) {
  StartInLevel();
  const float longPress = Gesture::SHOW_DEBUG_TIME + 0.1f;
  // Too short a first press starts nothing; the next long one is a first press again.
  HoldLevelLabel(Gesture::SHOW_DEBUG_TIME - 0.1f);
  Wait(0.2f);
  HoldLevelLabel(longPress);
  // Had the short press counted, the long one 0.2 s after it would have completed the pattern and
  // opened the screen here.
  EXPECT_EQ(TopScreen(), "");
  // Too late a second press is a new first press.
  Wait(Gesture::INTERVAL_MAX + 1);
  HoldLevelLabel(longPress);
  EXPECT_EQ(TopScreen(), "");
  // The late press above is now the first of a pair, and half a second later the second one
  // completes it.
  Wait(0.5f);
  HoldLevelLabel(longPress);
  UntilScreen("Debug");

  Tap("OnKeyBack");
  UntilNoScreen();
  // Once the screen has been opened, shorter holds are enough, with their own limit on the gap
  // between them.
  HoldLevelLabel(Gesture::SHOW_DEBUG_TIME_FAST + 0.1f);
  Wait(Gesture::INTERVAL_MAX_FAST - 0.5f);
  HoldLevelLabel(Gesture::SHOW_DEBUG_TIME_FAST + 0.1f);
  UntilScreen("Debug");
}

TEST_F(DebugTest, ALevelAndASeedPlayThatLevelDealtWithThatSeed) {
  StartInLevel();
  OpenDebug();
  Enter("m_TestLevelIndex", "-3");
  Tap("OnGoToLevelButtonTap");
  // Gives a scene change the chance to start, so that the next check can catch a level of -3 being
  // accepted.
  Step();
  EXPECT_FALSE(ScreenManager::IsChangingScene());
  EXPECT_EQ(TopScreen(), "Debug");

  Enter("m_TestLevelIndex", "25");
  Enter("m_SeedText", "7");
  Tap("OnGoToLevelButtonTap");
  UntilLevelIsSetUp();
  EXPECT_EQ(User::data->level_to_show, 25);
  EXPECT_EQ(User::data->level, 25);
  // Level numbers count from 1 and m_Levels from 0, so level 25 is entry 24.
  EXPECT_EQ(BoardView::Read().level, SOManager::instance->m_Levels[24]);
  EXPECT_EQ(GameController::instance->Queue().m_SeedDebug, 7);

  // A name plays that file, and leaves the player's level alone.
  ClosePopups();
  OpenDebug();
  const std::string name = SOManager::instance->m_Levels[11];
  Enter("m_TestLevelIndex", name);
  Tap("OnGoToLevelButtonTap");
  UntilLevelIsSetUp();
  EXPECT_EQ(BoardView::Read().level, name);
  // Entry 11 would be level 12 by number. The value staying at 25 shows that playing by name does
  // not move the player.
  EXPECT_EQ(User::data->level_to_show, 25);
}

TEST_F(DebugTest, TheGrantButtonsCreditSaveAndShowIt) {
  StartInLevel();
  OpenDebug();
  const int coins = User::data->money;
  Tap("OnAddCoinButtonTap");
  Tap("OnAddCoffeeTokenButtonTap");
  Step();
  EXPECT_EQ(Saved()->money, coins + 1000);
  // Coins are compared with the starting amount, but tokens with a plain 100, which relies on a
  // new player having none.
  EXPECT_EQ(Saved()->token, 100);
  EXPECT_TRUE(Shows(std::to_string(coins + 1000) + " coins"));
  EXPECT_TRUE(Shows("100 tokens"));

  // Until the pot is full, which stamps the date.
  for (int taps = 0; taps < 10 && User::data->piggy_last_full_date.Year() < 2000; ++taps) Tap("OnAddPiggyCoinButton");
  Step();
  EXPECT_GT(Saved()->piggy_saving_amount, 0);
  EXPECT_TRUE(Shows(std::to_string(Saved()->piggy_saving_amount) + " piggy"));
  EXPECT_EQ(Saved()->piggy_last_full_date, User::data->piggy_last_full_date);
  // The loop above stops after ten taps. If the pot is still not full by then, the date keeps its
  // early year and this check fails.
  EXPECT_GT(User::data->piggy_last_full_date.Year(), 2000);
}

TEST_F(DebugTest, TheWinButtonRunsTheWholeWin) {
  StartInLevel();
  OpenDebug();
  Tap("OnWinButtonTap");
  UntilScreen("GameWin");
  // The player began at level 1, so a stored 2 shows that the win was recorded and not just
  // displayed.
  EXPECT_EQ(Saved()->level_to_show, 2);
}

TEST_F(DebugTest, TheCrashButtonLeavesAReportAndTheGameGoesOn) {
  ExpectError("the crash button was pressed");
  StartInLevel();
  OpenDebug();
  Tap("OnCrashButtonTap");
  Step(2);
  // is_empty throws when the folder does not exist, so this also fails if no crash folder was
  // made.
  EXPECT_FALSE(std::filesystem::is_empty(Files::DataFolder() / "crashes"));
  EXPECT_EQ(TopScreen(), "Debug");
}

TEST_F(DebugTest, ClearingTheDataLeavesANewRecordAndQuits) {
  StartInLevel();
  OpenDebug();
  // Makes the record differ from a new one; otherwise the money check below could pass with
  // nothing cleared.
  Tap("OnAddCoinButtonTap");
  Tap("OnClearAllData");
  EXPECT_TRUE(Frame::IsQuitRequested());
  EXPECT_EQ(Saved()->money, UserData().money);
}

TEST_F(DebugTest, TheCloudCopyReplacesTheRecordOnlyOnceItIsInHand) {
  // The setting is JSON text, hence the quotes inside the raw string.
  Set("signIn", R"("error")");
  StartInLevel();
  OpenDebug();
  // These coins mark the local record, so that a refused sign-in or an empty slot that overwrote
  // it would be noticed.
  Tap("OnAddCoinButtonTap");
  const int coins = Saved()->money;
  Tap("LoadCloudData");
  WaitUntil("the refusal", [&] { return Shows("Sign-in failed"); });
  EXPECT_EQ(Saved()->money, coins);

  Set("signIn", R"("success")");
  Tap("LoadCloudData");
  WaitUntil("the empty slot", [&] { return Shows("No cloud copy"); });
  EXPECT_FALSE(Frame::IsQuitRequested());
  EXPECT_EQ(Saved()->money, coins);

  UserData copy;
  copy.SetLevelToShow(40);
  Await(SaveGameService::SaveToCloudAsync(copy.ToJsonText(), TimeSpan::FromSeconds(60)));
  Tap("LoadCloudData");
  // The quit is the sign that the copy has been taken over, so the record is read only after it.
  WaitUntil("the quit", [] { return Frame::IsQuitRequested(); });
  EXPECT_EQ(Saved()->level_to_show, 40);
}

TEST_F(DebugTest, TheEventsButtonStartsTheEventsTodayAtThePlayersLevel) {
  StartInLevel();
  OpenDebug();
  Tap("OnTurnOnLOETap");
  // A reference into the live schedule, so it shows what the button has just written.
  const EventTime& offer = SOManager::instance->m_EventListData->eventTime.at(InGameEventType::ThematicOffer);
  // The clock starts on a Wednesday.
  EXPECT_EQ(offer.startedDay, std::vector<int>{3});
  EXPECT_FALSE(offer.hasInterval);
  EXPECT_EQ(offer.intervalDays, 0);
  EXPECT_EQ(Const::LEVEL_UNLOCK_THEMATIC_OFFER, 1);
  EXPECT_EQ(Const::LEVEL_UNLOCK_JOY_BUNDLE, 1);
  EXPECT_EQ(Const::LEVEL_UNLOCK_LUCKY_WHEEL, 1);
}

// Every live event adds its own line; the test keeps them all out of reach until the button brings them to level 1.
TEST_F(DebugTest, TheEventsButtonBringsEveryLiveEventToThePlayer) {
  using enum InGameEventType;
  // unlockLevel is a pointer so that one row can be read both before and after the tap.
  // startsToday is false where only the unlock level is checked, not the schedule.
  struct Case {
    InGameEventType kind;
    int* unlockLevel;
    bool startsToday;
  };
  const Case cases[] = {
      {CollectXToken, &LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT, true},
      {WinStreak, &LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK, true},
      {Racing, &LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT, true},
      {BombBridge, &LEVEL_UNLOCK_BOMBBRIDGE, true},
      {BattleRoyale, &LEVEL_UNLOCK_BATTLEROYALE, true},
      {DailyChallenge, &LEVEL_UNLOCK_DAILY_CHALLENGE, false},
      {SeasonPass, &LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, false},
      {CoffeeMission, &LEVEL_UNLOCK_COFFEE_MISSION, true},
      {BaristaCup, &LEVEL_UNLOCK_BARISTA_CUP, true},
      {StrawberryJuice, &LEVEL_UNLOCK_STRAWBERRY_JUICE, true},
      {CollectionCard, &LEVEL_UNLOCK_COLLECTION_CARD, false},
  };
  StartInLevel();
  const auto& times = SOManager::instance->m_EventListData->eventTime;
  // A level already at 1 would make the check after the tap pass without the button doing
  // anything.
  for (const Case& event : cases) ASSERT_GT(*event.unlockLevel, 1) << EnumName(event.kind);
  OpenDebug();
  Tap("OnTurnOnLOETap");
  for (const Case& event : cases) {
    SCOPED_TRACE(EnumName(event.kind));
    EXPECT_EQ(*event.unlockLevel, 1);
    if (!event.startsToday) continue;
    // Checked first because at() throws on a missing key. A failure here ends the test, leaving
    // the later rows unchecked.
    ASSERT_TRUE(times.contains(event.kind));
    EXPECT_EQ(times.at(event.kind).startedDay, std::vector<int>{3});
    EXPECT_FALSE(times.at(event.kind).hasInterval);
  }
}

TEST_F(DebugTest, ThePickaxeAndJuiceButtonsCreditTheirEvents) {
  StartInLevel();
  OpenDebug();
  const int juice = User::data->current_strawberry_juice_collected_item;
  const int pickaxes = User::data->PickaxeQuantity;
  // The result is dropped on purpose: Sent hands over what came since its last call, so this
  // clears earlier transactions and each ElementsAre below can demand exactly one.
  Sent(Const::LIVEOPS_CURRENCY_TRANSACTION);

  Tap("OnAddPickaxe");
  Step();
  EXPECT_EQ(Saved()->PickaxeQuantity, pickaxes + 10);
  EXPECT_THAT(Sent(Const::LIVEOPS_CURRENCY_TRANSACTION),
              ElementsAre(AllOf(HasSubstr(R"("amount":10)"), HasSubstr(R"("source":"Debug")"))));

  Tap("OnAddStrawberryJuicePoint");
  Step();
  EXPECT_EQ(User::data->current_strawberry_juice_collected_item, juice + 200);
  // The total is compared with the current count plus 200, so both counters must start out equal.
  EXPECT_EQ(User::data->total_strawberry_juice_collected_item, juice + 200);
  EXPECT_THAT(Sent(Const::LIVEOPS_CURRENCY_TRANSACTION),
              ElementsAre(AllOf(HasSubstr(R"("amount":200)"), HasSubstr(R"("source":"Debug Controller")"))));
}

TEST_F(DebugTest, TheFpsLabelShowsTheRate) {
  StartInLevel();
  OpenDebug();
  EXPECT_FALSE(Shows("FPS: "));
  Tap("OnFpsButtonTap");
  Wait(1);
  // It counts one frame more than it timed: 14 frames in 13 sixtieths of a second.
  EXPECT_NEAR(Fps::instance->Value(), 14 * 60 / 13.f, 0.01f);
  // 840 / 13 is about 64.6, so the label rounds to the nearest whole number; cutting it off would
  // show 64.
  EXPECT_TRUE(Shows("FPS: 65"));
}

TEST_F(DebugTest, TheRemoteScreenForcesAGroupAndGoesBackToRemoteValues) {
  StartInLevel();
  OpenDebug();
  Tap("OnRemoteButtonTap");
  UntilScreen("DebugRemote");
  // Establishes that the mode is off beforehand, so that the later true can only come from the
  // forced group.
  EXPECT_FALSE(RemoteManager::GetSevenSlotsMode());
  Tap("1");
  Step();
  EXPECT_EQ(Saved()->a_b_group, "B");
  EXPECT_TRUE(RemoteManager::GetSevenSlotsMode());
  EXPECT_TRUE(Shows("seven_slots_mode: 1"));

  Tap("m_ToggleUseRemoteConfig");
  Step();
  // No value at all, rather than some default group, is how the record says that nothing is
  // forced.
  EXPECT_EQ(Saved()->a_b_group, std::nullopt);
}

// Needs no running game, as Shorten is static. 30 characters pass unchanged; 31 become 27 and
// three dots, which is 30 again.
TEST(DebugRemoteTest, LongValuesAreCutToThirtyCharacters) {
  const std::string thirty(30, 'x');
  EXPECT_EQ(DebugRemoteController::Shorten(thirty), thirty);
  EXPECT_EQ(DebugRemoteController::Shorten(thirty + "y"), std::string(27, 'x') + "...");
}

}  // namespace
}  // namespace velmora
