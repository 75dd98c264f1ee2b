#pragma once

#include "core/prelude.h"

namespace velmora {

class MoveUI;
struct MissionNotifyData;

/// A toast on the home page for one reached task: it slides down, ticks its check mark, and slides away.
class CoffeeMissionNotify : public Component {
 public:
  /// How long a toast rests in view before it leaves.
  static constexpr float kShowTime = 2;
  static constexpr float kHideTime = 0.8f;

  void Build(Node& root);
  void Setup(const MissionNotifyData& data);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowNotify();
  void DisableNotify();
  Routine CoHideNotify();

  Handle<Image> m_StampIcon;
  Handle<Image> m_MissionIcon;
  Handle<Label> m_MissionDesciption;
  Handle<Node> m_Checkmark;
  Handle<Node> m_EffectCheckmark;
  Handle<MoveUI> m_MoveUI;
};

/// The stamp of a stage; past the last stage, the one for a finished run.
Picture MissionStamp(int stage);

}  // namespace velmora
