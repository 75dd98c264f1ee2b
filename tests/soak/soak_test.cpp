// Short soaks; `make soak` runs them long, under the sanitizers.

#include "soak/soak.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "soak/event_screens.h"

namespace velmora {
namespace {

using testing::IsEmpty;

// The number that VELMORA_SOAK_SEED gives, which replays a run, or else one taken from the commit, so that the short
// soaks meet new seeds as the code changes. Seed 1 without a commit to take it from.
std::uint64_t SoakSeed() {
  static const std::uint64_t seed = []() -> std::uint64_t {
    if (const char* given = std::getenv("VELMORA_SOAK_SEED")) return std::stoull(given);
    std::string commit;
    if (FILE* git = popen("git -C \"" VELMORA_SOURCE_DIR "\" rev-parse --short=8 HEAD 2>/dev/null", "r")) {
      for (int c; (c = std::fgetc(git)) != EOF && std::isxdigit(c);) commit += char(c);
      pclose(git);
    }
    return commit.empty() ? std::uint64_t{1} : std::stoull(commit, nullptr, 16) % 1'000'000 + 1;
  }();
  std::printf("The soak takes the seed %llu; VELMORA_SOAK_SEED=%llu plays it again.\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  std::fflush(stdout);
  return seed;
}

// The sanitizers run the game about ten times slower: their career is a day long, to stay within a test's time.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_UNDER_SANITIZERS
#endif
#endif
#ifdef VELMORA_UNDER_SANITIZERS
constexpr int kCareerDays = 1;
#else
constexpr int kCareerDays = 3;
#endif

class SoakTest : public testing::Test {
 protected:
  void SetUp() override { PrepareSoaks(); }
};

// The short form of the career: the maps built with what the wins paid, the daily login and the lucky wheel paying,
// every event's button opened; the long one (`make soak`) asks every event to have been joined and to have paid.
TEST_F(SoakTest, ANewPlayerGoesThroughDaysOfRestartsAndBreaksWithoutAFault) {
  const Tally tally = RunCareers({.runs = 1, .days = kCareerDays, .seed = SoakSeed()});
  std::printf("%s", tally.report.c_str());
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_GE(tally.days, kCareerDays);
  // The player really plays: three days of any seed win 9 or more, most seeds 11 or more.
  EXPECT_GE(tally.wins, 2 * kCareerDays);
}

TEST_F(SoakTest, MonkeysAtEveryStageLeaveAWayBackToALevel) {
  const Tally tally = RunMonkeys({.runs = 7, .actions = 200, .seed = SoakSeed(), .jobs = 3});
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(tally.actions, 7 * 200);
}

// Seeds on which the monkeys once met a dead end, played again whatever the commit's seed.
TEST_F(SoakTest, TheMonkeysSeedsThatOnceMetADeadEndLeaveAWayBack) {
  for (const std::uint64_t seed : {777}) {
    const Tally tally = RunMonkeys({.runs = 7, .actions = 200, .seed = seed, .jobs = 3});
    EXPECT_THAT(tally.faults, IsEmpty()) << "seed " << seed;
  }
}

// Half of the kills at random, half inside a daily login, a claim and a purchase, each saved whole or not at all.
TEST_F(SoakTest, AGameKilledInPlayInASaveOrInAPayoutStartsAgainWithAllThatItSavedAndPaysOnce) {
  const Tally tally = RunKills({.runs = 6, .seed = SoakSeed()});
  std::printf("%s", tally.report.c_str());
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(tally.kills, 6);
  EXPECT_GT(tally.levels, 0);
}

TEST_F(SoakTest, MalformedTablesAndDamagedRecordsAreNamedAndKeepWhatWasShippedOrSaved) {
  const Tally tally = RunBadInputs({.runs = 6, .seed = SoakSeed(), .jobs = 3});
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(tally.runs, 6);
}

// Each event's screen, and each other that shows a table's rows, open as the remote values come late, and every
// control of it tapped once their refresh has replaced the tables under it; under the sanitizers a read of a table
// that the refresh freed fails it.
TEST_F(SoakTest, EveryScreenOfATableWorksOnFromTheTablesThatLateRemoteValuesPutInForce) {
  const int screens = int(LateRemoteScreens().size());
  const Tally tally = RunLateRemotes({.runs = screens, .seed = SoakSeed(), .jobs = 3});
  std::printf("%s", tally.report.c_str());
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(int(tally.screens.size()), screens);
}

// The first round of the screens, which crosses each edge of time once, each with another screen open; `make soak`
// crosses every edge with every screen.
TEST_F(SoakTest, EachEdgeOfTimeIsCrossedInSmallStepsWithAScreenOpenWithoutAFault) {
  constexpr int kEdges = 8;
  const Tally tally = RunTimeEdges({.runs = kEdges, .seed = SoakSeed(), .jobs = 3});
  std::printf("%s", tally.report.c_str());
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(tally.actions, kEdges);
}

TEST_F(SoakTest, AFullDiskOrAReadOnlyFolderIsNamedAndHarmsNothing) {
  const Tally tally = RunFullDisks({});
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(tally.levels, 5);
}

}  // namespace
}  // namespace velmora
