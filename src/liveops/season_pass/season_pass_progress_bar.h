#pragma once

#include "liveops/season_pass/season_pass_data.h"

namespace velmora {

namespace kit {
class MeterBar;
}

/// The pass screen's bar towards the next checkpoint, with that checkpoint's number. It can replay a gain: the bar
/// fills through every checkpoint crossed, and the number punches at each.
class SeasonPassProgressBar : public Component {
 public:
  void Build(Node& root);

  /// Negative points are the record's: those shown before, and those now.
  void SetupProgressBar(int toShowPoints, int points);
  /// Nothing runs when no point was gained; otherwise OnProgressBarFinishAnim fires once, at the target.
  void GainProgressAnim();
  void SetupIndexText(int index);
  bool IsRunAnim() const { return m_IsRunAnim; }
  Node& checkPointIndexTransform() const { return m_CheckpointIndexText->node; }

  Callback OnProgressBarFinishAnim;

 private:
  void PlayOnProgressFinishAnim();
  void WriteProgress(int value, int need);
  const SeasonPassData& Data() const { return SeasonPassListData::Pass(); }

  Handle<kit::MeterBar> m_ProgressFillImage;
  Handle<Label> m_CheckpointIndexText;
  Handle<Node> m_EffectUnlock;

  bool m_IsRunAnim = false;
  bool onFinishAnimFlag = false;
  int m_StartPoints = -1, m_TargetPoints = -1;
  int m_StartCheckpointIndex = -1, m_TargetCheckpointIndex = -1;
};

}  // namespace velmora
