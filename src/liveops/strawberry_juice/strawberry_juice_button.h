#pragma once

#include "home/buttons/event_life_cycle.h"
#include "home/buttons/home_button.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"

namespace velmora {

class StrawberryJuiceProgressBar;

/// The strawberry juice on the home screen: the bar towards the next milestone with its reward, and the window's
/// countdown. What was collected since the last visit flies in, and the milestones it completes pay by themselves.
class StrawberryJuiceButton : public HomeButton, public EventLifeCycle, public Arranger {
 public:
  void Build(Node& root);
  /// Keeps the bar's size on screen when its column is drawn smaller.
  bool Arrange() override;

  void RefreshEvent() override;
  /// Shows what the home screen has shown so far, and holds the home screen back when there is a gain to play.
  void Init();
  /// Pays what the juice's rules find collected, then plays it. The home screen waits for IsDoneAnim.
  void GainProgressAnim();
  bool IsDoneAnim() const { return m_IsDoneAnim; }
  bool PaysGainFirst() const override { return true; }
  void PlayGainFirst() override { GainProgressAnim(); }
  bool IsGainPlayed() const override { return IsDoneAnim(); }
  void SetupFinishedState() override;
  void ToggleNotify(bool active) { SetNotify(active); }
  void OnStrawberryJuiceFirstAppear();
  void OnButtonTap();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine CoGain(StrawberryJuiceGain gain);

  RunFields Fields() const override;
  void ReportFinish() override;
  void JoinRun(const EventData& run) override;
  void Introduce() override { OnStrawberryJuiceFirstAppear(); }
  void ReportStart() override;

  Handle<StrawberryJuiceProgressBar> m_ProgressBar;
  Handle<Node> m_ClaimItemParticle;

  int m_TimeRemain = 0;
  Sequence m_Replay;
  bool m_IsDoneAnim = true;
  bool m_IsGainStarted = false;
  float m_BarScale = 1;
};

}  // namespace velmora
