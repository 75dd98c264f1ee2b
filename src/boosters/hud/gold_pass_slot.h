#pragma once

#include "puzzle/game_element.h"

namespace velmora {

class GoldPassTooltip;

/// The badge on the slot that the gold pass adds; it is made as a child of that slot. A tap tells how long it lasts.
class GoldPassSlot final : public Component, public ISlotBehaviour {
 public:
  void Build(Node& root);
  void OnClick() override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Handle<Node> m_UIAnchor;
  Handle<GoldPassTooltip> m_GoldPassSlotTooltip;
  /// The press that shows the tooltip must not also hide it.
  std::int64_t m_ShownFrame = -1;
};

}  // namespace velmora
