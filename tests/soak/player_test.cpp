/*
 * Checks the tools that the soaks rely on: the automatic player and the child process that a run
 * is played in. The player must get from a won level to the next one, and must throw when home
 * offers no way on. A child that throws, aborts or exits with an error must reach the parent as a
 * SoakFailure that names the cause.
 */
#include "soak/player.h"

#include "home/home_test.h"
#include "soak/child.h"

namespace velmora {
namespace {

using testing::HasSubstr;

TEST_F(HomeTest, ThePlayerGoesOnFromAWonLevelThroughHomeToTheNext) {
  StartAtHome(5);
  Settle();
  Player player(*this);
  EXPECT_TRUE(player.PlayLevel());
  player.ReachLevel();
  EXPECT_EQ(Scenes::Current(), "Game");
  EXPECT_EQ(User::data->level_to_show, 6);
  EXPECT_EQ(player.Screens().count("GameWin"), 1);
}

TEST_F(HomeTest, ThePlayerTellsADeadEndWhereNoTapLeadsToALevel) {
  StartAtHome(5);
  Settle();
  Scenes::FindNode("PlayButton")->SetActive(false);
  EXPECT_THAT([this] { Player(*this).ReachLevel(); }, testing::ThrowsMessage<DriverError>(HasSubstr("a dead end")));
}

struct Ending {
  Child::Run run;
  const char* says;
};

class ChildTest : public testing::TestWithParam<Ending> {};

TEST_P(ChildTest, AFailedRunIsNeverTakenForAGoodOne) {
  EXPECT_THAT([] { Child(GetParam().run).Join(); }, testing::ThrowsMessage<SoakFailure>(HasSubstr(GetParam().says)));
}

INSTANTIATE_TEST_SUITE_P(Soak, ChildTest,
                         testing::Values(Ending{[](const Reports&) { throw DriverError("no control"); }, "no control"},
                                         Ending{[](const Reports&) { std::abort(); }, "crashed with signal 6"},
                                         Ending{[](const Reports&) {
                                                  std::fputs("what went wrong\n", stderr);
                                                  // Skips the normal exit work. The message above
                                                  // still gets out, because stderr does not hold text
                                                  // back in a full buffer.
                                                  _exit(3);
                                                },
                                                "status 3; it said:\nwhat went wrong"}));

}  // namespace
}  // namespace velmora
