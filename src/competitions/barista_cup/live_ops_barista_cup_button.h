#pragma once

#include "home/buttons/progress_home_button.h"

namespace velmora {

/// The barista cup's button at home: the cup's countdown and the player's place, the intro of a new cup, the cups won
/// since the last visit, and the cup's end, which opens the board by itself.
class LiveOpsBaristaCupButton : public ProgressHomeButton {
 public:
  void Build(Node& root);

  void RefreshEvent() override { Refresh(); }
  void Refresh();
  void OnClickButton();
  /// The intro's play: joins the cup.
  void OnClickPlayButton();
  void SetRankText(int rank);
  void GainProgress() override;

 protected:
  bool CheckIfRunProgress() const override;
  void GainProgressBar(int) override {}

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void InBaristaCup(bool inEvent, bool isNotify);
  void SetFinishState();
  void OnTick();
  void QueueIntro(bool isAutomatic);
  static void OpenCup(bool onTheGate);

  Handle<kit::Plate> m_RankText;
  int m_RemainTime = 0;
  bool m_IsReady = false;
};

}  // namespace velmora
