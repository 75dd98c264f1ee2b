/*
 * Turns a painting of a draft into its queue of cups, as a puzzle to play through or as a level
 * record. Both start from PlaceColors, which lists each tray's colours in draft order. With layer
 * groups the cups are shuffled group by group. Without them they follow a plausible order of
 * clearing the board, which depends on the painting's first seed and not on the one passed in.
 */
#include "generate_levels/painting.h"

#include "puzzle/cup/cup_order.h"

namespace velmora::generator {
namespace {

/// An order in which the trays could leave the board: roughly from the top down, and partners together.
std::vector<int> PeelingOrder(const rules::Puzzle& puzzle, Dice& dice) {
  constexpr float kLayersMixed = 2.5f;
  std::vector<float> urge;
  rules::TraySet left = 0;
  for (const rules::Tray& tray : puzzle.trays) {
    left |= rules::Bit(static_cast<int>(urge.size()));
    const bool isHeldUp = tray.ice > 0 || tray.locks > 0;
    // Held-up trays get no random bonus, so they tend to leave later: at height 3 an iced tray
    // stays at 3, while a free one gets up to 5.5.
    urge.push_back(tray.height + (isHeldUp ? 0 : dice.Share() * kLayersMixed));
  }
  std::vector<int> order;
  while (left != 0) {
    int next = -1;
    rules::ForEach(left, [&](int index) {
      const rules::Tray& tray = puzzle.trays[index];
      // Partners leave in one step, so what covers either of them must be gone first.
      const rules::TraySet cover = tray.coveredBy | (tray.partner >= 0 ? puzzle.trays[tray.partner].coveredBy : 0);
      if ((cover & left) == 0 && (next < 0 || urge[index] > urge[next])) next = index;
    });
    for (const int tray : {next, puzzle.trays[next].partner}) {
      if (tray < 0) continue;
      order.push_back(tray);
      left &= ~rules::Bit(tray);
    }
  }
  return order;
}

}  // namespace

std::vector<Easel::Colors> Easel::PlaceColors(const Painting& painting) const {
  std::vector<Colors> all;
  for (const DraftTray& tray : m_Draft.trays) {
    const auto [first, second] = painting.colors[all.size()];
    Colors& places = all.emplace_back(tray.piece.places, IsExpress(tray.data.packType) ? ElementColor::ED : first);
    // The split point is rounded down to a multiple of two: 6 places give 2 cups of the first
    // colour and 4 of the second, 8 give 4 and 4.
    if (IsTwoColored(tray.data.packType)) std::fill(places.begin() + tray.piece.places / 4 * 2, places.end(), second);
  }
  return all;
}

Easel::Colors Easel::ShuffledCups(const Painting& painting, int seed) const {
  const std::vector<Colors> places = PlaceColors(painting);
  Colors order;
  for (const GroupLayerData& group : painting.groups) {
    Colors cups;
    int firstLayerCups = 0;
    for (size_t index = 0; index < places.size(); ++index) {
      const int layer = m_Draft.trays[index].layerId;
      if (layer >= group.idLayers.front() && layer <= group.idLayers.back()) {
        std::ranges::copy(places[index], std::back_inserter(cups));
      }
      // Trays are listed by layer, so this ends up marking where the first layer's cups stop in
      // the list.
      if (layer == group.idLayers.front()) firstLayerCups = static_cast<int>(cups.size());
    }
    std::ranges::copy(group.idLayers.size() < 2 ? CollectionExtension::RandomList(cups, seed)
                                                : BlendLayers(cups, firstLayerCups, group.ratioBlend, seed),
                      std::back_inserter(order));
  }
  return order;
}

/// The cups of a few trays at a time, in short runs of one colour.
Easel::Colors Easel::FixedCups(const Painting& painting) const {
  // Seeded from the painting, so that ToPuzzle and ToRecord arrive at the same order.
  Dice dice(painting.seeds.front());
  const std::vector<Colors> places = PlaceColors(painting);
  std::vector<Colors> open;
  Colors order;
  const auto pourUntil = [&](int trays) {
    while (std::ssize(open) > trays) {
      Colors& tray = dice.Pick(open);
      // From four cups just two are taken, since three would leave a single cup behind; five leave
      // two or three.
      const int run = tray.size() <= 3 ? static_cast<int>(tray.size()) : dice.Roll(2, tray.size() == 4 ? 2 : 3);
      order.insert(order.end(), tray.end() - run, tray.end());
      tray.resize(tray.size() - run);
      std::erase(open, Colors());
    }
  };
  for (const int tray : PeelingOrder(m_Blank, dice)) {
    open.push_back(places[tray]);
    // With a window of 3, the third tray to open is mixed with the other two until one of them is
    // empty.
    pourUntil(painting.window - 1);
  }
  pourUntil(0);
  return order;
}

rules::Puzzle Easel::ToPuzzle(const Painting& painting, int seed) const {
  rules::Puzzle puzzle = m_Blank;
  for (int index = 0; const Colors& places : PlaceColors(painting)) {
    for (const ElementColor color : places) ++puzzle.trays[index].places[color];
    ++index;
  }
  puzzle.cups = painting.groups.empty() ? FixedCups(painting) : ShuffledCups(painting, seed);
  return puzzle;
}

DataLevel Easel::ToRecord(const Painting& painting) const {
  DataLevel level = m_Draft.ToRecord(PlaceColors(painting));
  level.groupLayers = painting.groups;
  if (painting.groups.empty()) {
    level.noRand = true;
    level.whiteList = {{.sequence = {{.frequency = 1, .colors = FixedCups(painting)}}}};
  }
  return level;
}

}  // namespace velmora::generator
