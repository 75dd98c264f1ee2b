/*
 * Reads the table of hand-drawn figures and builds each one's bottom layer by dropping pieces onto
 * its board. A "figure" line chooses the board and symmetry that the commands after it work on.
 * Rows, arcs and spawners are broken down into single pieces that all pass through Add, so the
 * same checks hold for each. Any bad line ends the reading with an exception.
 */
#include "generate_levels/figure.h"

#include "engine/base/enum_names.h"
#include "generate_levels/table_file.h"

namespace velmora::generator {
namespace {

Vec2 ReadPoint(Words& words) {
  const auto x = words.Next<float>();
  return {x, words.Next<float>()};
}

Piece ReadPiece(Words& words) {
  // Braced initialisers run in the order written, so the words are taken as x, y, yaw and places.
  const Piece piece{.at = ReadPoint(words), .yaw = words.Next<float>(), .places = words.Next<int>()};
  if (piece.places != 4 && piece.places != 6 && piece.places != 8)
    throw std::runtime_error("a tray has 4, 6 or 8 places");
  return piece;
}

void Add(Figure& figure, const Piece& piece) {
  // The game sets a square tray straight, whatever its file says.
  if (piece.places == 4 && std::fmod(piece.yaw, 90) != 0) throw std::runtime_error("a square tray cannot be turned");
  if (!figure.board.Drop(piece, figure.symmetry)) {
    throw std::runtime_error(fmt::format(
        "the piece at {:.1f} {:.1f} leaves the table, or overlaps another only slightly", piece.at.x, piece.at.y));
  }
}

void AddRow(Figure& figure, Words& words) {
  Piece piece = ReadPiece(words);
  const Vec2 step = ReadPoint(words);
  // The first piece lies at the given point itself: three pieces from x = 0 with a step of 2 lie
  // at 0, 2 and 4. A count of zero adds none.
  for (int left = words.Next<int>(); left > 0; --left) {
    Add(figure, piece);
    piece.at += step;
  }
}

void AddArc(Figure& figure, Words& words) {
  const Piece middle = ReadPiece(words);
  const auto radius = words.Next<float>();
  auto angle = words.Next<float>();
  const auto step = words.Next<float>();
  for (int left = words.Next<int>(); left > 0; --left) {
    // The point read is the circle's centre and gets no tray. Each tray turns along with its
    // angle, so square ones need angles that keep their yaw a multiple of 90, or Add throws.
    const Vec2 at = middle.at + Piece{.yaw = angle}.Forward() * radius;
    Add(figure, {.at = at, .yaw = middle.yaw + angle, .places = middle.places});
    angle += step;
  }
}

void AddSpawner(Figure& figure, Words& words) {
  Piece spawner = ReadPiece(words);
  spawner.kind = Piece::Kind::Spawner;
  Add(figure, spawner);
  Add(figure, spawner.ExitTray());
  // Must follow the exit tray's drop, since it looks at the piece added last.
  if (figure.board.Pieces().back().layer != 0) throw std::runtime_error("a tray lies under the spawner's exit");
}

}  // namespace

Figures ReadFigures(const std::filesystem::path& file) {
  Figures figures;
  Figure* figure = nullptr;
  ReadTable(file, [&](Words& words) {
    const std::string command = words.Next();
    if (command == "figure") {
      // Map entries stay where they are when others are added, so the pointer holds until the next
      // figure line.
      figure = &figures[words.Next()];
      const std::optional<Symmetry> symmetry = ParseEnum<Symmetry>(words.Next());
      if (!symmetry) throw std::runtime_error("no such symmetry");
      *figure = {*symmetry};
    } else if (!figure) {
      throw std::runtime_error("a figure must come first");
    } else if (command == "tray") {
      Add(*figure, ReadPiece(words));
    } else if (command == "row") {
      AddRow(*figure, words);
    } else if (command == "arc") {
      AddArc(*figure, words);
    } else if (command == "spawner") {
      AddSpawner(*figure, words);
    } else {
      throw std::runtime_error("no such command: " + command);
    }
  });
  return figures;
}

}  // namespace velmora::generator
