#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "level_rules/footprint.h"
#include "levels/level_data.h"
#include "puzzle/geometry.h"

/// The puzzle's rules without a scene or a clock: what the generator measures and what the bot plans with.
namespace velmora::rules {

inline constexpr int kMaxTrays = 64;
inline constexpr int kMaxSlots = 8;
inline constexpr int kColorCount = static_cast<int>(kElementColorNames.size());

/// A set of trays, one bit for each index.
using TraySet = uint64_t;

constexpr TraySet Bit(int tray) { return TraySet{1} << tray; }

template <class Visit>
void ForEach(TraySet trays, Visit visit) {
  for (; trays != 0; trays &= trays - 1) visit(std::countr_zero(trays));
}

/// A number of places or cups for each colour.
struct ColorCounts {
  std::array<int8_t, kColorCount> counts{};

  int8_t& operator[](ElementColor color) { return counts[static_cast<size_t>(color)]; }
  int operator[](ElementColor color) const { return counts[static_cast<size_t>(color)]; }
  bool IsEmpty() const { return counts == decltype(counts){}; }
};

enum class Bond : uint8_t { None, Rope, Glue };

/// What the rules need to know of a tray. A mystery box is missing here because it opens before it could matter.
struct Tray {
  ColorCounts places;
  /// What a tray below meets when it looks up; for a glued tray `shade` is the whole pair.
  Footprint footprint;
  Footprint shade;
  float height = 0;
  Bond bond = Bond::None;
  int partner = -1;
  int ice = 0;
  int locks = 0;
  bool hasKey = false;
  KeyLockType keyLockType = KeyLockType::Gold;
  /// Still inside a spawner; its footprint is the exit. Of a spawner's trays the last comes out first.
  bool waiting = false;
  /// The trays that must leave before this one is free. `Puzzle::FindCovers` works it out.
  TraySet coveredBy = 0;
};

/// A level as it stands at one moment.
struct Puzzle {
  std::vector<Tray> trays;
  /// The cups still to come, front first.
  std::vector<ElementColor> cups;
  int slots = geometry::kStartSlots;
  /// The trays that already stand in slots, oldest first.
  std::vector<int> bar;
  std::array<int, kKeyLockTypeCount> storedKeys{};

  /// Fills every tray's `coveredBy`. Throws when there are more trays or slots than the model holds.
  void FindCovers();
  void Join(int first, int second, Bond bond);
};

}  // namespace velmora::rules
