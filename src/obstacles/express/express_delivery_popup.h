#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

class ExpressDeliveryPack;

/// The countdown of an express delivery: a small panel with the time and a bar, which grows frantic near the end. It
/// stands still while a screen is open.
class ExpressDeliveryPopup final : public Component {
 public:
  void Build(Node& root);
  /// Links it with the level's express tray. `onCountDownOver` is called when the time has run out.
  void Setup(int countDownTime, Callback onCountDownOver);

  /// It has been shown and not hidden since.
  bool IsVisible() const { return m_IsVisible; }
  int SecondsLeft() const { return m_CountDownTime; }

  /// Flies in from the first express cup and starts to count, unless the delivery has been made already.
  void Show(const Node& cup);
  void Hide(bool immediately);

  /// Delivered in time.
  void ExpressDeliveryPackComplete();
  /// A revive: the tray is filled for the player, unless it was delivered.
  void ClearEDPackAndEDCup();
  void OnLoseByOutOfSpace();

 private:
  void OnUpdate() override;
  void StartCountDown();
  void SetPaused(bool paused);
  void Tick();
  void ShowTime();
  void RushAnimation(int seconds);
  void StartChangeProgressBarColor(int seconds);
  void StartTextColorTween(bool isResetColor);
  Routine CheckCountDownOver();
  void OnFailed();
  void EndRush();
  void KillTweens();

  Handle<Label> m_Text;
  Handle<Node> m_RushPopup, m_warningScreen;
  Handle<Image> m_FilledImage;
  /// "Rush", "Fail" and "Done".
  Handle<ClipPlayer> m_Anim;

  Handle<ExpressDeliveryPack> edPack;
  Callback m_OnCountDownOver;
  /// Whole seconds left.
  int m_CountDownTime = 0;
  /// When it last ticked.
  double m_TempTime = 0;
  float m_RushSpeed = 1;
  bool m_IsVisible = false;
  bool m_isCountDown = false;
  bool m_IsFinished = false;
  bool isPausing = false;
  bool m_IsRusing = false;
  Tween m_popupTween, m_textColorTween, m_progressBarRushTween, m_progressTween;
  RoutineHandle m_TimeOut;
};

}  // namespace velmora
