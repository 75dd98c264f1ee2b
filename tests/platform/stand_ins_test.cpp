#include <csignal>

#include "config/registry/so_manager.h"
#include "platform/billing.h"
#include "platform/game_service.h"
#include "services/cloud/save_game_service.h"
#include "services/iap_manager.h"
#include "services/publisher/publisher.h"
#include "support/booted_test.h"

namespace velmora {
namespace {

using namespace testing;
using enum PurchaseResult::Status;

class StandInsTest : public BootedTest {
 protected:
  // The callback may come later than this call, as the purchase waits for the player to confirm or
  // go back. The half second gives the dialog time to open.
  void Buy(const std::string& product) {
    Billing::Get().Purchase(product, [this](PurchaseResult result) { outcomes.push_back(result.status); });
    Wait(0.5f);
  }

  template <class T>
  T Await(Completion<T> answer) {
    WaitUntil("an answer", [&] { return answer.IsOver(); });
    return answer.await_resume();
  }

  // Runs the call as a task that passes its result on to a Completion. The task refers to the
  // locals here, so this must not return before the answer has come.
  CloudResult Await(Async<CloudResult> call) {
    Completion<CloudResult> answer;
    App().StartTask([&]() -> Routine { answer(*co_await call); });
    return Await(answer);
  }

  // The order of the files is not defined, so tests should not rely on it. The iterator throws if
  // the folder does not exist, so something must have been reported first.
  static std::vector<std::string> CrashReports() {
    std::vector<std::string> reports;
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder() / "crashes")) {
      reports.push_back(*Files::Read(entry.path()));
    }
    return reports;
  }

  std::vector<PurchaseResult::Status> outcomes;
};

TEST_F(StandInsTest, OnlyAConfirmedPurchaseCountsAndItLasts) {
  InEarlierRun([this] {
    StartAtLevel(2);
    EXPECT_TRUE(IAPManager::inited);
    Buy(Const::NO_ADS_ITEM);
    EXPECT_TRUE(Shows("No money is charged"));
    Back();
    Buy("unknown");
    EXPECT_FALSE(Billing::Get().HasEverBought());
    // The live pack can be bought twice because it is used up, so the next run does not list it as
    // owned. The purchase that removes adverts lasts, and buying it again fails there.
    for (const char* product : {Const::LIVE_PACK, Const::LIVE_PACK, Const::NO_ADS_ITEM}) {
      Buy(product);
      Tap("Confirm");
    }
    EXPECT_THAT(outcomes, ElementsAre(Cancelled, Failed, Completed, Completed, Completed));
  });
  StartAtLevel(2);
  EXPECT_TRUE(Billing::Get().AreAdsRemoved());
  EXPECT_FALSE(Billing::Get().IsOwned(Const::LIVE_PACK));
  Buy(Const::NO_ADS_ITEM);
  EXPECT_THAT(outcomes, ElementsAre(Failed));
}

TEST_F(StandInsTest, BillingCanFailToStart) {
  ExpectError("Billing failed to init. Error = ServiceUnavailable");
  // Must be set before the start, since billing is initialised during the boot.
  Set("billingReady", "false");
  StartAtLevel(2);
  EXPECT_FALSE(IAPManager::inited);
}

TEST_F(StandInsTest, EachCloudFailureHasItsMessage) {
  using namespace SaveGameService;
  StartAtLevel(2);
  // Nobody has signed in yet, so the load fails on that before it looks for any data.
  EXPECT_EQ(Await(LoadFromCloudAsync()).message, "Failed to open saved game for reading: AuthenticationError");
  Set("signIn", R"("cancelled")");
  EXPECT_THAT(Await(ManuallySignInForSaveGameAsync()), FieldsAre(false, "SignIn status: Canceled", ""));
  Set("signIn", R"("success")");
  EXPECT_TRUE(Await(SignInForSaveGameAsync()).success);
  EXPECT_THAT(Await(LoadFromCloudAsync()), FieldsAre(false, "Load successful but no data found", ""));
  EXPECT_TRUE(Await(SaveToCloudAsync("first", {})).success);

  Set("online", "false");
  EXPECT_EQ(Await(SaveToCloudAsync("second", {})).message, "No internet connection - cannot save to cloud.");
  Set("online", "true");
  // Getting "first" back shows that the offline save of "second" changed nothing.
  EXPECT_THAT(Await(LoadFromCloudAsync()), FieldsAre(true, "Load successful", "first"));
  Set("cloudFolder", R"("prefs.db")");
  EXPECT_EQ(Await(SaveToCloudAsync("third", {})).message, "Failed to save game data: InternalError");

  SendAnalyticsEvent(false, "Save", "why");
  Wait(1.1f);
  EXPECT_THAT(Sent("save_state_error"),
              ElementsAre(R"({"action":"Save","error_message":"why","save_uuid":"desktop-player"})"));
}

TEST_F(StandInsTest, ALeaderboardKeepsTheBestScoreAndRanksIt) {
  Prepare();
  Files::Write(Files::DataFolder() / "cloud/scores.json", R"({"levels":[{"userId":"a","userName":"Ann","value":9}]})");
  Await(SaveGameService::SignInForSaveGameAsync());
  // The lower score of 3 must not replace 7. With Ann's 9 on top, the player is second. The limit
  // of 1 leaves only Ann in the list, but the player's own entry still comes beside it.
  for (const int score : {7, 3}) GameService::Get().ReportScore("levels", score, [](bool) {});
  Completion<LeaderboardScores> loaded;
  GameService::Get().LoadScores("levels", 1, loaded);
  EXPECT_THAT(Await(loaded), FieldsAre(true, Optional(FieldsAre(_, 7, 2)), ElementsAre(FieldsAre("a", 9, 1))));
}

TEST_F(StandInsTest, TheRatingIsAskedForOnceAndOnlyOnline) {
  StartAtLevel(5);
  // The offline attempt must not use up the one time the player is asked, so the second round
  // still shows the popup and the third does not.
  for (const auto& [online, shown] : {std::pair("false", false), {"true", true}, {"true", false}}) {
    Set("online", online);
    PRPRateUs::Popup();
    Wait(0.5f);
    EXPECT_EQ(CanTap("Close"), shown);
    Back();
  }
}

TEST_F(StandInsTest, AnErrorAndAFatalSignalEachLeaveAReport) {
  ExpectError("spilt");
  StartAtLevel(2);
  // Levels count from 1 and the list from 0, so level 2 is entry 1.
  const std::string level = "levelName: " + SOManager::instance->m_Levels[1] + "\n";
  Log::Warning("a drip");
  // The same error three times leaves a single report.
  for (int i = 0; i < 3; ++i) Log::Error("spilt");
  EXPECT_THAT(CrashReports(), ElementsAre(AllOf(HasSubstr("spilt"), HasSubstr(level), HasSubstr("userData: {"))));

  // Level 0 has no entry in the list, and the report must still be written, with an empty name.
  // Fifty different errors leave at most 20 files.
  User::data->level = 0;
  for (int i = 0; i < 50; ++i) Log::Error("spilt {}", i);
  EXPECT_THAT(CrashReports(), AllOf(SizeIs(Le(20)), Contains(HasSubstr("levelName: \n"))));

  // The death test raises the signal in a child process. Its report is on disk, so this process
  // can read it afterwards.
  EXPECT_DEATH(std::raise(SIGABRT), "");
  EXPECT_THAT(CrashReports(), Contains(AllOf(StartsWith("fatal signal: SIGABRT"), HasSubstr("userData: {"))));
}

}  // namespace
}  // namespace velmora
