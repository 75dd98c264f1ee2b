/*
 * Checks how the order of the cups is arranged from a seed, which seed of a white list is taken,
 * and how the random picker deals its elements. Colours are written as letters through the
 * samples' Colors(), so a case reads as the gathered cups, the rules and the expected order.
 */
#include <gmock/gmock.h>

#include "levels/non_repeating_random_picker.h"
#include "levels/sample_levels.h"

namespace velmora {
namespace {

using samples::Colors;

SequenceColor Every(int frequency, std::string_view colors) { return {frequency, Colors(colors)}; }

TEST(CupSeed, SequencesKeepTheirRhythm) {
  const struct {
    const char* gathered;
    std::vector<SequenceColor> sequences;
    const char* order;
  } cases[] = {
      {"GRRRYRRRB", {Every(3, "RRR")}, "RRRGYRRRB"},
      {"GRYBRGYB", {Every(2, "R"), Every(2, "G")}, "RGRYGBYB"},
      {"GYLPUCR", {Every(4, "G"), Every(1, "L")}, "GLYPUCR"},
      {"RRGGBB", {Every(0, "G"), Every(1, "B")}, "GGRRBB"},
      {"RYGBB", {Every(4, "Y"), Every(3, "R")}, "YRGBB"},
      // Periods that take nothing from the pool.
      {"RGB", {Every(1, "")}, "RGB"},
      {"RGB", {Every(3, ""), Every(1, "")}, "RGB"},
  };
  for (const auto& [gathered, sequences, order] : cases) {
    EXPECT_EQ(ArrangeColors(Colors(gathered), {.sequence = sequences}), Colors(order)) << gathered;
  }
}

TEST(CupSeed, PresetsAndClustersOnlyRearrange) {
  using enum ElementColor;
  // The last two presets cannot be honoured: no such colour, no such position.
  const Seed presets{.preset = {{0, Blue}, {5, Blue}, {1, Pink}, {6, Red}}, .sequence = {Every(1, "")}};
  // The result is that of an exchange: the Blue of position 4 goes to 0 and the Red from there to
  // 4, while position 5 is Blue already.
  EXPECT_EQ(ArrangeColors(Colors("RRGGBB"), presets), Colors("BRGGRB"));

  const auto gathered = Colors("RRRRRRGGGGGGBBBBBB");
  for (int run = 0; run < 20; ++run) {
    // Positions -1 and 99 lie outside the 18 cups and must do no harm. The other three start as
    // Red, Green and Blue and must end alike, in whichever colour.
    const auto order = ArrangeColors(gathered, {.cluster = {{{0, 7, -1, 13, 99}}}});
    EXPECT_THAT(order, testing::UnorderedElementsAreArray(gathered));
    EXPECT_TRUE(order[0] == order[7] && order[7] == order[13]);
  }
}

TEST(CupSeed, TheWhiteListPickIsFixed) {
  for (const auto [count, picked] : {std::pair(1, 0), {5, 4}, {20, 19}, {21, 19}}) {
    const std::vector<Seed> whiteList(count);
    // The pick is the last seed, but never past index 19. The seeds are all equal, so only their
    // addresses can tell which one was taken.
    EXPECT_EQ(&PickSeed(whiteList), &whiteList[picked]);
  }
}

TEST(NonRepeatingRandomPicker, DealsWholePassesAndNeverTheSameTwiceRunning) {
  NonRepeatingRandomPicker<int> picker({0, 1, 2});
  int last = 0;
  for (int pass = 0; pass < 30; ++pass) {
    // Braces evaluate from left to right, so the call with true, which may begin a new pass, comes
    // first. Calls with false end with the pass.
    const std::vector dealt{*picker.GetNext(true), *picker.GetNext(false), *picker.GetNext(false)};
    EXPECT_THAT(dealt, testing::UnorderedElementsAre(0, 1, 2));
    EXPECT_NE(dealt.front(), std::exchange(last, dealt.back()));
    EXPECT_FALSE(picker.GetNext(false));
  }
  picker.RemoveElement(0);
  picker.RemoveElement(2);
  // With one element left the rule against repeats has to give way.
  EXPECT_EQ(picker.GetNext(true), 1);
  EXPECT_EQ(picker.GetNext(true), 1);
  picker.RemoveElement(1);
  EXPECT_FALSE(picker.IsAvailable() || picker.GetNext(true));
}

}  // namespace
}  // namespace velmora
