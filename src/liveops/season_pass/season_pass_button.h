#pragma once

#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"

namespace velmora {

namespace kit {
class Plate;
}

/// The season pass on the home screen: the season's countdown, the ring towards the next checkpoint with the points won
/// since the last visit, and a badge that counts the rewards waiting. It opens the pass, or, once the season is over,
/// the introduction that says so.
class SeasonPassButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  void Build(Node& root);

  void RefreshEvent() override;
  /// On every enabling: catches the record's shown points up with the points won, and reports the checkpoints reached.
  void Init();
  void OpenSeasonPass();
  void UpdateUI();
  void SetupFinishedState() override;

 protected:
  bool CheckIfRunProgress() const override;
  void TokenJumpDone() override { m_TokenJumpDone = true; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnASecondPassedOnForeground();

  RunFields Fields() const override;
  void ReportFinish() override;
  void JoinRun(const EventData& run) override;
  void Introduce() override;
  void ReportStart() override {}
  bool IsIntroducedEveryRun() const override { return true; }

  Handle<kit::Plate> m_NotifyIcon;

  int m_RemainTime = 0;
  bool m_IsFinish = false;
  bool m_TokenJumpDone = false;
  /// As they stood before this visit caught the record up, for the pass to replay.
  int m_To_Show_Points = -1;
  int m_Points = -1;
};

}  // namespace velmora
