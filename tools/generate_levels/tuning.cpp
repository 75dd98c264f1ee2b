/*
 * Searches by random trial for colours, cup dealing and seeds that give a level its intended win
 * rate. Tune builds a first painting and Improve alters it, scoring each try with Cost, which adds
 * the faults counted by Flaws to how far simulated play misses the aim. A try replaces the current
 * painting unless it scores worse, and the painting has to reach cost zero in three stages of
 * growing sample size to be returned. WinRate and FindHarderSeeds only measure a painting and
 * leave it as it is.
 */
#include "generate_levels/tuning.h"

#include "core/collection_extension.h"

#include "level_rules/players.h"

namespace velmora::generator {
namespace {

using Colors = std::vector<ElementColor>;

constexpr int kEasySeeds = 3;
constexpr int kHarderSeeds = 2;
constexpr int kHighestSeed = 999;
constexpr float kEasyVariantRate = 0.8f;

/// The search takes small samples while it is far off, and larger ones to finish.
struct Stage {
  int plays;
  int steps;
};
constexpr std::array kStages = {Stage{32, 1500}, Stage{250, 250}, Stage{800, 60}};
constexpr int kFinalPlays = 2000;
constexpr float kTolerance = 0.04f;

/// The most cups from an express delivery's first to its last. With the 25 before it, that is half a minute's play.
constexpr int kLongestDelivery = 24;

rules::Outcome Measure(const rules::Puzzle& puzzle, int plays) {
  const auto first = std::ranges::find(puzzle.cups, ElementColor::ED);
  // The base of the reverse search is one past the last delivery cup, so a first at 10 and a last
  // at 33 span 24 and pass. Without such cups the difference is not positive, and the puzzle is
  // played.
  const auto end = std::find(puzzle.cups.rbegin(), puzzle.cups.rend(), ElementColor::ED).base();
  return end - first > kLongestDelivery ? rules::Outcome{} : rules::PlayNaively(puzzle, plays);
}

/// Hill climbing: a small change is kept unless it takes the level further from its aim.
class Tuner {
 public:
  struct Aim {
    float winRate;
    /// Layers that must share a group with the one above, so that taking trays from the top down is not enough.
    int blends;
    bool keepsSeeds;
  };

  Tuner(const Easel& easel, Colors palette, Aim aim, Dice& dice)
      : m_Easel(easel), m_Trays(easel.GetDraft().trays), m_Palette(std::move(palette)), m_Aim(aim), m_Dice(dice) {}

  Painting FirstPainting(bool isFixed) {
    Painting painting;
    for (int layer = 0; !isFixed && layer <= m_Trays.back().layerId; ++layer) painting.groups.push_back({{layer}, 1});
    for (int blend = 0; blend < m_Aim.blends && painting.groups.size() > 2; ++blend) {
      // The last group is left out, as it has no neighbour below. With 6, 4, 3 and 5 trays in the
      // layers, the pairs hold 10, 7 and 8, so the middle two join.
      const auto smallest =
          std::ranges::min_element(painting.groups.begin(), painting.groups.end() - 1, {},
                                   [&](const GroupLayerData& group) { return TraysIn(group) + TraysIn((&group)[1]); });
      Merge(painting, smallest - painting.groups.begin());
    }
    while (std::ssize(painting.seeds) < (isFixed ? 1 : kEasySeeds)) painting.seeds.push_back(FreshSeed(painting));

    // Each group gets the next three colours of the palette, and takes them in turn.
    for (int turn = 0; const DraftTray& tray : m_Trays) {
      const auto color = [&](int step) {
        // Neighbouring groups share a colour: groups 0, 1 and 2 use indices 0 to 2, 2 to 4 and 4
        // to 6, which a palette of five wraps to 4, 0 and 1.
        return m_Palette[(isFixed ? step : 2 * GroupOf(painting, tray) + step % 3) % m_Palette.size()];
      };
      painting.colors.push_back({color(turn), color(turn + 1)});
      ++turn;
    }
    if (isFixed) painting.colors = m_Dice.Shuffled(painting.colors);
    return painting;
  }

  std::optional<Painting> Improve(Painting painting) {
    for (const auto [plays, steps] : kStages) {
      float cost = Cost(painting, plays, std::numeric_limits<float>::max());
      for (int step = 0; step < steps && cost > 0; ++step) {
        Painting changed = painting;
        do Change(changed);
        while (m_Dice.Chance(0.3f));
        const float changedCost = Cost(changed, plays, cost);
        // Equal costs are accepted too, so the search can drift across a plateau instead of
        // stalling.
        if (changedCost <= cost) std::tie(painting, cost) = std::pair(changed, changedCost);
      }
      if (cost > 0) return std::nullopt;
    }
    return painting;
  }

 private:
  static bool Holds(const GroupLayerData& group, const DraftTray& tray) {
    return tray.layerId >= group.idLayers.front() && tray.layerId <= group.idLayers.back();
  }

