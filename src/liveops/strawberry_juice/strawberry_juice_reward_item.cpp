#include "liveops/strawberry_juice/strawberry_juice_reward_item.h"

#include "ui/kit/kit.h"

namespace velmora {

void StrawberryJuiceRewardItem::Build(Node& root, float size) {
  PackInGameItem::Build(root, size);
  // Under the amount, which lies on it.
  const float height = std::max(24.f, size * 0.26f) * 1.15f;
  m_RibbonImage = kit::Box(root)
                      .Named("Ribbon")
                      .At(Anchor::Bottom, 0, height * 0.4f)
                      .Sized(size * 1.2f, height)
                      .Sprite(m_RibbonSpriteArray[0]);
  m_RibbonImage->node.SetSiblingIndex(Amount().node.SiblingIndex());
}

void StrawberryJuiceRewardItem::Setup(const InGameItem& item) {
  PackInGameItem::Setup(item);
  m_RibbonImage->SetPicture(m_RibbonSpriteArray[item.type == InGameItemType::coins ? 0 : 1]);
  // A card pack's own ribbon takes the amount's place.
  m_RibbonImage->node.SetActive(Amount().IsEnabled());
}

}  // namespace velmora
