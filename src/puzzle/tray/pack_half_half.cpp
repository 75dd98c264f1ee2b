/*
 * Stores a pair of colours for a tray and lays them over its places as two solid blocks. Both Init
 * overloads let the base set itself up, then reduce the level's list to the pair. SetColor reads
 * only that pair, so new colours take effect when it runs again.
 */
#include "puzzle/tray/pack_half_half.h"

namespace velmora {

void PackHalfHalf::Init(const PackCoffeeData& data) {
  PackCoffee::Init(data);
  TakeColors(data.colors);
}

void PackHalfHalf::Init(const std::vector<ElementColor>& colors, bool isIceBlock) {
  PackCoffee::Init(colors, isIceBlock);
  TakeColors(colors);
}

PackType PackHalfHalf::GetPackType() const {
  return ByPlaceCount(PackType::halfHalf4, PackType::halfHalf6, PackType::halfHalf8);
}

void PackHalfHalf::SetColor() {
  m_PackColor = packColors[0];
  elementColors.assign(countSlot, packColors[1]);
  std::fill_n(elementColors.begin(), BlockSizes().front(), packColors[0]);
  PaintBlocks();
}

void PackHalfHalf::SetColorFromEditor(const std::vector<ElementColor>& colors) {
  TakeColors(colors);
  SetColor();
}

// The integer division comes first: 6 places give 6 / 4 * 2 = 2, hence 2 and 4.
std::vector<int> PackHalfHalf::BlockSizes() const {
  // Whole rows of two, the odd row going to the second colour.
  const int first = countSlot / 4 * 2;
  return {first, countSlot - first};
}

// An empty list keeps the earlier pair, and a single colour fills both halves.
void PackHalfHalf::TakeColors(const std::vector<ElementColor>& colors) {
  if (colors.empty()) return;
  const auto other = std::ranges::find_if(colors, [&](ElementColor color) { return color != colors.front(); });
  packColors = {colors.front(), other == colors.end() ? colors.front() : *other};
}

}  // namespace velmora