  static int GroupOf(const Painting& painting, const DraftTray& tray) {
    // Counts the groups that end above the tray's layer: with {0}, {1, 2} and {3}, a tray in layer
    // 2 has one before it and belongs to group 1.
    return static_cast<int>(std::ranges::count_if(
        painting.groups, [&](const GroupLayerData& group) { return group.idLayers.back() < tray.layerId; }));
  }

  int TraysIn(const GroupLayerData& group) const {
    return static_cast<int>(std::ranges::count_if(m_Trays, [&](const DraftTray& tray) { return Holds(group, tray); }));
  }

  int FreshSeed(const Painting& painting) {
    while (true) {
      const int seed = m_Dice.Roll(1, kHighestSeed);
      if (std::ranges::count(painting.seeds, seed) == 0) return seed;
    }
  }

  /// 0 for a painting that meets the aim. It stops counting beyond `limit`.
  float Cost(const Painting& painting, int plays, float limit) const {
    constexpr float kFlawCost = 0.25f;
    float cost = kFlawCost * static_cast<float>(Flaws(painting));
    for (const int seed : painting.seeds) {
      // Later terms can only add, so a partial sum above the limit is already enough to reject the
      // try.
      if (cost > limit) break;
      const auto [winRate, progress] = Measure(m_Easel.ToPuzzle(painting, seed), plays);
      // Each seed has to be within the tolerance on its own: an aim of 0.8 and a rate of 0.7 add
      // 0.06.
      cost += std::max(std::abs(winRate - m_Aim.winRate) - kTolerance, 0.f);
      // Among paintings that are never won, the one that gets further is the better.
      if (winRate == 0) cost += 1 - progress;
    }
    return cost;
  }

  /// What would make the level dull or its board drab.
  int Flaws(const Painting& painting) const {
    const int trayCount = static_cast<int>(m_Trays.size());
    const int colorCount = static_cast<int>(m_Palette.size());
    int flaws = 0;
    rules::ColorCounts total;
    std::vector<rules::ColorCounts> byLayer(m_Trays.back().layerId + 1);
    for (int index = 0; index < trayCount; ++index) {
      const auto [first, second] = painting.colors[index];
      const DraftTray& tray = m_Trays[index];
      if (IsExpress(tray.data.packType)) continue;
      ++total[first];
      ++byLayer[tray.layerId][first];
      if (IsTwoColored(tray.data.packType) && first == second) ++flaws;
    }
    // For 20 trays and 5 colours this allows 2 to 9 trays per colour, and each tray outside that
    // range is one flaw. A two-colour tray counts by its first colour alone.
    const int fewest = std::max(trayCount / colorCount / 2, 1);
    const int most = 2 * trayCount / colorCount + 1;
    for (const ElementColor color : m_Palette) flaws += std::max({fewest - total[color], total[color] - most, 0});
    for (const rules::ColorCounts& layer : byLayer) {
      // In a layer of 7 trays one colour may fill 4, and at least 3 colours must show.
      const int trays = std::accumulate(layer.counts.begin(), layer.counts.end(), 0);
      flaws += std::max(std::ranges::max(layer.counts) - std::max((trays + 1) / 2, 2), 0);
      const int shown = rules::kColorCount - static_cast<int>(std::ranges::count(layer.counts, 0));
      flaws += std::max(std::min((trays + 1) / 2, 3) - shown, 0);
    }
    if (!painting.groups.empty()) {
      const int layers = static_cast<int>(byLayer.size());
      // Layers less groups is the number of joins made. Two groups may always remain, the same
      // limit as in FirstPainting, so a hard level of three layers needs one join and not two.
      flaws += std::max(std::min(m_Aim.blends, layers - 2) - (layers - static_cast<int>(painting.groups.size())), 0);
    }
    return flaws;
  }

  void Change(Painting& painting) {
    const float choice = m_Dice.Share();
    // When the seeds must stay, this share of the changes goes to the dealing instead.
    if (choice < 0.1f && !m_Aim.keepsSeeds) {
      const int seed = FreshSeed(painting);
      m_Dice.Pick(painting.seeds) = seed;
    } else if (choice < 0.2f) {
      ChangeDealing(painting);
    } else if (choice < 0.3f && !painting.groups.empty()) {
      RecolorGroup(painting);
    } else {
      Recolor(painting);
    }
  }

  void Recolor(Painting& painting) {
    const int index = m_Dice.Roll(0, static_cast<int>(m_Trays.size()) - 1);
    ElementColor& color = painting.colors[index][IsTwoColored(m_Trays[index].data.packType) ? m_Dice.Roll(0, 1) : 0];
    // The trays are listed by layer, so one nearby is likely to have a colour that suits this part of the queue.
    const int nearby = std::clamp(index + m_Dice.Roll(-8, 8), 0, static_cast<int>(m_Trays.size()) - 1);
    if (m_Dice.Chance(0.35f)) {
      std::swap(color, painting.colors[nearby][0]);
    } else {
      color = m_Dice.Chance(0.6f) ? painting.colors[nearby][0] : m_Dice.Pick(m_Palette);
    }
  }

