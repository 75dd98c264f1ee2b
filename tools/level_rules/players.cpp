#include "level_rules/players.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "core/subtractive_random.h"
#include "level_rules/position.h"

namespace velmora::rules {
namespace {

constexpr int kBeltSight = geometry::kLastVisibleBeltIndex + 1;
constexpr int kFirstBudget = 300;
constexpr int kLastBudget = 200'000;

/// How many cups pass before the move's tray, or its partner, is needed.
int WaitFor(const Puzzle& puzzle, int move, const std::array<int, kColorCount>& waits) {
  const Tray& tray = puzzle.trays[move];
  const Tray& partner = tray.bond == Bond::None ? tray : puzzle.trays[tray.partner];
  int wait = std::numeric_limits<int>::max();
  for (int color = 0; color < kColorCount; ++color) {
    if (tray.places.counts[color] > 0 || partner.places.counts[color] > 0) wait = std::min(wait, waits[color]);
  }
  return wait;
}

/// A depth-first search. An early mistake can hide a vast dead subtree, so it starts over with a shuffled order of
/// moves and a larger budget whenever the budget runs out; the dead ends found so far are kept.
class Search {
 public:
  explicit Search(const Puzzle& puzzle) : m_Puzzle(puzzle) {}

  std::optional<std::vector<int>> Run() {
    for (int budget = kFirstBudget; budget < kLastBudget; budget += budget / 8) {
      m_Budget = budget;
      if (Visit(Position(m_Puzzle))) return m_Taps;
      if (m_Budget > 0) break;
    }
    return std::nullopt;
  }

 private:
  bool Visit(const Position& position) {
    if (position.IsWon()) return true;
    const uint64_t hash = position.Hash();
    if (m_DeadEnds.contains(hash)) return false;
    --m_Budget;
    for (const auto& [rank, move] : RankedMoves(position)) {
      if (m_Budget <= 0) return false;
      Position next = position;
      next.Tap(move);
      m_Taps.push_back(move);
      if (Visit(next)) return true;
      m_Taps.pop_back();
    }
    if (m_Budget > 0) m_DeadEnds.insert(hash);
    return false;
  }

  /// The colour needed soonest first; among equals, more or less from the top down.
  std::vector<std::pair<double, int>> RankedMoves(const Position& position) {
    constexpr double kWaitWeight = 3;
    constexpr double kNoise = 3;
    const auto waits = position.Waits(kBeltSight);
    std::vector<std::pair<double, int>> moves;
    ForEach(position.Moves(), [&](int move) {
      const double wait = WaitFor(m_Puzzle, move, waits);
      moves.emplace_back(wait * kWaitWeight - m_Puzzle.trays[move].height + m_Random.NextDouble() * kNoise, move);
    });
    std::ranges::sort(moves);
    return moves;
  }

  const Puzzle& m_Puzzle;
  SubtractiveRandom m_Random{1};
  std::unordered_set<uint64_t> m_DeadEnds;
  std::vector<int> m_Taps;
  int m_Budget = 0;
};

int NaiveMove(const Puzzle& puzzle, const Position& position, TraySet moves, SubtractiveRandom& random) {
  const auto waits = position.Waits(kBeltSight);
  std::array<int, kMaxTrays> soonest{};
  int count = 0;
  int shortestWait = std::numeric_limits<int>::max();
  ForEach(moves, [&](int move) {
    const int wait = WaitFor(puzzle, move, waits);
    if (wait > shortestWait) return;
    if (wait < shortestWait) count = 0;
    shortestWait = wait;
    soonest[count++] = move;
  });
  return soonest[random.Next(count)];
}

}  // namespace

std::optional<std::vector<int>> Solve(const Puzzle& puzzle) { return Search(puzzle).Run(); }

Outcome PlayNaively(const Puzzle& puzzle, int plays) {
  // Each sample size has its own stream, so that a longer measurement does not repeat the luck of a shorter one.
  SubtractiveRandom random(plays);
  const Position start(puzzle);
  int wins = 0;
  int served = 0;
  for (int play = 0; play < plays; ++play) {
    Position position = start;
    while (const TraySet moves = position.Moves()) position.Tap(NaiveMove(puzzle, position, moves, random));
    wins += position.IsWon() ? 1 : 0;
    served += position.CupsServed();
  }
  const auto total = static_cast<float>(plays);
  return {static_cast<float>(wins) / total,
          static_cast<float>(served) / total / static_cast<float>(puzzle.cups.size())};
}

std::vector<int> PlayToTheEnd(const Puzzle& puzzle) {
  SubtractiveRandom random(1);
  std::vector<int> taps;
  Position position(puzzle);
  for (TraySet moves = position.Moves(); moves != 0; moves = position.Moves()) {
    taps.push_back(NaiveMove(puzzle, position, moves, random));
    position.Tap(taps.back());
  }
  return taps;
}

}  // namespace velmora::rules
