/*
 * Plays the coffee cinema through its screen as a player would: a watched video adds an opening, a
 * tapped cup spends it, and a prize is drawn. Checks compare the live record in User::data with
 * the stored one from Saved(). Tests that need a paying video call OpenTheCinema first, since it
 * also sets the video's outcome; one test skips the screen and calls the draw rules directly.
 */
#include "collection/cinema/coffee_cinema_controller.h"
#include "collection/cinema/coffee_cinema_data.h"
#include "home/home_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The cups come down, close and change places.
constexpr float kOpeningTime = 9;

class CinemaTest : public HomeTest {
 protected:
  CinemaTest() { m_ReachesCinema = true; }

  // Marks the tutorial completed before the start, then waits out the opening animation so that
  // the cups are in place before a test taps them.
  void OpenTheCinema() {
    StartAtHome(2, [](UserData& record) { record.coffee_cinema_tutorial_completed = true; });
    Settle();
    Tap("CoffeeCinema");
    UntilScreen("CoffeeCinema");
    Wait(kOpeningTime);
    Set("advertOutcome", R"("reward")");
  }

  // Takes a zero-based index, while the nodes count from one: cup 0 taps "Cup 1". The opening must
  // be in the record before the tap, hence the second wait. A reward screen is closed only if one
  // has appeared.
  void OpenACup(int cup) {
    WaitUntil("the video button", [this] { return CanTap("WatchVideo"); });
    Tap("WatchVideo");
    WaitUntil("the opening", [] { return User::data->coffee_cinema_open_quantity > 0; });
    Tap(Format("Cup {0}", cup + 1));
    Wait(1.5f);
    if (TopScreen() == "RewardScreen") {
      Wait(1.5f);
      Tap("Continue");
      UntilScreen("CoffeeCinema");
    }
  }

  static const std::vector<CoffeeCinemaSlot>& Cups() { return User::data->coffee_cinema_slots; }
};

TEST_F(CinemaTest, VideosOpenTheCupsOneByOneAndAFinishedSetMakesWayForANewOne) {
  OpenTheCinema();
  EXPECT_TRUE(User::data->coffee_cinema_intro_first_appear);
  ASSERT_EQ(Cups().size(), 8u);
  const int coins = User::data->money;
  for (int cup = 0; cup < 8; ++cup) {
    OpenACup(cup);
    EXPECT_TRUE(Saved()->coffee_cinema_slots[cup].isOpen);
    if (cup == 0) EXPECT_NE(Cups()[0].indexReward, 0) << "the top prize never comes first";
  }
  EXPECT_GT(User::data->money, coins);
  EXPECT_EQ(Saved()->money, User::data->money) << "each prize is saved as it is drawn";
  std::vector<int> drawn;
  for (const CoffeeCinemaSlot& cup : Cups()) drawn.push_back(cup.indexReward);
  std::ranges::sort(drawn);
  EXPECT_EQ(drawn, (std::vector{0, 1, 2, 3, 4, 5, 6, 7})) << "every position once";

  WaitUntil("the refresh", [this] { return CanTap("Refresh"); });
  Tap("Refresh");
  UntilScreen("CoffeeCinema");
  EXPECT_TRUE(std::ranges::none_of(Cups(), &CoffeeCinemaSlot::isOpen));
}

// The draw is random, so 300 fresh sets are tried. With cup 5, three are unwon and two prizes are
// still required; from cup 6, two are unwon and the top prize may come regardless.
TEST_F(CinemaTest, TheTopPrizeWaitsForTwoOthersUnlessFewCupsRemain) {
  StartAtHome(2);
  UserData& record = *User::data;
  for (int set = 0; set < 300; ++set) {
    RefreshDataCoffeeCinema(record);
    int prizes = 0;
    for (int cup = 0; cup < 8; ++cup) {
      const int unwon = 8 - cup;
      const int drawn = DrawCoffeeCinemaReward(record, cup);
      if (drawn == 0) {
        ASSERT_TRUE(prizes >= 2 || unwon < 3) << "the top prize came after " << prizes << " prizes";
        break;
      }
      // Position 0 has already left the loop, so only positions 1 and 2 count as prizes here.
      if (drawn < 3) ++prizes;
    }
  }
}

// The "ask" outcome holds the video open until "Collect" is tapped, which leaves time to destroy
// the controller first. The opening must then be credited and saved without it.
TEST_F(CinemaTest, AVideoThatPaysAfterTheScreenHasClosedStillAddsItsOpening) {
  OpenTheCinema();
  Set("advertOutcome", R"("ask")");
  Tap("WatchVideo");
  Wait(0.5f);
  ScreenManager::Destroy(Scenes::Find<CoffeeCinemaController>());
  WaitUntil("the end of the video", [this] { return CanTap("Collect"); });
  Tap("Collect");
  Wait(0.5f);
  EXPECT_FALSE(Scenes::Find<CoffeeCinemaController>());
  EXPECT_EQ(Saved()->coffee_cinema_open_quantity, 1);
}

// The record holds two slots where the cinema uses eight, so the set is rebuilt on entry, while
// the two openings already earned must survive.
TEST_F(CinemaTest, ACupSetOfAnotherSizeStartsAfreshAndKeepsItsOpenings) {
  StartAtHome(2, [](UserData& record) {
    record.coffee_cinema_slots = {{.indexReward = 1, .isOpen = true}, {.indexReward = -1, .isOpen = false}};
    record.coffee_cinema_rewards = {false, true};
    record.coffee_cinema_open_quantity = 2;
    record.coffee_cinema_intro_first_appear = true;
    record.coffee_cinema_tutorial_completed = true;
  });
  Settle();
  Tap("CoffeeCinema");
  UntilScreen("CoffeeCinema");
  EXPECT_EQ(User::data->coffee_cinema_slots.size(), 8u);
  EXPECT_EQ(User::data->coffee_cinema_open_quantity, 2);
}

}  // namespace
}  // namespace velmora
