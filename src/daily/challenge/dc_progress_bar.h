#pragma once

#include "ui/kit/milestone_track.h"
#include "ui/kit/widgets.h"

namespace velmora {

/// The medals of the month towards the pass's next milestone: a bar for the stretch between two thresholds, and the
/// number of the milestone that it leads to.
class DCProgressBar : public Component {
 public:
  static constexpr float EPSILON = 0.0001f;

  void Build(Node& root);

  void InitProgressBar(std::vector<int> collectConditionList, int currentProgress);
  /// Fills towards the new count; a threshold reached starts the next stretch.
  void UpdateProgressBar(int currentProgress);
  void CaculateCondition();

  /// Where medals fly to.
  Node& IconMedal() const { return *m_IconMedal; }
  bool IsMax() const { return m_IsMax; }

 private:
  void ShowSegment();
  void ShowFinished();
  void OnFilled(float fill);
  void OnDisable() override { m_Fill.Kill(); }

  kit::MilestoneTrack m_Track;
  int m_CurrentProgress = 0;
  int m_PreviousCondition = -1;
  int m_NextCondition = -1;
  int m_Index = 0;
  bool m_IsMax = true;
  Tween m_Fill;

  Handle<Node> m_IconMedal;
  Handle<kit::MeterBar> m_FilledProgress;
  Handle<kit::Plate> m_TextIndex;
};

}  // namespace velmora
