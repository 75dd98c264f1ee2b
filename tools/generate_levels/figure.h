#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "generate_levels/board.h"

namespace velmora::generator {

/// The hand-drawn bottom of a board, which gives it its outline.
struct Figure {
  Symmetry symmetry = Symmetry::none;
  Board board;
};

using Figures = std::map<std::string, Figure>;

/// The file explains its own format. Throws, naming the line, for a piece that does not fit.
Figures ReadFigures(const std::filesystem::path& file);

}  // namespace velmora::generator
