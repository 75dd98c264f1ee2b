/*
 * Flattens a board into a list of trays, then gives that list in two forms: the puzzle that the
 * rules work on and the record for a level file. Draft::Of settles the order before it places
 * obstacles, since a tray's index is its identity from there on: partners, pack ids and the
 * colours passed to ToRecord go by it. ToRecord gathers neighbouring entries back into their
 * spawner or glued pair, so the trays of one piece must stay adjacent.
 */
#include "generate_levels/draft.h"

#include "obstacles/geometry.h"

namespace velmora::generator {
namespace {

using Kind = Piece::Kind;

/// How much further away the camera shows the trays' tops than the table beneath them.
constexpr float kLift = 0.6f;

// Relies on the types for 4, 6 and 8 places being consecutive: 6 places give 6 / 2 - 2 = 1, the
// type after fourSlots.
PackType PlainType(int places) { return static_cast<PackType>(static_cast<int>(PackType::fourSlots) + places / 2 - 2); }

LocalTransformData PoseAt(Vec3 position, float yaw = 0, float scale = 1) {
  return {position, FromEuler({0, yaw, 0}), Vec3(scale)};
}

/// A tray looks the same turned half round, and the game would turn it back anyway.
LocalTransformData PoseOf(const Piece& piece) {
  const float turn = piece.kind == Kind::Tray ? (piece.places == 4 ? 90 : 180) : 360;
  // Floor rounds down, so negative angles wrap upwards too: a tray of six at -30 comes out at -30
  // + 180 = 150.
  return PoseAt({piece.at.x, 0, piece.at.y}, piece.yaw - turn * std::floor(piece.yaw / turn));
}

SpawnTrayData EmptySpawner(const Piece& piece) {
  using namespace geometry;
  return {.trans = PoseOf(piece),
          .targetSpawnTray = {.targetSpawn = PoseAt({0, 0, SpawnerExitZ(piece.places)}),
                              .boxCenter = CustomVector3::Rounded({0, kTrayHeight / 2, 0}),
                              .boxSize = CustomVector3::Rounded({kTrayWidth, kTrayHeight, TrayLength(piece.places)}),
                              .rotNumb = CustomQuaternion::Rounded(FromEuler({0, -piece.yaw, 0}))}};
}

}  // namespace

std::optional<Draft> Draft::Of(const Board& board, const Recipe& recipe, Dice& dice) {
  std::vector<Piece> pieces = board.Pieces();
  std::ranges::stable_sort(pieces, {}, [](const Piece& piece) {
    // False sorts before true, so within a layer plain trays come first, then spawners, then glued
    // pairs. The negated layer puts the top first.
    return std::tuple(-piece.layer, piece.kind == Kind::GluedPair, piece.kind == Kind::Spawner);
  });
  Draft draft{board};
  for (const Piece& piece : pieces) {
    const bool isSpawner = piece.kind == Kind::Spawner;
    const int first = static_cast<int>(draft.trays.size());
    // A spawner stands for as many trays as the recipe stocks, all with the footprint of its exit,
    // where each will appear.
    for (const rules::Footprint& footprint :
         isSpawner ? std::vector(recipe.stock, piece.ExitTray().Outline()) : piece.Trays()) {
      draft.trays.push_back({.piece = piece,
                             .footprint = footprint,
                             .layerId = board.LayerCount() - 1 - piece.layer,
                             .visibleShare = isSpawner ? 0 : board.VisibleShare(piece),
                             .data = {.packType = PlainType(piece.places)}});
    }
    if (piece.kind == Kind::GluedPair) {
      draft.trays[first].partner = first + 1;
      draft.trays[first + 1].partner = first;
    }
  }
  // The size is checked first, because AddObstacles already builds a puzzle from these trays.
  if (draft.trays.size() > rules::kMaxTrays || !AddObstacles(draft, recipe, dice)) return std::nullopt;
  return draft;
}

rules::Puzzle Draft::ToPuzzle() const {
  rules::Puzzle puzzle;
  for (const DraftTray& tray : trays) {
    const bool isGlued = tray.piece.kind == Kind::GluedPair;
    puzzle.trays.push_back(
        {.footprint = tray.footprint,
         .shade = isGlued ? tray.piece.Outline() : tray.footprint,
         .height = static_cast<float>(tray.piece.layer),
         .bond = tray.partner < 0 ? rules::Bond::None : (isGlued ? rules::Bond::Glue : rules::Bond::Rope),
         .partner = tray.partner,
         .ice = tray.data.iceCount,
         .locks = tray.data.lockCount,
         .hasKey = tray.data.isKey,
         .keyLockType = tray.data.keyLockType,
         .waiting = tray.piece.kind == Kind::Spawner});
  }
  puzzle.FindCovers();
  return puzzle;
}

DataLevel Draft::ToRecord(const std::vector<std::vector<ElementColor>>& colors) const {
  // Rounded down, so that the board never outgrows its scale: 0.876 becomes 0.87.
  const float scale = std::floor(board.Scale() * 100) / 100;
  const Vec2 centre = board.SeenBounds().Center() * scale;
  DataLevel level{.allTrans = PoseAt({-centre.x, 0, geometry::kBoardCentreZ - centre.y - kLift}, 0, scale)};
  // Runs from the top down, so that a layer's position in the list equals the layerId of its
  // trays.
  for (int layer = board.LayerCount() - 1; layer >= 0; --layer) {
    level.layers.push_back({.trans = PoseAt(kUp * geometry::kLayerDistance * static_cast<float>(layer))});
  }
  for (int index = 0; index < std::ssize(trays); ++index) {
    const DraftTray& tray = trays[index];
    LayerData& layer = level.layers[tray.layerId];
    PackCoffeeData data = tray.data;
    data.colors = colors[index];
    // A stacked piece can share its position with the one below, so the layer is compared as well.
    const bool beginsPiece =
        index == 0 || trays[index - 1].piece.at != tray.piece.at || trays[index - 1].layerId != tray.layerId;
    if (tray.piece.kind == Kind::Spawner) {
      if (beginsPiece) layer.spawnTrayDatas.push_back(EmptySpawner(tray.piece));
      layer.spawnTrayDatas.back().packs.push_back(data);
    } else if (tray.piece.kind == Kind::GluedPair) {
      if (beginsPiece) layer.packGlueDatas.push_back({.trans = PoseOf(tray.piece)});
      layer.packGlueDatas.back().SetMember(beginsPiece ? 0 : 1, data);
    } else {
      // The same numbering as partner, so that a rope's packLink matches the packId at its other
      // end.
      data.packId = std::to_string(index);
      data.trans = PoseOf(tray.piece);
      if (tray.partner >= 0) {
        data.packLink = std::to_string(tray.partner);
        data.ropeHookTrans = PoseAt({0, geometry::kTrayHeight, geometry::RopeHookZ(tray.piece.places)});
      }
      layer.packs.push_back(data);
    }
  }
  return level;
}

}  // namespace velmora::generator
