/*
 * Gathers, replaces and randomises the colours of a level. The trays are the source: PlaceColors
 * lists their colours place by place, and SetColor arranges the cups from that list and the
 * current seed. ChangeLevelColors, ReplaceColor and GenerateRandomColors choose what replaces
 * what, and MapColors carries it through trays, cups and seeds together, so that the three still
 * match.
 */
#include "core/collection_extension.h"
#include "levels/level.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

using Colors = std::vector<ElementColor>;

/// As many of the eight as are asked for.
Colors RandomCupColors(size_t count) {
  Colors colors = CollectionExtension::RandomList(kCupColors);
  // Without the minimum, a larger count would make resize append default colours.
  colors.resize(std::min(count, colors.size()));
  return colors;
}

Colors WithoutExpress(Colors colors) {
  std::erase(colors, ElementColor::ED);
  return colors;
}

}  // namespace

Colors Level::PlaceColors() const {
  Colors colors;
  for (const Handle<PackCoffee>& tray : AllTrays()) std::ranges::copy(tray->elementColors, std::back_inserter(colors));
  return colors;
}

Colors Level::DistinctColors() const { return CollectionExtension::Distinct(PlaceColors()); }

// The lists are paired by index, so `to` must be at least as long as `from`, or `at` throws. A
// colour missing from `from` stays as it is. Each lookup uses the old colour, so two colours can
// trade places in one call.
void Level::MapColors(const Colors& from, const Colors& to) {
  const auto map = [&](ElementColor& color) {
    const auto found = std::ranges::find(from, color);
    if (found != from.end()) color = to.at(found - from.begin());
  };
  for (const Handle<PackCoffee>& tray : AllTrays()) {
    std::ranges::for_each(tray->elementColors, map);
    const Colors colors = CollectionExtension::Distinct(tray->elementColors);
    if (tray->IsMultiColorInPack()) {
      tray->SetColorFromEditor(colors);
    } else {
      tray->SetColorFromEditor(colors.empty() ? ElementColor::Green : colors.front());
    }
  }
  std::ranges::for_each(m_CoffeeCupColors, map);
  // The seeds name colours too, and would otherwise arrange a different level.
  for (Seed& seed : m_WhiteList) {
    for (Preset& preset : seed.preset) map(preset.color);
    for (SequenceColor& sequence : seed.sequence) std::ranges::for_each(sequence.colors, map);
  }
}

void Level::ChangeLevelColors() {
  const Colors colors = DistinctColors();
  // An empty list takes over the level's own colours, and one of equal length recolours the level.
  // Any other length changes nothing: three colours do not fit a level that has four.
  if (levelColors.empty()) {
    levelColors = colors;
  } else if (levelColors.size() == colors.size()) {
    MapColors(colors, levelColors);
  }
}

void Level::ReplaceColor(ElementColor replacementColor) {
  const Colors colors = WithoutExpress(DistinctColors());
  // Only the first ordinary colour gives way. A replacement already in the level is refused, since
  // two colours would merge into one.
  if (!colors.empty() && std::ranges::count(colors, replacementColor) == 0) MapColors({colors[0]}, {replacementColor});
}

Colors Level::GetRandomColors() const { return RandomCupColors(levelColors.size()); }

void Level::GetRandomSeed() {
  if (m_WhiteList.empty()) return;
  // The seed comes first, because SetColor reads m_Seed.
  m_Seed = PickSeed(m_WhiteList);
  SetColor();
}

void Level::SetColor() { m_CoffeeCupColors = ArrangeColors(PlaceColors(), m_Seed); }

void Level::GenerateRandomColors() {
  // Express is left out of the mapping, so express places keep their colour.
  const Colors colors = WithoutExpress(DistinctColors());
  levelColors = RandomCupColors(colors.size());
  MapColors(colors, levelColors);
}

void Level::RefreshColor() {
  for (const Handle<PackCoffee>& tray : AllTrays()) tray->SetColorFromEditor();
}

}  // namespace velmora
