/*
 * Looks for an order of taps in which the slots can serve the cups, by depth-first search with
 * backtracking. Each step replays the cups against the order so far to find the first colour that
 * is stuck, ranks the trays that can be tapped now, and recurses into a fresh branch for each. An
 * order is checked in full only when no tray remains. The board and the stop flag are held by
 * reference and must outlive the call.
 */
#include "levels/design/solution_search.h"

#include <algorithm>
#include <functional>

#include "puzzle/geometry.h"

namespace velmora {
namespace {

using Colors = std::vector<ElementColor>;
using Trays = std::vector<int>;

template <class T>
bool Contains(const std::vector<T>& list, T value) {
  return std::ranges::find(list, value) != list.end();
}

bool TakeOne(Colors& places, ElementColor color) {
  const auto found = std::ranges::find(places, color);
  if (found == places.end()) return false;
  places.erase(found);
  return true;
}

/// One node of the search. Every branch has its own copy, the ice counters included.
struct Branch {
  Trays order;
  Trays remaining;
  std::vector<int> iceBreak;
};

class Search {
 public:
  Search(const SearchBoard& board, const std::atomic<bool>& stop) : m_Board(board), m_Stop(stop) {}

  // An empty result means either that no order was found or that the flag cut the search short;
  // only the flag tells the two apart.
  std::optional<Trays> BackTracking(const Branch& branch) const {
    if (branch.remaining.empty()) return Check(branch.order) ? std::optional(branch.order) : std::nullopt;
    for (const int tray : FindAllPacksCanTap(branch, FindNextColor(branch.order))) {
      if (m_Stop) break;
      if (std::optional<Trays> solution = BackTracking(AfterTap(branch, tray))) return solution;
    }
    return std::nullopt;
  }

 private:
  const SearchBoard::Tray& TrayAt(int index) const { return m_Board.trays[index]; }

  bool IsUncovered(const Branch& branch, int tray) const {
    return std::ranges::none_of(branch.remaining, [&](int other) { return Contains(TrayAt(other).packBottom, tray); });
  }

  // Looks at the tray just ahead in the stack: in {5, 2, 7}, tray 7 waits while 2 remains, and 5
  // waits for nothing.
  bool IsWaitingInSpawner(const Branch& branch, int tray) const {
    return std::ranges::any_of(m_Board.trayStacks, [&](const Trays& stack) {
      const auto place = std::ranges::find(stack, tray);
      return place != stack.end() && place != stack.begin() && Contains(branch.remaining, *std::prev(place));
    });
  }

  bool IsTappable(const Branch& branch, int tray) const {
    return branch.iceBreak[tray] <= 0 && IsUncovered(branch, tray) && !IsWaitingInSpawner(branch, tray);
  }

  /// Trays of the needed colour first; failing those, trays that lie on one, and the more they cover the sooner.
  Trays FindAllPacksCanTap(const Branch& branch, ElementColor color) const {
    Trays tappable;
    for (const int tray : branch.remaining) {
      // Partners leave the board together, so both must be free; a tray without one is tested
      // against itself.
      if (IsTappable(branch, tray) && IsTappable(branch, TrayAt(tray).partner.value_or(tray))) tappable.push_back(tray);
    }
    const auto takesColor = [&](int tray) { return Contains(TrayAt(tray).colors, color); };
    if (std::ranges::any_of(tappable, takesColor)) {
      // Trays of other colours stay in the list, only further back, so backtracking can still try
      // them.
      std::ranges::stable_partition(tappable, takesColor);
      return tappable;
    }
    const auto hidesColor = [&](int tray) { return std::ranges::any_of(TrayAt(tray).packBottom, takesColor); };
    if (std::ranges::any_of(tappable, hidesColor)) std::erase_if(tappable, std::not_fn(hidesColor));
    std::ranges::stable_sort(tappable, std::greater(), [&](int tray) { return TrayAt(tray).packBottom.size(); });
    return tappable;
  }

  Branch AfterTap(const Branch& branch, int tray) const {
    Branch next = branch;
    for (const int other : branch.remaining) {
      // Judged by the old branch, so a tray uncovered by this very tap does not thaw yet. An
      // uncovered tray with `iceBreak` 2 needs two more taps, a pair counting as one, and can be
      // the third.
      if (branch.iceBreak[other] > 0 && IsUncovered(branch, other)) --next.iceBreak[other];
    }
    for (const int moved : {tray, TrayAt(tray).partner.value_or(tray)}) {
      // Without a partner the loop meets the same tray twice; the second erase removes nothing, so
      // the order gets it once.
      if (std::erase(next.remaining, moved) > 0) next.order.push_back(moved);
    }
    return next;
  }

  /// By tray; empty for one that is not in the order.
  std::vector<Colors> PlacesOf(const Trays& order) const {
    std::vector<Colors> places(m_Board.trays.size());
    for (const int tray : order) places[tray] = TrayAt(tray).colors;
    return places;
  }

  /// The first cup that the order has no place for.
  ElementColor FindNextColor(const Trays& order) const {
    std::vector<Colors> places = PlacesOf(order);
    for (const ElementColor cup : m_Board.coffeeCup) {
      if (!Serve(order, places, cup)) return cup;
    }
    return ElementColor::Green;
  }

  bool Check(const Trays& order) const {
    std::vector<Colors> places = PlacesOf(order);
    // Serving the cups drains `places`, so this test must run before the one for leftovers, which
    // fails an order with unfilled places.
    return std::ranges::all_of(m_Board.coffeeCup, [&](ElementColor cup) { return Serve(order, places, cup); }) &&
           std::ranges::all_of(places, &Colors::empty);
  }

  /// Gives the cup to the first tray of the order that has its colour, if that tray has a slot by now.
  bool Serve(const Trays& order, std::vector<Colors>& places, ElementColor cup) const {
    int slots = 0;
    for (size_t index = 0; index < order.size(); ++index) {
      const int tray = order[index];
      const std::optional<int> partner = TrayAt(tray).partner;
      if (places[tray].empty()) {
        // A full tray gives its slot back, except that a roped one keeps it while its partner
        // still has open places.
        if (TrayAt(tray).isRoped && !places[*partner].empty()) ++slots;
        continue;
      }
      const bool bringsPartner = index + 1 < order.size() && order[index + 1] == partner;
      // A partner next in the order arrives with this tray and needs a slot too. With three of
      // four slots held, a pair comes to 4 + 1 = 5, so the cup cannot be served.
      if (++slots + (bringsPartner ? 1 : 0) > geometry::kStartSlots) return false;
      if (TakeOne(places[tray], cup)) return true;
    }
    return false;
  }

  const SearchBoard& m_Board;
  const std::atomic<bool>& m_Stop;
};

}  // namespace

bool SearchBoard::IsFeasible() const {
  Colors places;
  for (const Tray& tray : trays) places.insert(places.end(), tray.colors.begin(), tray.colors.end());
  // Compares colours only, without any search; surplus places pass here, although Check refuses
  // them.
  return std::ranges::all_of(coffeeCup, [&places](ElementColor cup) { return TakeOne(places, cup); });
}

std::optional<Trays> FindSolution(const SearchBoard& board, const std::atomic<bool>& stop) {
  Branch start;
  for (const SearchBoard::Tray& tray : board.trays) {
    start.remaining.push_back(static_cast<int>(start.remaining.size()));
    start.iceBreak.push_back(tray.iceBreak);
  }
  return Search(board, stop).BackTracking(start);
}

}  // namespace velmora
