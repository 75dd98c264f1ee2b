#pragma once

#include "ui/rewards/pack_in_game_item.h"

namespace velmora {

/// The reward cell of the juice's milestones: the item over a ribbon that carries its amount, gold for coins and pink
/// for anything else.
class StrawberryJuiceRewardItem : public PackInGameItem {
 public:
  void Build(Node& root, float size = kSize);

  using PackInGameItem::Setup;
  void Setup(const InGameItem& item) override;

 private:
  Handle<Image> m_RibbonImage;
  std::array<Picture, 2> m_RibbonSpriteArray{"kit/ribbon_gold", "kit/ribbon_pink"};
};

}  // namespace velmora
