#pragma once

#include "core/prelude.h"

namespace velmora {

namespace kit {
class MeterBar;
}

/// The bar under the home play button: the streak against the next floor, filling with the wins gained since the home
/// screen showed it last.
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
  Routine CoProgress();
  Routine CoValueText(int value, int max);
  Routine CoNextSegment(int value, int newMax, int oldMax);
  Routine CoTop(int max);

  Handle<Node> m_WinstreakLabel;
  Handle<Group> m_WinstreakLabelCanvas;
  Handle<kit::MeterBar> m_FilledProgress;
  Handle<ClipPlayer> m_ProgressBarAnim;
  Handle<Node> m_PlayProgressNotifyIcon;
  Tween m_Tween;
  RoutineHandle m_Routine;
};

}  // namespace velmora
