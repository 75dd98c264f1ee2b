#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// A home button with a ring that fills towards the event's next milestone. What was gained since the last visit jumps
/// into its icon as tokens. The subclass calls Setup each time it is shown, and the main panel then plays the gain.
class ProgressHomeButton : public HomeButton {
 public:
  /// The fills of an empty and of a full ring; its two ends lie behind the tag.
  static constexpr float BEGIN_VALUE = 0.08f;
  static constexpr float END_VALUE = 0.92f;

  /// Progress is from 0 to 1, and `numOfCompleteBar` counts the milestones passed on the way.
  virtual void Setup(float startProgress, float targetProgress, int numOfCompleteBar, int numOfTokenClaimed);
  bool CanRunProgress() const { return CheckIfRunProgress(); }
  virtual void GainProgress();

 protected:
  void BuildProgressButton(Node& root, Picture icon, Picture token, const kit::Action& onTap);
  /// For a button whose event changes its looks from run to run.
  void SetTokenPicture(Picture token);

  virtual void SetStartProgress(float startProgress);
  virtual void SetBonusTokenCount(int bonusToken);
  virtual bool CheckIfRunProgress() const { return m_NumOfCompleteBar > 0 || m_StartProgress < m_TargetProgress; }
  virtual void GainProgressBar(int numOfCompleteBar);
  /// The first token has landed.
  virtual void TokenJumpDone() {}
  void OnDisable() override;

  Handle<Image> m_ProgressImage;
  Handle<Label> m_ProgressText;

 private:
  Node& AddToken(Vec2 position);
  Routine CoFlyToken(Handle<Node> token, float delay);
  void FlyText();
  void PopIcon();

  Picture m_TokenPicture;
  /// Beside the button, towards the middle of the screen.
  Vec2 m_TokenPlace{0};
  Handle<Node> m_Token;
  Handle<Node> m_IconTransform;
  Handle<ParticleEmitter> m_EffectActive;

  float m_StartProgress = 0;
  float m_TargetProgress = 0;
  int m_NumOfCompleteBar = 0;
  /// The tokens that fly besides the first.
  int m_BonusToken = 0;
  Sequence m_BarFill;
};

}  // namespace velmora
