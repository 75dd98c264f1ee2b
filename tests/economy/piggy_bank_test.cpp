/*
 * Drives the piggy bank through its popup and through its rule functions. StartWith writes a
 * level, a pot and an empty purse into the record before the start, and OpenPiggy then goes in by
 * the home button. Payouts are read from the player or from the saved record, which shows what
 * would survive a restart.
 */
#include "economy/level_end_fixture.h"
#include "economy/piggy_bank/piggy_rules.h"

namespace velmora {
namespace {

class PiggyBankTest : public LevelEndFixture {
 protected:
  void StartWith(int level, int saving) {
    StartAt(2, [&](UserData& record) {
      record.piggy_level = level;
      record.piggy_saving_amount = saving;
      record.piggy_last_full_date = Clock::Now().AddDays(-2);
    });
    // With the purse at zero, the later checks on money read as the exact payout.
    SetCoins(0);
  }
  void OpenPiggy() {
    TapWhenShown("PiggyBank");
    UntilScreen("PiggyBank");
  }
};

TEST_F(PiggyBankTest, OnlyAFullOneCanBeBoughtAndTheBreakCannotBeCutShort) {
  StartWith(0, 1999);
  OpenPiggy();
  Tap("Buy");
  Wait(0.5f);
  EXPECT_TRUE(Shows("Win more levels to fill it first!"));
  EXPECT_EQ(Player().money, 0);

  // The pot was one coin short of 2,000. Adding 50 to 1,999 passes the brim, yet the purchase pays
  // exactly 2,000.
  AddPiggySaving(50);
  Tap("Buy");
  WaitUntil("the purchase", [&] { return Player().money > 0; });
  EXPECT_EQ(Saved()->money, 2000);
  EXPECT_EQ(Saved()->piggy_level, 1);
  Back();
  Wait(3);
  EXPECT_TRUE(Shows("0/4,500"));
  EXPECT_TRUE(Shows("2,000"));
  EXPECT_EQ(CountEvents("piggy_button"), 1);
  Back();
  UntilNoScreen();
}

TEST_F(PiggyBankTest, HesitatingUnlocksVideosWhoseUnlockIsSpentWithTheBreak) {
  StartWith(0, 2000);
  // Three looks that end without a purchase are needed first, so the video button appears at the
  // fourth opening.
  for (int look = 0; look < 3; ++look) {
    OpenPiggy();
    EXPECT_FALSE(CanTap("Video"));
    Back();
    UntilNoScreen();
  }
  OpenPiggy();
  for (int video = 0; video < 3; ++video) {
    EXPECT_FALSE(CanTap("Open"));
    Tap("Video");
    Wait(0.3f);
  }
  Tap("Open");
  // As a player who quits now would find it.
  const auto saved = Saved();
  EXPECT_EQ(saved->money, 2000);
  EXPECT_EQ(saved->piggy_saving_amount, 0);
  EXPECT_FALSE(saved->piggy_require_rv_to_unlock);
  EXPECT_EQ(saved->piggy_num_of_rv_watched, 0);
}

TEST_F(PiggyBankTest, AnUnlockWithoutAFullPotPaysNothing) {
  // The pot of level 1 holds 4,500, so 10 is far from full. The 99 videos meet the unlock's count,
  // which leaves the pot as the one reason to pay nothing.
  StartWith(1, 10);
  ConfigurePiggyUnlockOption(true);
  Player().piggy_num_of_rv_watched = 99;
  OpenPiggy();
  Tap("Open");
  EXPECT_EQ(Player().money, 0);
}

TEST_F(PiggyBankTest, RemoteRowsGoByTheirIdAndTheLastLevelRepeats) {
  SetRemote("piggy_rv_binge", R"([{"piggyId":9,"requiredAdsToUnlock":1},{"piggyId":3,"requiredAdsToUnlock":5}])");
  // Level 7 has no row of its own and takes the one with id 3, although id 9 comes first in the
  // list. Levelling up from there stores 3, not 8.
  StartWith(/*level=*/7, 13000);
  EXPECT_EQ(CurrentPiggyLevel().requiredAdsToUnlock, 5);
  EXPECT_TRUE(IsPiggyFull());
  PiggyLevelUp();
  EXPECT_EQ(Saved()->piggy_level, 3);
  EXPECT_EQ(Saved()->piggy_saving_amount, 0);
}

}  // namespace
}  // namespace velmora
