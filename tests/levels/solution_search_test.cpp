/*
 * Checks the search for an order of taking trays that seats the cups as they come. A board is
 * built from two strings, solved, and then altered one obstacle at a time, so that a failed search
 * can be put down to that obstacle.
 */
#include "levels/design/solution_search.h"

#include <gmock/gmock.h>

#include "levels/sample_levels.h"

namespace velmora {
namespace {

using samples::Colors;

/// One tray of two places for each letter.
SearchBoard BoardOf(std::string_view trays, std::string_view cups) {
  SearchBoard board{.coffeeCup = Colors(cups)};
  for (const ElementColor color : Colors(trays)) board.trays.push_back({{color, color}});
  return board;
}

std::optional<std::vector<int>> Solve(const SearchBoard& board) { return FindSolution(board, std::atomic(false)); }

TEST(SolutionSearch, FourSlotsAreAllThereIs) {
  // U, P, L and Y take the four slots with one cup each, then the second U fills its tray and
  // frees a slot for G. In the next board U comes fifth, when four half-filled trays hold the
  // slots.
  EXPECT_THAT(Solve(BoardOf("GYLPU", "UPLYUGPLYG")), testing::Optional(testing::ElementsAre(4, 3, 2, 1, 0)));
  EXPECT_FALSE(Solve(BoardOf("GYLPU", "GYLPUGYLPU")));
  EXPECT_FALSE(BoardOf("GY", "GGYR").IsFeasible());
  // The board is solvable, but a stop flag that is already set ends the search without a result.
  EXPECT_FALSE(FindSolution(BoardOf("G", "GG"), std::atomic(true)));
}

TEST(SolutionSearch, CoverSpawnersIceAndPairsStandInTheWay) {
  const SearchBoard open = BoardOf("GYLPU", "UUGGYYLLPP");
  ASSERT_TRUE(Solve(open));

  SearchBoard covered = open;
  // Trays 0 to 3 lie on tray 4, which the first cups need. Lifting all four uses up the slots;
  // with tray 0 off the pile, three are lifted and tray 4 gets the last slot.
  for (const int tray : {0, 1, 2, 3}) covered.trays[tray].packBottom = {4};
  EXPECT_FALSE(Solve(covered));
  covered.trays[0].packBottom.clear();
  EXPECT_TRUE(Solve(covered));

  SearchBoard stacked = open;
  stacked.trayStacks = {{0, 1, 2, 3, 4}};
  EXPECT_FALSE(Solve(stacked));

  SearchBoard iced = open;
  // No other tray can fill before the U cups are seated, so the slots are full by the time four
  // trays have been taken.
  iced.trays[4].iceBreak = 4;
  EXPECT_FALSE(Solve(iced));

  // The needed tray would take the fourth slot, and its partner a fifth.
  covered.trays[4].partner = 0;
  covered.trays[0].partner = 4;
  EXPECT_FALSE(Solve(covered));
}

}  // namespace
}  // namespace velmora
