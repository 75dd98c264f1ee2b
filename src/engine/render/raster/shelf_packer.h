#pragma once

#include <map>
#include <optional>

#include "engine/base/math.h"

namespace engine {

/// Hands out and takes back rectangles of a square, in rows of like height.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : m_Side(side) {}

  /// The top left corner of a free rectangle of that size, if there is one.
  std::optional<glm::ivec2> Allocate(glm::ivec2 size);
  void Free(glm::ivec2 corner);

 private:
  struct Span {
    int length = 0;
  };
  struct Shelf {
    int length = 0;
    /// By their left edge.
    std::map<int, Span> taken;
  };

  int m_Side;
  /// By their top edge; a shelf's length is its height.
  std::map<int, Shelf> m_Shelves;
};

}  // namespace engine
