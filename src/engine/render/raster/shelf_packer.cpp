/*
 * Splits a square into shelves and each shelf into spans. Both are maps from a start to something
 * with a length, so one gap search serves both directions.
 */
#include "engine/render/raster/shelf_packer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kHeightStep = 8;

// Where the first gap of that length starts, between spans that are ordered by their start.
template <class Spans>
std::optional<int> FindGap(const Spans& spans, int length, int limit) {
  // With spans 0 to 10 and 16 to 20, a length of 6 fits at 10, while 8 goes to 20 if the limit
  // allows 28.
  int start = 0;
  for (const auto& [position, span] : spans) {
    if (position - start >= length) break;
    start = position + span.length;
  }
  return start + length <= limit ? std::optional(start) : std::nullopt;
}

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Allocate(glm::ivec2 size) {
  const auto placeOnShelfUpTo = [&](int tallest) -> std::optional<glm::ivec2> {
    for (auto& [top, shelf] : m_Shelves) {
      if (shelf.length < size.y || shelf.length > tallest) continue;
      if (const std::optional<int> left = FindGap(shelf.taken, size.x, m_Side)) {
        shelf.taken[*left] = {size.x};
        return glm::ivec2(*left, top);
      }
    }
    return std::nullopt;
  };
  if (size.x > m_Side || size.y > m_Side) return std::nullopt;

  // A height of 20 rounds up to 24 and accepts shelves up to 32.
  const int height = std::min((size.y + kHeightStep - 1) / kHeightStep * kHeightStep, m_Side);
  if (const auto corner = placeOnShelfUpTo(height + height / 3)) return corner;
  if (const std::optional<int> top = FindGap(m_Shelves, height, m_Side)) {
    m_Shelves[*top] = {height, {{0, {size.x}}}};
    return glm::ivec2(0, *top);
  }
  // With no room for a new shelf, wasting height on a taller one beats failing.
  return placeOnShelfUpTo(m_Side);
}

void ShelfPacker::Free(glm::ivec2 corner) {
  Shelf& shelf = m_Shelves.at(corner.y);
  shelf.taken.erase(corner.x);
  // Dropping an empty shelf lets its height be divided anew.
  if (shelf.taken.empty()) m_Shelves.erase(corner.y);
}

}  // namespace engine
