/*
 * Checks how a reported fact reaches its hearers: in order of rank, whatever order they registered
 * in, with the saves they ask for joined into one at the end. The first test drives this with
 * facts and hearers of its own, including a report made within a report. The second pins the order
 * in which the game's real events hear a win and a tray, and shows what happens when two hearers
 * claim one rank.
 */
#include "core/play_facts.h"

#include "support/every_save.h"
#include "support/game_test.h"

namespace velmora {
namespace {

using namespace testing;

// Facts of the test's own, which no event hears, and hearers at the ranks that the events take.
struct Told {};
struct ToldAgain {};
struct Overheard {};

// The group of a rank outweighs the number added to it: race at + 40 is heard before digging at +
// 30, as competitions come before progress.
constexpr Hearer kStreak{HearerRank::kStreak, "streak"};
constexpr Hearer kRace{HearerRank::kCompetitions + 40, "race"};
constexpr Hearer kDigging{HearerRank::kProgress + 30, "digging"};
constexpr Hearer kMissions{HearerRank::kTrays + 10, "missions"};
constexpr Hearer kJuice{HearerRank::kTrays + 30, "juice"};

class PlayFactsTest : public GameTest {};

TEST_F(PlayFactsTest, HearersHearInTheWrittenOrderAndTheAskedSaveComesOnceAfterTheWholeReport) {
  Start();
  UntilScene("Game");
  // Made once the game scene is reached, so saves from the start are not counted.
  const EverySave saves;
  std::vector<std::string> heard;
  // The hearers register from last to first, so the expected order can come only from their ranks.
  PlayFacts::Listen<Told>(kJuice, [&](const Told&) { heard.push_back("juice"); });
  PlayFacts::Listen<Told>(kDigging, [&](const Told&) {
    heard.push_back("digging");
    // The inner report is delivered in full before this one goes on, which is why missions is
    // heard before juice.
    PlayFacts::Report(ToldAgain{});
    PlayFacts::SaveAfterReport();
  });
  PlayFacts::Listen<Told>(kStreak, [&](const Told&) {
    heard.push_back("streak");
    // Changed by the first hearer, so the save compared below must hold it.
    ++User::data->win_count;
    PlayFacts::SaveAfterReport();
    // One that starts to listen during a report hears the next one.
    PlayFacts::Listen<Told>(kRace, [&](const Told&) { heard.push_back("race"); });
  });
  PlayFacts::Listen<ToldAgain>(kMissions, [&](const ToldAgain&) {
    // Streak has asked for a save by now, but the end of an inner report must not trigger it: the
    // count is still 0.
    heard.push_back("missions, " + std::to_string(saves.Saves().size()) + " saves");
    PlayFacts::SaveAfterReport();
  });

  PlayFacts::Report(Told{});
  EXPECT_THAT(heard, ElementsAre("streak", "digging", "missions, 0 saves", "juice"));
  // Three requests, one of them from the inner report, make a single save.
  ASSERT_THAT(saves.Saves(), SizeIs(1));
  EXPECT_EQ(saves.Saves().front()->win_count, User::data->win_count);

  heard.clear();
  PlayFacts::Report(Told{});
  // Race now takes its place by rank, although it registered last. The one save that missions sees
  // is from the first report.
  EXPECT_THAT(heard, ElementsAre("streak", "race", "digging", "missions, 1 saves", "juice"));
  EXPECT_THAT(saves.Saves(), SizeIs(2));
}

TEST_F(PlayFactsTest, TheEventsHearAWinAndATrayInTheOrderThatTheGameGivesThem) {
  Start();
  UntilScene("Game");
  // The list is exact, so an event that starts or stops hearing wins has to be entered here at its
  // place.
  EXPECT_THAT(PlayFacts::HearersOf<LevelWon>(),
              ElementsAre("win streak", "bomb bridge", "battle royale", "barista cup", "race", "season pass",
                          "collect token", "digging", "strawberry juice"));
  EXPECT_THAT(PlayFacts::HearersOf<TrayLeft>(), ElementsAre("coffee missions", "collection event", "strawberry juice"));

  // A second hearer at a held rank is refused, and the first keeps hearing.
  ExpectError("share the rank");
  std::vector<std::string> heard;
  PlayFacts::Listen<Overheard>(kRace, [&](const Overheard&) { heard.push_back("race"); });
  PlayFacts::Listen<Overheard>(Hearer{kRace.rank, "tip jar"}, [&](const Overheard&) { heard.push_back("tip jar"); });
  PlayFacts::Report(Overheard{});
  EXPECT_THAT(heard, ElementsAre("race"));
}

}  // namespace
}  // namespace velmora
