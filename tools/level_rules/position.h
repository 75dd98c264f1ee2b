#pragma once

#include "level_rules/puzzle.h"

namespace velmora::rules {

/// A puzzle in the course of play, at rest between two taps. Cheap to copy; the puzzle must outlive it.
class Position {
 public:
  explicit Position(const Puzzle& puzzle);

  bool IsWon() const { return m_NextCup == static_cast<int>(m_Puzzle->cups.size()); }
  int CupsServed() const { return m_NextCup; }
  /// The trays that a tap would send to the bar. A glued pair is named by its first tray.
  TraySet Moves() const;
  /// Sends one of `Moves()` to the bar and plays on until everything rests again.
  void Tap(int tray);

  /// For each colour, how many cups come before the first one that the bar has no place for, looking no further than
  /// `sight` cups; `sight` for a colour that is not needed by then.
  std::array<int, kColorCount> Waits(int sight) const;
  uint64_t Hash() const;

 private:
  struct Slotted {
    int8_t tray = 0;
    ColorCounts free;
  };

  const Tray& TrayAt(int index) const { return m_Puzzle->trays[index]; }
  bool IsUncovered(int tray) const { return (TrayAt(tray).coveredBy & m_OnBoard) == 0; }
  bool IsReady(int tray) const;
  void MeltIce();
  void Place(int tray);
  void ServeCups();
  void SendOffFullTrays();
  void SpendKeys();

  const Puzzle* m_Puzzle;
  TraySet m_OnBoard = 0;
  TraySet m_Iced = 0;
  TraySet m_Locked = 0;
  /// A spawner pushes nothing out before the first tap.
  TraySet m_HeldBack = 0;
  int m_NextCup = 0;
  int m_BarSize = 0;
  std::array<Slotted, kMaxSlots> m_Bar{};
  std::array<int8_t, kMaxTrays> m_Ice{};
  std::array<int8_t, kMaxTrays> m_Locks{};
  std::array<int, kKeyLockTypeCount> m_Keys{};
};

}  // namespace velmora::rules
