#pragma once

#include "liveops/strawberry_juice/strawberry_juice_data.h"

namespace velmora {

class Chest;
class StrawberryJuiceRewardItem;
namespace kit {
class MeterBar;
}

/// The juice's bar towards its next milestone, with that milestone's reward beside it. The event's screen, its
/// introduction and the warnings of a level that would be given up show it.
class StrawberryJuiceProgressBar : public Component {
 public:
  /// A compact bar, on a home button, has no icon and no preview: the button's disc holds no more.
  void Build(Node& root, bool compact = false);

  /// What the home screen has shown so far.
  void SetupProgressBar(const StrawberryJuiceData& data);
  /// Full, for a level that would complete the next milestone.
  void SetupLoseWarningProgressBar(const StrawberryJuiceData& data);
  void SetupFinishedState();
  /// A single item in its cell, or a chest; none hides the preview.
  void SetupCurrentRewardItem(const StrawberryJuiceItemData* milestone);

  kit::MeterBar& Meter() const { return *m_ProgressFillImage; }

 private:
  Handle<Image> m_IconImage;
  Handle<kit::MeterBar> m_ProgressFillImage;
  Handle<Node> m_RewardContainerObject;
  Handle<Node> m_RewardChessParentTransform;
  Handle<StrawberryJuiceRewardItem> m_StrawberryJuiceRewardItem;
  bool m_IsCompact = false;
};

/// Puts the juice's bar in `place`, full when the level's `collected` would complete the next milestone.
void ShowStrawberryJuiceAtStake(Node& place, int collected);

}  // namespace velmora
