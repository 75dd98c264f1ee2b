#pragma once

#include "generate_levels/draft.h"

namespace velmora::generator {

/// What makes a draft easy or hard: its colours, and the way its cups are dealt.
struct Painting {
  /// For each tray; only a two-colour tray uses the second.
  std::vector<std::array<ElementColor, 2>> colors;
  /// Empty for a fixed order.
  std::vector<GroupLayerData> groups;
  /// The game's shuffles, or for a fixed order the one seed that it is made up from.
  std::vector<int> seeds;
  /// How many trays' cups a fixed order mixes at a time.
  int window = 3;
};

/// Works out what a painting of one draft amounts to.
class Easel {
 public:
  explicit Easel(Draft draft) : m_Draft(std::move(draft)), m_Blank(m_Draft.ToPuzzle()) {}

  const Draft& GetDraft() const { return m_Draft; }
  /// The level as the game deals it with that seed.
  rules::Puzzle ToPuzzle(const Painting& painting, int seed) const;
  DataLevel ToRecord(const Painting& painting) const;

 private:
  using Colors = std::vector<ElementColor>;

  std::vector<Colors> PlaceColors(const Painting& painting) const;
  Colors ShuffledCups(const Painting& painting, int seed) const;
  Colors FixedCups(const Painting& painting) const;

  Draft m_Draft;
  rules::Puzzle m_Blank;
};

}  // namespace velmora::generator
