#include "levels/seed.h"

#include "core/collection_extension.h"
#include "core/prelude.h"
#include "core/subtractive_random.h"

namespace velmora {
namespace {

using Colors = std::vector<ElementColor>;

/// Fixed, so that the pick is the same on every play: the last seed of up to twenty.
constexpr int kWhiteListPickSeed = 10;

/// Designers' frequencies may be 0 or negative.
int Remainder(int value, int divisor) { return divisor == 0 ? value : value % divisor; }

/// Stops at the first colour that is missing; those before it stay taken.
bool TakeAll(Colors& pool, const Colors& colors) {
  for (const ElementColor color : colors) {
    const auto found = std::ranges::find(pool, color);
    if (found == pool.end()) return false;
    pool.erase(found);
  }
  return true;
}

/// Deals a pool of colours in periods that each begin with the leading sequence.
class SequenceDealer {
 public:
  SequenceDealer(Colors pool, std::span<const SequenceColor> sequences)
      : m_Leading(sequences.front()), m_Later(sequences.subspan(1)), m_Pool(std::move(pool)) {}

  Colors Deal() {
    while (!m_Pool.empty()) {
      const size_t left = m_Pool.size();
      DealPeriod();
      // Sequences without colours are always placed, and would fill periods for ever.
      if (m_Pool.size() == left) AppendOne();
    }
    return m_Order;
  }

 private:
  void DealPeriod() {
    m_CheckPool = m_Pool;
    m_PeriodStep = 0;
    if (!Place(m_Leading)) {
      PlaceLater();
      AppendOne();
    }
    for (Step(); m_PeriodStep < m_Leading.frequency && !m_Pool.empty(); Step()) {
      if (!PlaceLater()) AppendOne();
    }
  }

  void Step() {
    ++m_PeriodStep;
    ++m_RunningStep;
  }

  bool Place(const SequenceColor& sequence) {
    Colors rest = m_Pool;
    if (!TakeAll(m_CheckPool, sequence.colors) || !TakeAll(rest, sequence.colors)) return false;
    m_Pool = std::move(rest);
    m_Order.insert(m_Order.end(), sequence.colors.begin(), sequence.colors.end());
    return true;
  }

  /// When any later sequence is due, the first that fits is placed, due or not.
  bool PlaceLater() {
    const auto isDue = [this](const SequenceColor& later) { return Remainder(m_RunningStep, later.frequency) == 0; };
    return m_PeriodStep == Remainder(m_RunningStep, m_Leading.frequency) && std::ranges::any_of(m_Later, isDue) &&
           std::ranges::any_of(m_Later, [this](const SequenceColor& later) { return Place(later); });
  }

  void AppendOne() {
    if (m_Pool.empty()) return;
    m_Order.push_back(m_Pool.front());
    m_Pool.erase(m_Pool.begin());
  }

  const SequenceColor& m_Leading;
  std::span<const SequenceColor> m_Later;
  Colors m_Pool, m_CheckPool, m_Order;
  int m_PeriodStep = 0;
  int m_RunningStep = 0;
};

bool IsPinned(const Seed& seed, int position, ElementColor color) {
  const auto pins = [&](const Preset& preset) { return preset.id == position && preset.color == color; };
  const auto lists = [&](const Cluster& cluster) { return std::ranges::count(cluster.clusterId, position) > 0; };
  return std::ranges::any_of(seed.preset, pins) || std::ranges::any_of(seed.cluster, lists);
}

bool IsPosition(const Colors& order, int position) { return position >= 0 && position < std::ssize(order); }

/// Brings `gain` to a position from the last one that can spare it.
bool Swap(Colors& order, const Seed& seed, int position, ElementColor gain) {
  if (!IsPosition(order, position)) return false;
  for (int donor = static_cast<int>(order.size()) - 1; donor >= 0; --donor) {
    if (order[donor] != gain || IsPinned(seed, donor, gain)) continue;
    std::swap(order[position], order[donor]);
    return true;
  }
  return false;
}

}  // namespace

const Seed& PickSeed(const std::vector<Seed>& whiteList) {
  return whiteList.at(SubtractiveRandom(kWhiteListPickSeed).Next(static_cast<int>(whiteList.size())));
}

Colors ArrangeColors(const Colors& gathered, const Seed& seed) {
  if (gathered.empty()) return {};
  Colors order = seed.sequence.empty() ? CollectionExtension::RandomList(gathered)
                                       : SequenceDealer(gathered, seed.sequence).Deal();
  const Colors colors = CollectionExtension::Distinct(order);
  for (const Cluster& cluster : seed.cluster) {
    const ElementColor gain = Random::Pick(colors);
    for (const int position : cluster.clusterId) {
      if (!Swap(order, seed, position, gain)) Log::Warning("Cluster Failed");
    }
  }
  for (const auto& [position, color] : seed.preset) {
    const bool holds = IsPosition(order, position) && order[position] == color;
    if (!holds && !Swap(order, seed, position, color)) Log::Warning("Preset Failed");
  }
  return order;
}

}  // namespace velmora
