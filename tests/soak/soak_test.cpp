// Short soaks; `make soak` runs them long, under the sanitizers.

#include "soak/soak.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::IsEmpty;

class SoakTest : public testing::Test {
 protected:
  void SetUp() override { PrepareSoaks(); }
};

TEST_F(SoakTest, ANewPlayerGoesThroughDaysOfRestartsAndBreaksWithoutAFault) {
  const Tally tally = RunCareers({.runs = 1, .days = 3});
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_GE(tally.days, 3);
  EXPECT_GT(tally.wins, 10);
}

TEST_F(SoakTest, MonkeysAtEveryStageLeaveAWayBackToALevel) {
  const Tally tally = RunMonkeys({.runs = 7, .actions = 200, .jobs = 3});
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(tally.actions, 7 * 200);
}

TEST_F(SoakTest, AGameKilledInPlayOrInASaveStartsAgainWithAllThatItSaved) {
  const Tally tally = RunKills({.runs = 6});
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(tally.kills, 6);
  EXPECT_GT(tally.levels, 0);
}

TEST_F(SoakTest, AFullDiskOrAReadOnlyFolderIsNamedAndHarmsNothing) {
  const Tally tally = RunFullDisks({});
  EXPECT_THAT(tally.faults, IsEmpty());
  EXPECT_EQ(tally.levels, 5);
}

}  // namespace
}  // namespace velmora
