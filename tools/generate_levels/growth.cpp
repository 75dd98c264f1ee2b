#include "generate_levels/growth.h"

namespace velmora::generator {
namespace {

constexpr int kBoardsTried = 20;
constexpr int kMannersTried = 10;
/// Pieces with no more than this between them can carry a bridge.
constexpr float kWidestSpan = 1.7f;
/// The share of a tray that is enough to tell its colour and its size.
constexpr float kGoodView = 0.25f;
constexpr float kSquare = 0.05f;

/// How the pieces of one layer are laid on those below.
struct Manner {
  /// Over two neighbours, or else on one piece.
  bool bridges = true;
  /// A bridge follows the line between its piers, or else their own direction.
  bool followsSpan = true;
  float turn = 0;
  int places = 6;
  bool fromTheMiddle = true;
  Piece::Kind kind = Piece::Kind::Tray;
};

Manner RollManner(Dice& dice) {
  constexpr std::array kSizes = {4, 6, 6, 6, 8, 8};
  constexpr std::array kTurnsOnOne = {90.f, 90.f, 45.f, -45.f};
  const bool bridges = dice.Chance(0.8f);
  return {.bridges = bridges,
          .followsSpan = dice.Chance(0.5f),
          .turn = bridges ? (dice.Chance(0.6f) ? 0.f : 90.f) : dice.Pick(kTurnsOnOne),
          .places = dice.Pick(kSizes),
          .fromTheMiddle = dice.Chance(0.6f)};
}

float YawOf(Vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

/// Angles that are nearly a multiple of 15 degrees look better as one.
float Tidied(float yaw) {
  const float nearest = std::round(yaw / 15) * 15;
  return std::abs(yaw - nearest) < 3.5f ? nearest : yaw;
}

/// 0 for pieces that are parallel or at right angles, 1 at 45 degrees.
float Skew(const Piece& a, const Piece& b) { return std::abs(std::sin(2 * glm::radians(a.yaw - b.yaw))); }

float BridgeYaw(const Piece& a, const Piece& b, const Manner& manner) {
  const float alignment = glm::dot(a.Forward(), b.Forward());
  const float span = YawOf(b.at - a.at);
  // On piers that are square to each other, a slanting bridge would look dropped by accident.
  if (Skew(a, b) < kSquare) return a.yaw + (manner.followsSpan ? std::round((span - a.yaw) / 90) * 90 : 0);
  if (manner.followsSpan) return span;
  return YawOf(a.Forward() + glm::sign(alignment) * b.Forward());
}

/// The places that this manner offers on the pieces of one layer, best first.
std::vector<Piece> Sites(const Board& board, int below, const Manner& manner) {
  std::vector<std::pair<float, Piece>> ranked;
  const auto offer = [&](Vec2 at, float yaw, float gap) {
    const Piece site{.kind = manner.kind, .at = at, .yaw = Tidied(yaw + manner.turn), .places = manner.places};
    if (site.kind == Piece::Kind::Tray && site.places == 4 && std::fmod(site.yaw, 90) != 0) return;
    constexpr float kWideBridgePenalty = 100;
    ranked.emplace_back((gap > 1 ? kWideBridgePenalty : 0) + glm::length(at) * (manner.fromTheMiddle ? 1 : -1), site);
  };
  std::vector<Piece> piers = board.Pieces();
  std::erase_if(piers,
                [below](const Piece& piece) { return piece.layer != below || piece.kind == Piece::Kind::Spawner; });
  for (auto a = piers.begin(); a != piers.end(); ++a) {
    if (!manner.bridges) offer(a->at, a->yaw, 0);
    for (auto b = a + 1; manner.bridges && b != piers.end(); ++b) {
      const float gap = -rules::Penetration(a->Outline(), b->Outline());
      if (gap <= kWidestSpan) offer((a->at + b->at) / 2.f, BridgeYaw(*a, *b, manner), gap);
    }
  }
  std::ranges::stable_sort(ranked, {}, &std::pair<float, Piece>::first);
  std::vector<Piece> sites;
  for (const auto& [rank, site] : ranked) sites.push_back(site);
  return sites;
}

/// How poor the board looks. Hidden trays count, corners that stick out askew from under another, trays that are
/// merely stacked where they could interlock, and a litter of small ones.
float Muddle(const Board& board) {
  constexpr float kSkewWeight = 0.2f;
  constexpr float kStackWeight = 0.5f;
  constexpr float kSquareWeight = 0.4f;
  constexpr float kStacked = 0.7f;
  float muddle = 0;
  for (const Piece& piece : board.Pieces()) {
    if (piece.places == 4) muddle += kSquareWeight;
    muddle += 1 - std::min(board.VisibleShare(piece) / kGoodView, 1.f);
    rules::ForEach(piece.buries, [&](int index) {
      const Piece& below = board.Pieces()[index];
      const float distance = glm::distance(piece.at, below.at);
      if (distance < kStacked && below.layer + 1 == piece.layer) muddle += kStackWeight * (1 + Skew(piece, below));
      if (distance < geometry::kTrayWidth) muddle += kSkewWeight * Skew(piece, below);
    });
  }
  return muddle;
}

/// The pieces that can be tapped at the start.
int FreeCount(const Board& board) {
  rules::TraySet buried = 0;
  for (const Piece& piece : board.Pieces()) buried |= piece.buries;
  return static_cast<int>(board.Pieces().size()) - std::popcount(buried);
}

int PairCount(const Board& board) {
  return static_cast<int>(std::ranges::count(board.Pieces(), Piece::Kind::GluedPair, &Piece::kind));
}

/// Adds to a layer, in the best of a few manners, until the board has about `goal` trays.
void Lay(Board& board, Symmetry symmetry, int layer, int goal, Dice& dice) {
  Board best = board;
  float bestScore = std::numeric_limits<float>::lowest();
  for (int tries = 0; tries < kMannersTried; ++tries) {
    Board trial = board;
    for (const Piece& site : Sites(board, layer - 1, RollManner(dice))) {
      if (trial.TrayCount() >= goal) break;
      trial.Drop(site, symmetry, layer);
    }
    const auto missed = static_cast<float>(std::abs(goal - trial.TrayCount()));
    const float score = dice.Share() - missed - 0.5f * Muddle(trial);
    if (trial.TrayCount() > board.TrayCount() && score > bestScore) std::tie(best, bestScore) = std::pair(trial, score);
  }
  board = best;
}

void LayGlue(Board& board, Symmetry symmetry, int layer, Dice& dice) {
  for (int tries = 0; tries < kMannersTried; ++tries) {
    Manner manner = RollManner(dice);
    manner.kind = Piece::Kind::GluedPair;
    manner.places = dice.Chance(0.7f) ? 4 : 6;
    for (const Piece& site : Sites(board, layer - 1, manner)) {
      // Four pairs at once would leave the slot bar no room to breathe.
      if (board.Drop(site, symmetry == Symmetry::quad ? Symmetry::mirror : symmetry, layer)) return;
    }
  }
}

Board GrowOnce(const Figure& figure, const Recipe& recipe, int trays, Dice& dice) {
  const float taper = 1 + 0.3f * dice.Share();
  Board board = figure.board;
  for (int layer = 1; layer < recipe.layers && board.TrayCount() < trays; ++layer) {
    const int layersLeft = recipe.layers - layer;
    const float share = std::min(taper / static_cast<float>(layersLeft), 1.f);
    const int goal =
        board.TrayCount() + static_cast<int>(std::ceil(static_cast<float>(trays - board.TrayCount()) * share));
    // Glue goes near the top, where it is seen from the start.
    if (PairCount(board) < recipe.glue && layersLeft <= recipe.glue) LayGlue(board, figure.symmetry, layer, dice);
    for (int pass = 0; pass < 2 && board.TrayCount() < goal - pass; ++pass)
      Lay(board, figure.symmetry, layer, goal, dice);
  }
  return board;
}

}  // namespace

Board GrowBoard(const Figure& figure, const Recipe& recipe, Dice& dice) {
  const auto spawners = std::ranges::count(figure.board.Pieces(), Piece::Kind::Spawner, &Piece::kind);
  const int trays = recipe.trays - static_cast<int>(spawners) * recipe.stock;
  const auto faults = [&](const Board& board) {
    const int surplus = board.TrayCount() - trays;
    const int choicesLacking = std::max(std::min(3 + trays / 12, trays / 2) - FreeCount(board), 0);
    const int misses = std::abs(surplus) + 2 * std::abs(board.LayerCount() - recipe.layers) + 3 * choicesLacking +
                       (recipe.glue > 0 && PairCount(board) == 0 ? 100 : 0);
    return static_cast<float>(misses) + Muddle(board);
  };
  std::vector<Board> boards;
  for (int tries = 0; tries < kBoardsTried; ++tries) boards.push_back(GrowOnce(figure, recipe, trays, dice));
  return *std::ranges::min_element(boards, {}, faults);
}

}  // namespace velmora::generator
