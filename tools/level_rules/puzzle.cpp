/*
 * Works out from heights and footprints which trays block which, as bit sets that play later tests
 * against the trays still on the board.
 */
#include "level_rules/puzzle.h"

#include <cmath>
#include <stdexcept>

namespace velmora::rules {
namespace {

/// Trays whose heights differ by less lie on one layer.
constexpr float kSameHeight = 0.2f;

bool IsInTheWay(const std::vector<Tray>& trays, int other, int index) {
  const Tray& tray = trays[index];
  const float rise = trays[other].height - tray.height;
  // At equal height, a tray on the board blocks the exit for a waiting one. Between two waiting
  // trays just the higher index blocks, so of 4, 5 and 6 at one exit, 6 leaves first and no two
  // block each other.
  const bool holdsTheExit = tray.waiting && std::abs(rise) < kSameHeight && (!trays[other].waiting || other > index);
  if (rise < kSameHeight && !holdsTheExit) return false;
  return Penetration(tray.footprint.Scaled(geometry::kCoverShare), trays[other].shade) > 0;
}

}  // namespace

void Puzzle::FindCovers() {
  if (trays.size() > kMaxTrays || slots > kMaxSlots) {
    throw std::length_error(Format("the solver handles up to {} trays and {} slots", kMaxTrays, kMaxSlots));
  }
  const int count = static_cast<int>(trays.size());
  for (int index = 0; index < count; ++index) {
    trays[index].coveredBy = 0;
    for (int other = 0; other < count; ++other) {
      if (other != index && IsInTheWay(trays, other, index)) trays[index].coveredBy |= Bit(other);
    }
  }
  // Runs after the loop above because it needs the partner's finished covers; both trays of a pair
  // end up with the same union.
  for (Tray& tray : trays) {
    if (tray.bond == Bond::Glue) tray.coveredBy |= trays[tray.partner].coveredBy;
  }
}

void Puzzle::Join(int first, int second, Bond bond) {
  trays[first].bond = trays[second].bond = bond;
  trays[first].partner = second;
  trays[second].partner = first;
}

}  // namespace velmora::rules
