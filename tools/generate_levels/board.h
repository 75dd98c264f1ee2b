#pragma once

#include <optional>
#include <vector>

#include "level_rules/puzzle.h"

// Lengths are those of a tray at scale 1. A point's y is the world's z; yaw 0 points away from the player, 90 right.
namespace velmora::generator {

/// Which images a piece has: left and right, in all four quarters, or turned half round.
enum class Symmetry { none, mirror, quad, turn };

/// Something that lies on the board.
struct Piece {
  enum class Kind { Tray, GluedPair, Spawner };

  Kind kind = Kind::Tray;
  Vec2 at{0};
  float yaw = 0;
  /// Of each tray that it is or holds.
  int places = 4;

  // The board fills these in.
  int layer = 0;
  /// Shared by a piece and its images.
  int orbit = 0;
  /// The pieces that cannot move before this one has, by their index on the board.
  rules::TraySet buries = 0;
  /// It stands on a spawner's exit.
  bool isOnExit = false;

  Vec2 Forward() const;
  rules::Footprint Outline() const;
  /// The trays that it shows: none for a spawner, and for a pair the far one first.
  std::vector<rules::Footprint> Trays() const;
  /// The tray on a spawner's exit.
  Piece ExitTray() const;
};

/// A pile of pieces in which the eye cannot mistake what covers what: each two overlap clearly, or not at all.
class Board {
 public:
  /// Lets a piece and its images fall onto the pile, nudging them a little if that clears a doubt. Nothing changes
  /// when they do not fit, or do not come to rest on the layer asked for.
  bool Drop(const Piece& piece, Symmetry symmetry, std::optional<int> layer = {});

  const std::vector<Piece>& Pieces() const { return m_Pieces; }
  int TrayCount() const;
  int LayerCount() const;
  /// The share of a piece that the player sees at the start.
  float VisibleShare(const Piece& piece) const;
  /// What the pile takes up as the camera sees it, where height moves a thing away from the player.
  Rect SeenBounds() const;
  /// The largest scale at which it fits the table.
  float Scale() const;

 private:
  bool DropAll(const std::vector<Piece>& images, std::optional<int> layer);
  bool Settle(Piece& piece) const;

  std::vector<Piece> m_Pieces;
};

}  // namespace velmora::generator
