/*
 * Checks the arithmetic that turns a running count into progress along a row of milestones. One
 * position, a gain between two counts, the laps of a replay and the share of the whole track are
 * each compared with hand-computed values. No stage or screen is needed, since the track is a
 * plain value.
 */
#include <gmock/gmock.h>

#include "ui/kit/milestone_track.h"

namespace velmora::kit {
namespace {

const MilestoneTrack kTrack({30, 80, 150});

TEST(MilestoneTrack, ARingRunsThroughTheMilestonesPassed) {
  struct Case {
    int shown, now;
    float start, target;
    int laps;
  };
  // From 20 to 40 the ring starts at 20/30, passes the milestone 30 once and ends at (40 - 30) /
  // 50 = 0.2. The last milestone leaves the ring full instead of empty: 10 to 150 passes 30 and
  // 80, two laps, and ends at 1.
  for (const Case& c : {Case{0, 15, 0, 0.5f, 0}, Case{20, 40, 20 / 30.f, 0.2f, 1}, Case{10, 150, 10 / 30.f, 1, 2},
                        Case{150, 170, 1, 1, 0}, Case{80, 80, 0, 0, 0}}) {
    const MilestoneTrack::Gain gain = kTrack.Between(c.shown, c.now);
    EXPECT_FLOAT_EQ(gain.start, c.start) << c.shown << " to " << c.now;
    EXPECT_FLOAT_EQ(gain.target, c.target) << c.shown << " to " << c.now;
    EXPECT_EQ(gain.laps, c.laps) << c.shown << " to " << c.now;
  }
}

TEST(MilestoneTrack, ACountStandsInTheStretchBeforeTheFirstMilestoneItHasNotReached) {
  struct Case {
    int count, index, from, to;
    std::string caption;
    float fill;
  };
  // A count equal to a milestone belongs to the next stretch, so 30 shows 0/50. At the last
  // milestone there is no next one: the index becomes 3, and the final stretch stays full for 150
  // and for 999 alike.
  for (const Case& c :
       {Case{0, 0, 0, 30, "0/30", 0}, Case{30, 1, 30, 80, "0/50", 0}, Case{55, 1, 30, 80, "25/50", 0.5f},
        Case{150, 3, 80, 150, "70/70", 1}, Case{999, 3, 80, 150, "70/70", 1}}) {
    const MilestoneTrack::Spot spot = kTrack.At(c.count);
    EXPECT_EQ(spot.index, c.index) << c.count;
    EXPECT_EQ(spot.from, c.from) << c.count;
    EXPECT_EQ(spot.to, c.to) << c.count;
    EXPECT_EQ(spot.Caption(), c.caption) << c.count;
    EXPECT_FLOAT_EQ(spot.Fill(), c.fill) << c.count;
  }
  EXPECT_TRUE(MilestoneTrack().At(5).isPastEnd) << "a track without milestones is done";
  EXPECT_FLOAT_EQ(MilestoneTrack().At(5).Fill(), 1);
}

TEST(MilestoneTrack, AReplayFillsEachStretchPassedThenStopsWhereTheCountStands) {
  // Milestones of 2, 2 and 3 more, as an event that counts afresh after each.
  const MilestoneTrack steps = MilestoneTrack::FromSteps({2, 2, 3});
  EXPECT_EQ(steps.Condition(2), 7);
  EXPECT_EQ(steps.Step(2), 3);
  // The steps put the milestones at 2, 4 and 7. Going from 1 to 5 finishes the first stretch from
  // 1/2, fills the second from 0 to 2, and stops at 1 of 3 in the last.
  const auto laps = steps.Laps(1, 5);
  ASSERT_EQ(laps.size(), 3u);
  EXPECT_EQ(laps[0].fromValue, 1);
  EXPECT_FLOAT_EQ(laps[0].fromFill, 0.5f);
  EXPECT_TRUE(laps[0].reaches);
  EXPECT_EQ(laps[1].fromValue, 0);
  EXPECT_EQ(laps[1].toValue, 2);
  EXPECT_TRUE(laps[1].reaches);
  EXPECT_EQ(laps[2].index, 2);
  EXPECT_EQ(laps[2].toValue, 1);
  EXPECT_EQ(laps[2].need, 3);
  EXPECT_FALSE(laps[2].reaches);

  // Count 6 is 2 into the stretch from 4 to 7, and 9 lies beyond it, so a single lap remains.
  const auto toTheEnd = steps.Laps(6, 9);
  ASSERT_EQ(toTheEnd.size(), 1u) << "past the last milestone nothing is left to fill";
  EXPECT_TRUE(toTheEnd[0].reaches);
  EXPECT_EQ(toTheEnd[0].fromValue, 2);

  // One lap completed gives two entries: the one that starts at 0.25, and the unfinished one that
  // stops at 0.5.
  const auto ring = MilestoneTrack::Laps({.start = 0.25f, .target = 0.5f, .laps = 1});
  ASSERT_EQ(ring.size(), 2u);
  EXPECT_FLOAT_EQ(ring[0].fromFill, 0.25f);
  EXPECT_FLOAT_EQ(ring[1].toFill, 0.5f);
  EXPECT_FALSE(ring[1].reaches);
}

TEST(MilestoneTrack, TheWholeTrackRunsFromItsOriginToItsLastMilestone) {
  const MilestoneTrack stages({1, 2, 3, 4, 5}, 1);
  // With the origin at 1 and the end at 5, count 3 lies at (3 - 1) / (5 - 1) = 0.5. `PlaceOf`
  // takes an index, so 4 is the last milestone, and a count below the origin gives 0.
  EXPECT_FLOAT_EQ(stages.Overall(3), 0.5f);
  EXPECT_FLOAT_EQ(stages.PlaceOf(4), 1);
  EXPECT_FLOAT_EQ(stages.Overall(0), 0);
  EXPECT_FLOAT_EQ(MilestoneTrack({4}, 4).Overall(4), 0) << "a single milestone has no length";
  EXPECT_FLOAT_EQ(kTrack.Overall(60), 0.4f);
}

}  // namespace
}  // namespace velmora::kit
