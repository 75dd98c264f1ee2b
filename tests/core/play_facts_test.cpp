#include "core/play_facts.h"

#include "support/every_save.h"
#include "support/game_test.h"

namespace velmora {
namespace {

using namespace testing;

// Facts of the test's own, which no event hears.
struct Told {};
struct ToldAgain {};

class PlayFactsTest : public GameTest {};

TEST_F(PlayFactsTest, HearersHearInTheWrittenOrderAndTheAskedSaveComesOnceAfterTheWholeReport) {
  Start();
  UntilScene("Game");
  const EverySave saves;
  std::vector<std::string> heard;
  PlayFacts::Listen<Told>(Hearer::StrawberryJuice, [&](const Told&) { heard.push_back("juice"); });
  PlayFacts::Listen<Told>(Hearer::Digging, [&](const Told&) {
    heard.push_back("digging");
    PlayFacts::Report(ToldAgain{});
    PlayFacts::SaveAfterReport();
  });
  PlayFacts::Listen<Told>(Hearer::WinStreak, [&](const Told&) {
    heard.push_back("streak");
    ++User::data->win_count;
    PlayFacts::SaveAfterReport();
    // One that starts to listen during a report hears the next one.
    PlayFacts::Listen<Told>(Hearer::Race, [&](const Told&) { heard.push_back("race"); });
  });
  PlayFacts::Listen<ToldAgain>(Hearer::CoffeeMissions, [&](const ToldAgain&) {
    heard.push_back("missions, " + std::to_string(saves.Saves().size()) + " saves");
    PlayFacts::SaveAfterReport();
  });

  PlayFacts::Report(Told{});
  EXPECT_THAT(heard, ElementsAre("streak", "digging", "missions, 0 saves", "juice"));
  ASSERT_THAT(saves.Saves(), SizeIs(1));
  EXPECT_EQ(saves.Saves().front()->win_count, User::data->win_count);

  heard.clear();
  PlayFacts::Report(Told{});
  EXPECT_THAT(heard, ElementsAre("streak", "race", "digging", "missions, 1 saves", "juice"));
  EXPECT_THAT(saves.Saves(), SizeIs(2));
}

}  // namespace
}  // namespace velmora
