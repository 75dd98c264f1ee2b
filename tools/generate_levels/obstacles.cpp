#include "generate_levels/draft.h"

namespace velmora::generator {
namespace {

constexpr float kShortestRope = 3.2f;
constexpr float kLongestRope = 7.5f;
constexpr int kExpressSeconds = 30;
/// The share of a tray that must show where its obstacle is new to the player.
constexpr float kPlainSight = 0.55f;

/// Hands out the trays that have no obstacle yet.
class Placer {
 public:
  Placer(Draft& draft, float leastVisibleShare, Dice& dice)
      : m_Trays(draft.trays), m_Dice(dice), m_Puzzle(draft.ToPuzzle()) {
    for (int index = 0; index < std::ssize(m_Trays); ++index) {
      const DraftTray& tray = m_Trays[index];
      if (tray.piece.kind == Piece::Kind::Tray && tray.visibleShare >= leastVisibleShare) m_Plain.push_back(index);
    }
  }

  bool AddMystery(int count) {
    // A box that lies free would open before the player has seen it.
    return Mark(count, [this](int tray) { return IsCovered(tray); }, [](DraftTray& tray) { tray.data.mysBox = true; });
  }

  bool AddDuo(int count) {
    return Mark(
        count, [](int) { return true; },
        [](DraftTray& tray) {
          tray.data.packType = static_cast<PackType>(static_cast<int>(PackType::halfHalf4) + 2 - tray.piece.places / 2);
        });
  }

  bool AddIce(int count) {
    const int thickness = m_Dice.Roll(2, 3);
    // Ice on the top layer would leave too little to begin with.
    return Mark(
        count, [this](int tray) { return m_Trays[tray].layerId > 0; },
        [thickness](DraftTray& tray) {
          tray.data.iceBlock = true;
          tray.data.iceCount = thickness + tray.piece.orbit % 2;
        });
  }

  bool AddLock(KeyLockType type) {
    const int keys = m_Dice.Roll(1, m_Trays.size() < 30 ? 2 : 3);
    int lockLayer = 0;
    const auto lock = [&](DraftTray& tray) {
      tray.data.isLocked = true;
      tray.data.lockCount = keys;
      tray.data.keyLockType = type;
      lockLayer = tray.layerId;
    };
    const auto key = [type](DraftTray& tray) {
      tray.data.isKey = true;
      tray.data.keyLockType = type;
    };
    // The keys lie just above their lock, so that it is shut for a while when it comes to light.
    const auto isJustAbove = [&](int tray) { return m_Trays[tray].layerId == lockLayer - 1; };
    return Mark(1, [this](int tray) { return m_Trays[tray].layerId > 0; }, lock) && Mark(keys, isJustAbove, key);
  }

  bool AddExpress() {
    // Its cups are shuffled among those of its layer, and must all come within the countdown.
    const auto isQuickToFill = [this](int index) {
      const DraftTray& tray = m_Trays[index];
      const auto neighbours = std::ranges::count(m_Trays, tray.layerId, &DraftTray::layerId);
      return tray.layerId > 0 && neighbours >= 2 && neighbours <= 7;
    };
    return Mark(1, isQuickToFill, [](DraftTray& tray) {
      tray.data.packType = static_cast<PackType>(static_cast<int>(PackType::ed4) + tray.piece.places / 2 - 2);
      tray.data.isED = true;
      tray.data.countDownTime = kExpressSeconds;
    });
  }

  /// Between neighbours on one layer, where neither can bury the other; mirror images where there are any.
  bool AddRope() {
    for (const bool isTwinWanted : {true, false}) {
      for (const int first : InOrderOfChoice()) {
        for (const int second : m_Plain) {
          const Piece& a = m_Trays[first].piece;
          const Piece& b = m_Trays[second].piece;
          const float length = glm::distance(a.at, b.at);
          if (a.layer != b.layer || length < kShortestRope || length > kLongestRope) continue;
          if (a.isOnExit || b.isOnExit || (isTwinWanted && a.orbit != b.orbit) || PassesOverATray(first, second))
            continue;
          m_Trays[first].partner = second;
          m_Trays[second].partner = first;
          std::erase_if(m_Plain, [=](int tray) { return tray == first || tray == second; });
          return true;
        }
      }
    }
    return false;
  }

 private:
  bool IsCovered(int tray) const { return m_Puzzle.trays[tray].coveredBy != 0; }

  /// Such a rope would seem to hold that tray too.
  bool PassesOverATray(int first, int second) const {
    const Piece& a = m_Trays[first].piece;
    const Vec2 span = m_Trays[second].piece.at - a.at;
    const rules::Footprint rope{a.at + span / 2.f, glm::normalize(span), {0, glm::length(span) / 2}};
    return std::ranges::count_if(m_Trays, [&](const DraftTray& tray) {
             return tray.piece.layer == a.layer && rules::Penetration(rope, tray.footprint) > 0;
           }) > 2;
  }

  /// Mirror images side by side, and those in plain sight rather before those that are not.
  std::vector<int> InOrderOfChoice() {
    std::map<int, float> rankOfOrbit;
    for (const int tray : m_Plain) {
      rankOfOrbit.try_emplace(m_Trays[tray].piece.orbit, m_Dice.Share() * 0.6f - m_Trays[tray].visibleShare);
    }
    std::vector<int> trays = m_Plain;
    std::ranges::stable_sort(trays, {}, [&](int tray) { return rankOfOrbit[m_Trays[tray].piece.orbit]; });
    return trays;
  }

  bool Mark(int count, const std::function<bool(int)>& suits, const std::function<void(DraftTray&)>& mark) {
    for (const int tray : InOrderOfChoice()) {
      if (count == 0 || !suits(tray)) continue;
      mark(m_Trays[tray]);
      std::erase(m_Plain, tray);
      --count;
    }
    return count == 0;
  }

  std::vector<DraftTray>& m_Trays;
  Dice& m_Dice;
  rules::Puzzle m_Puzzle;
  std::vector<int> m_Plain;
};

}  // namespace

bool AddObstacles(Draft& draft, const Recipe& recipe, Dice& dice) {
  const auto isGlued = [](const DraftTray& tray) { return tray.piece.kind == Piece::Kind::GluedPair; };
  if (recipe.glue > 0 && std::ranges::none_of(draft.trays, isGlued)) return false;
  Placer placer(draft, recipe.intro ? kPlainSight : 0, dice);
  if (recipe.express > 0 && !placer.AddExpress()) return false;
  for (int rope = 0; rope < recipe.rope; ++rope) {
    if (!placer.AddRope()) return false;
  }
  for (int lock = 0; lock < recipe.lock; ++lock) {
    if (!placer.AddLock(static_cast<KeyLockType>(lock))) return false;
  }
  return placer.AddIce(recipe.ice) && placer.AddDuo(recipe.duo) && placer.AddMystery(recipe.mystery);
}

}  // namespace velmora::generator