  void RecolorGroup(Painting& painting) {
    // Picking a tray and not a group makes large groups come up more often.
    const int index = m_Dice.Roll(0, static_cast<int>(m_Trays.size()) - 1);
    const GroupLayerData& group = painting.groups[GroupOf(painting, m_Trays[index])];
    const ElementColor from = painting.colors[index][0];
    const ElementColor to = m_Dice.Pick(m_Palette);
    for (size_t tray = 0; tray < m_Trays.size(); ++tray) {
      if (Holds(group, m_Trays[tray])) std::ranges::replace(painting.colors[tray], from, to);
    }
  }

  void ChangeDealing(Painting& painting) {
    if (painting.groups.empty()) {
      painting.window = m_Dice.Roll(2, geometry::kStartSlots);
      return;
    }
    const int index = m_Dice.Roll(0, static_cast<int>(painting.groups.size()) - 1);
    GroupLayerData& group = painting.groups[index];
    if (group.idLayers.size() == 1) {
      if (index + 1 < std::ssize(painting.groups)) Merge(painting, index);
    } else if (m_Dice.Chance(0.5f)) {
      group.ratioBlend = m_Dice.Roll(2, 5);
    } else {
      // Built before pop_back takes the layer away. A group {1, 2, 3} becomes {1, 2} and {3}, so
      // the layers stay consecutive, which Holds and GroupOf rely on.
      const GroupLayerData lowest{{group.idLayers.back()}, 1};
      group.idLayers.pop_back();
      painting.groups.insert(painting.groups.begin() + index + 1, lowest);
    }
  }

  static void Merge(Painting& painting, ptrdiff_t index) {
    const auto group = painting.groups.begin() + index;
    std::ranges::copy(group[1].idLayers, std::back_inserter(group->idLayers));
    group->ratioBlend = 2;
    painting.groups.erase(group + 1);
  }

  // Only borrowed: the easel and the dice must outlive the tuner.
  const Easel& m_Easel;
  const std::vector<DraftTray>& m_Trays;
  const Colors m_Palette;
  const Aim m_Aim;
  Dice& m_Dice;
};

}  // namespace

float WinRate(const Easel& easel, const Painting& painting, const std::vector<int>& seeds) {
  float sum = 0;
  for (const int seed : seeds) sum += Measure(easel.ToPuzzle(painting, seed), kFinalPlays).winRate;
  return sum / static_cast<float>(seeds.size());
}

std::optional<Painting> Tune(const Easel& easel, const Recipe& recipe, Dice& dice) {
  Colors palette = dice.Shuffled(Colors(kCupColors.begin(), kCupColors.end()));
  // Brown is the least cheerful, so it is the last to join.
  std::ranges::stable_partition(palette, [](ElementColor color) { return color != ElementColor::Liver; });
  // Brown is at the end by now, so it survives the cut only when every colour is asked for.
  palette.resize(recipe.colors);
  const int blends = recipe.IsHard() ? 2 : (recipe.winRate < 0.85f ? 1 : 0);
  // Shuffled again, since FirstPainting hands out colours by position and brown would otherwise
  // hold the last one.
  Tuner tuner(easel, dice.Shuffled(palette), {recipe.winRate, blends, false}, dice);
  return tuner.Improve(tuner.FirstPainting(recipe.fixed));
}

std::optional<Painting> TuneEasyVariant(const Easel& easel, const Painting& hard, Dice& dice) {
  Colors palette;
  for (const auto [first, second] : hard.colors) palette.push_back(first);
  // The search starts from the hard painting with its groups and seeds. No joins are demanded
  // here, so it is free to split groups.
  return Tuner(easel, CollectionExtension::Distinct(palette), {kEasyVariantRate, 0, true}, dice).Improve(hard);
}

std::vector<int> FindHarderSeeds(const Easel& easel, const Painting& painting) {
  constexpr int kSeedsTried = 120;
  constexpr int kPlays = 150;
  constexpr float kHarder = 0.6f;
  const float aim = kHarder * WinRate(easel, painting, painting.seeds);
  std::vector<std::pair<float, int>> misses;
  for (int seed = 1; seed <= kSeedsTried; ++seed) {
    const float rate = Measure(easel.ToPuzzle(painting, seed), kPlays).winRate;
    // That the naive player has won it shows that it can be won.
    if (rate > 0 && std::ranges::count(painting.seeds, seed) == 0) misses.emplace_back(std::abs(rate - aim), seed);
  }
  // Closest to the aim first; at equal distances the lower seed wins.
  std::ranges::sort(misses);
  std::vector<int> seeds;
  for (size_t index = 0; index < std::min<size_t>(kHarderSeeds, misses.size()); ++index)
    seeds.push_back(misses[index].second);
  return seeds;
}

}  // namespace velmora::generator
