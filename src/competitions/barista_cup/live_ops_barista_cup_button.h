#pragma once

#include "competitions/barista_cup/barista_cup_rules.h"
#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"

namespace velmora {

class RewardBonusPanel;

/// The barista cup's button at home: the cup's countdown and the player's place, the intro of a new cup, the cups won
/// since the last visit, and the cup's end, which opens the board by itself.
class LiveOpsBaristaCupButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  void Build(Node& root);

  void RefreshEvent() override;
  void OnClickButton();
  /// The intro's play: closes that intro, wherever it lies, joins the cup and opens its board.
  void OnClickPlayButton(const Handle<Component>& intro);
  void SetRankText(int rank);
  void GainProgress() override;

 protected:
  bool CheckIfRunProgress() const override;
  void GainProgressBar(int) override {}

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  // A cup is joined from its intro, and taken, with a new board, as home first shows it.
  bool IsOpen(InGameEventType kind, int unlockLevel) const override { return IsUnlocked(kind, unlockLevel); }
  void Close(HomeButton&) override;
  RunFields Fields() const override;
  void ReportFinish() override {}
  void SetupFinishedState() override;
  void WithoutRun(HomeButton&) override;
  void JoinRun(const EventData& run) override { TakeBaristaCupRun(run); }
  void HoldBack(HomeButton&) override;
  void ShowRun(HomeButton&, const EventData& run) override;
  void Introduce() override;
  // The cup's look shows the dot.
  void Remind(HomeButton&) override {}
  void ReportStart() override {}
  void ShowPlace();

  void InBaristaCup(bool inEvent, bool isNotify);
  void SetFinishState();
  void OnTick();
  // Follows the cup's time left each second.
  void CountDown();
  void QueueIntro(bool isAutomatic);
  static void OpenCup(bool onTheGate);

  Handle<kit::Plate> m_RankText;
  /// Nothing in the cup's flows starts it.
  Handle<RewardBonusPanel> m_RewardPanel;
  /// The place last shown; 0 for none.
  int m_Rank = 0;
  int m_RemainTime = 0;
  bool m_IsReady = false;
};

}  // namespace velmora
