#pragma once

#include "puzzle/tray/pack_coffee.h"

namespace velmora {

/// A tray of two colours. Its places split 2 + 2, 2 + 4 or 4 + 4, in whatever order the level lists them.
class PackHalfHalf final : public PackCoffee {
 public:
  using PackCoffee::SetColorFromEditor;

  void Init(const PackCoffeeData& data) override;
  void Init(const std::vector<ElementColor>& colors, bool isIceBlock) override;
  PackType GetPackType() const override;
  bool IsMultiColorInPack() const override { return true; }
  void SetColor() override;
  void SetColorFromEditor(const std::vector<ElementColor>& colors) override;

 private:
  std::vector<int> BlockSizes() const override;
  void TakeColors(const std::vector<ElementColor>& colors);

  std::array<ElementColor, 2> packColors{ElementColor::Green, ElementColor::Green};
};

}  // namespace velmora
