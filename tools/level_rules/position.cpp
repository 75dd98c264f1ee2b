/*
 * Plays a puzzle forward tap by tap on bit sets and small counters. A tap moves a tray, or a
 * bonded pair, to the bar, melts ice, spends keys and serves cups until the next cup finds no
 * place or none is left. Serving sends off full trays, whose keys may open locks before the next
 * cup is served. Covers follow from each tray's fixed `coveredBy` and the trays still on the
 * board, so clearing a tray's bit is what uncovers others.
 */
#include "level_rules/position.h"

#include <algorithm>
#include <span>

namespace velmora::rules {

Position::Position(const Puzzle& puzzle) : m_Puzzle(&puzzle), m_Keys(puzzle.storedKeys) {
  for (int index = 0; index < std::ssize(puzzle.trays); ++index) {
    const Tray& tray = TrayAt(index);
    m_OnBoard |= Bit(index);
    m_Ice[index] = static_cast<int8_t>(tray.ice);
    m_Locks[index] = static_cast<int8_t>(tray.locks);
    if (tray.ice > 0) m_Iced |= Bit(index);
    if (tray.locks > 0) m_Locked |= Bit(index);
    if (tray.waiting) m_HeldBack |= Bit(index);
  }
  // Must follow the loop above, which puts every tray on the board; Place then takes the bar's
  // trays off again.
  for (const int tray : puzzle.bar) Place(tray);
}

bool Position::IsReady(int tray) const {
  return IsUncovered(tray) && ((m_Iced | m_Locked | m_HeldBack) & Bit(tray)) == 0;
}

TraySet Position::Moves() const {
  const int freeSlots = m_Puzzle->slots - m_BarSize;
  if (freeSlots == 0) return 0;
  TraySet moves = 0;
  ForEach(m_OnBoard, [&](int index) {
    if (!IsReady(index)) return;
    const Tray& tray = TrayAt(index);
    if (tray.bond != Bond::None && (freeSlots < 2 || !IsReady(tray.partner))) return;
    // A glued pair 3 and 7 is offered as 3 alone. Either end of a rope may be tapped, because the
    // tapped tray enters the bar first and so is served first.
    if (tray.bond != Bond::Glue || index < tray.partner) moves |= Bit(index);
  });
  return moves;
}

void Position::Tap(int index) {
  const Tray& tray = TrayAt(index);
  // Ice counts before the covers are tested again, so the move that uncovers it does not count...
  MeltIce();
  Place(index);
  if (tray.bond != Bond::None) Place(tray.partner);
  // ...but a rope's second tray is a move of its own.
  if (tray.bond == Bond::Rope) MeltIce();
  m_HeldBack = 0;
  // Needs the trays to have left the board already, since they may have uncovered a lock that a
  // stored key fits.
  SpendKeys();
  ServeCups();
}

void Position::MeltIce() {
  // ForEach walks its own copy of the set, so clearing bits of m_Iced on the way is harmless.
  ForEach(m_Iced, [&](int tray) {
    if (IsUncovered(tray) && --m_Ice[tray] == 0) m_Iced &= ~Bit(tray);
  });
}

void Position::Place(int tray) {
  m_OnBoard &= ~Bit(tray);
  m_Bar[m_BarSize++] = {static_cast<int8_t>(tray), TrayAt(tray).places};
}

void Position::ServeCups() {
  while (!IsWon()) {
    const ElementColor cup = m_Puzzle->cups[m_NextCup];
    const std::span bar(m_Bar.data(), m_BarSize);
    // The oldest tray with a free place of the colour takes the cup. A cup that fits nowhere holds
    // up all those behind it.
    const auto target = std::ranges::find_if(bar, [cup](const Slotted& slotted) { return slotted.free[cup] > 0; });
    if (target == bar.end()) return;
    ++m_NextCup;
    if (--target->free[cup] == 0 && target->free.IsEmpty()) SendOffFullTrays();
  }
}

void Position::SendOffFullTrays() {
  TraySet full = 0;
  for (int slot = 0; slot < m_BarSize; ++slot) {
    if (m_Bar[slot].free.IsEmpty()) full |= Bit(m_Bar[slot].tray);
  }
  int kept = 0;
  for (int slot = 0; slot < m_BarSize; ++slot) {
    const Tray& tray = TrayAt(m_Bar[slot].tray);
    // Roped trays leave together: if 2 and 5 are roped and only 2 is full, `full` lacks bit 5 and
    // 2 keeps its slot. Glued trays leave one by one.
    const TraySet together = Bit(m_Bar[slot].tray) | (tray.bond == Bond::Rope ? Bit(tray.partner) : 0);
    if ((full & together) != together) {
      m_Bar[kept++] = m_Bar[slot];
    } else if (tray.hasKey) {
      ++m_Keys[static_cast<size_t>(tray.keyLockType)];
    }
  }
  m_BarSize = kept;
  SpendKeys();
}

void Position::SpendKeys() {
  while (true) {
    int nearest = -1;
    // Keys go out one at a time to the uncovered, ice-free tray with the fewest locks left, the
    // lowest index on a tie. With locks of 1 and 3 and two keys of their type, the first opens one
    // tray and the second brings the other to 2.
    ForEach(m_Locked & ~m_Iced, [&](int tray) {
      const bool takesAKey = IsUncovered(tray) && m_Keys[static_cast<size_t>(TrayAt(tray).keyLockType)] > 0;
      if (takesAKey && (nearest < 0 || m_Locks[tray] < m_Locks[nearest])) nearest = tray;
    });
    if (nearest < 0) return;
    --m_Keys[static_cast<size_t>(TrayAt(nearest).keyLockType)];
    if (--m_Locks[nearest] == 0) m_Locked &= ~Bit(nearest);
  }
}

std::array<int, kColorCount> Position::Waits(int sight) const {
  std::array<int, kColorCount> room{};
  for (int slot = 0; slot < m_BarSize; ++slot) {
    for (int color = 0; color < kColorCount; ++color) room[color] += m_Bar[slot].free.counts[color];
  }
  std::array<int, kColorCount> waits{};
  waits.fill(sight);
  const int visible = std::min(sight, static_cast<int>(m_Puzzle->cups.size()) - m_NextCup);
  for (int ahead = 0; ahead < visible; ++ahead) {
    const auto color = static_cast<size_t>(m_Puzzle->cups[m_NextCup + ahead]);
    // Hits zero once for each colour. With room for 1 and cups of the colour at 0, 2 and 5, the
    // first uses the room, the second sets the wait to 2, and the third finds -1 and changes
    // nothing.
    if (room[color]-- == 0) waits[color] = ahead;
  }
  return waits;
}

// Cups served and keys left need no mixing in: within one puzzle they follow from the trays gone,
// the free places in the bar and the locks that remain.
uint64_t Position::Hash() const {
  uint64_t hash = 0;
  const auto mix = [&hash](uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 29;
  };
  mix(m_OnBoard);
  for (int slot = 0; slot < m_BarSize; ++slot) {
    // With an empty board the hash is still 0 here, and mixing in a 0 would leave it so; the added
    // 1 makes tray 0 count.
    mix(m_Bar[slot].tray + 1);
    for (const int8_t free : m_Bar[slot].free.counts) mix(free + 1);
  }
  ForEach(m_Iced | m_Locked, [&](int tray) { mix(tray << 16 | m_Ice[tray] << 8 | m_Locks[tray]); });
  return hash;
}

}  // namespace velmora::rules
