#pragma once

#include "core/prelude.h"

namespace velmora {

namespace kit {
class MeterBar;
}

/// The bar under the home play button: the streak against the next floor, filling with the wins gained since the home
/// screen showed it last. The button's background grows downwards to hold it.
class WinstreakProgressBar : public Component {
 public:
  void Build(Node& root);

  void SetupPlayButtonProgressingBar();
  void HideWinstreakPanel(bool immediately);
  void ShowWinstreakPanel();
  void DisableProgressBar();
  bool IsClaimAllReward() const;

 private:
  void OnDisable() override;
  /// How far the background reaches below its place at the button: 0, or kBackgroundGrowth to hold the bar.
  void SetBackgroundBottom(float offset);
  void GrowBackground(float offset);
  Routine CoProgress();
  Routine CoValueText(int value, int max);
  Routine CoNextSegment(int value, int newMax, int oldMax);
  Routine CoTop(int max);

  Handle<Node> m_HomePlayButtonBackground;
  float m_BackgroundBottom = 0;
  Handle<Node> m_WinstreakLabel;
  Handle<Group> m_WinstreakLabelCanvas;
  Handle<kit::MeterBar> m_FilledProgress;
  Handle<ClipPlayer> m_ProgressBarAnim;
  Handle<Node> m_PlayProgressNotifyIcon;
  Tween m_Tween;
  Tween m_BackgroundTween;
  RoutineHandle m_Routine;
};

}  // namespace velmora
