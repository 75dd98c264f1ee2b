/*
 * Plays what an event has gained as tokens that jump into the icon, then as a ring that fills.
 * Setup stores the start, the target and the milestones passed, and GainProgress starts one
 * routine for each token. The landing of the first token sets off PopIcon, which in turn starts
 * GainProgressBar; the others just punch the icon. Setup has to come before GainProgress, which
 * does nothing when there is no gain.
 */
#include "home/buttons/progress_home_button.h"

#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "engine/base/random.h"
#include "ui/kit/milestone_track.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr int kMostBonusTokens = 7;
constexpr float kTokenScatter = 20;
constexpr float kTokenInterval = 0.1f;
constexpr float kTokenHover = 0.5f;
constexpr float kJumpHeight = 45;
constexpr float kJumpTime = 0.3f;
constexpr float kLapTime = 0.5f;
constexpr float kFillTime = 1;
constexpr Vec2 kTextOffset{0, 30};

// Squeezes progress into the visible arc: 0 gives 0.08, 0.5 gives 0.5 and 1 gives 0.92.
float ToFill(float progress) { return Lerp(ProgressHomeButton::BEGIN_VALUE, ProgressHomeButton::END_VALUE, progress); }

// Under a popup the tokens fly unheard.
void PlayUnlessCovered(const std::string& sound) {
  if (ScreenManager::IsNoMoreScreen()) AudioManager::PlaySfx(sound);
}

}  // namespace

void ProgressHomeButton::BuildProgressButton(Node& root, Picture icon, Picture token, const kit::Action& onTap) {
  BuildButton(root, icon, {}, onTap);
  const auto addRing = [disc = kit::Box(m_Button->Background().node)](Color color, float size, float width) -> Image& {
    return disc.At(0, 4).Child("Ring", Vec2(size)).Add<Image>(color).SetRadius(size).SetStroke(width);
  };
  addRing(kit::kInk, 124, 16);
  m_ProgressImage = addRing(kit::kGo, 118, 10).SetFillMethod(FillMethod::Clockwise, 180).SetFill(BEGIN_VALUE);
  m_IconTransform = m_Button->Icon().node.Sized(Vec2(80));
  const ParticleEffect sparks{
      .colors = {kWhite, kit::kGold}, .burst = 10, .size = {22, 38}, .speed = {140, 260}, .drag = 3};
  m_EffectActive = root.Child("Sparks").At(0, 18).Add<CanvasParticles>(sparks).Emitter();

  // The parent's anchor tells which side the button stands on, so the parent must be placed before
  // this runs.
  const bool isOnRight = root.Parent()->AnchorMin().x > 0.5f;
  m_TokenPlace = {isOnRight ? -120 : 120, 0};
  m_TokenPicture = token;
  m_Token = AddToken(m_TokenPlace).Scaled(0);
  m_ProgressText = kit::Box(root).Sized(110, 48).Label({}, kit::Outlined(36));
  m_ProgressText->node.Scaled(0);
}

void ProgressHomeButton::SetTokenPicture(Picture token) {
  m_TokenPicture = token;
  m_Token->Get<Image>()->SetPicture(token);
}

Node& ProgressHomeButton::AddToken(Vec2 position) {
  return kit::Box(node).Named("Token").At(position.x, position.y).Icon(m_TokenPicture, 60).node;
}

void ProgressHomeButton::Setup(float startProgress, float targetProgress, int numOfCompleteBar, int numOfTokenClaimed) {
  SetStartProgress(startProgress);
  m_TargetProgress = targetProgress;
  m_NumOfCompleteBar = numOfCompleteBar;
  m_ProgressText->SetText(Format("+{0}", numOfTokenClaimed));
  // For 12 tokens claimed, 11 is cut to 7, so 8 fly while the text still says +12. None claimed
  // gives -1, which becomes 0.
  SetBonusTokenCount(numOfTokenClaimed - 1);
  // CheckIfRunProgress reads the values stored above, so this comes after them. With tokens to
  // show, the first one waits in full view until GainProgress.
  m_Token->At(m_TokenPlace).Scaled(numOfTokenClaimed > 0 && CheckIfRunProgress() ? 1 : 0);
}

void ProgressHomeButton::SetStartProgress(float startProgress) {
  m_StartProgress = startProgress;
  // A fill still running would go on overwriting the value set here.
  m_BarFill.Kill();
  m_ProgressImage->SetFill(ToFill(startProgress));
}

void ProgressHomeButton::SetBonusTokenCount(int bonusToken) {
  m_BonusToken = std::clamp(bonusToken, 0, kMostBonusTokens);
}

void ProgressHomeButton::GainProgress() {
  if (!CheckIfRunProgress()) return;
  StartRoutine(CoFlyToken(m_Token->At(m_TokenPlace), 0));
  for (int i = 1; i <= m_BonusToken; ++i) {
    const Vec2 scatter{Random::Range(-kTokenScatter, kTokenScatter), Random::Range(-kTokenScatter, kTokenScatter)};
    StartRoutine(CoFlyToken(AddToken(m_TokenPlace + scatter).Scaled(0), float(i) * kTokenInterval));
  }
  // The bonus tokens were added after the text and would otherwise cover it.
  m_ProgressText->node.MoveToLast();
}

Routine ProgressHomeButton::CoFlyToken(Handle<Node> token, float delay) {
  const bool isFirst = token == m_Token;
  // Also when the button is hidden in mid-flight.
  const Finally putAway([token, isFirst] {
    if (!token) return;
    Tweener::KillTarget(*token);
    isFirst ? token->SetLocalScale(0) : token->Destroy();
  });
  co_await Tweens().Scale(token, 0.9f, 0.05f).Delayed(delay);
  if (isFirst && m_BonusToken > 0) FlyText();
  PlayUnlessCovered("Spawn2");
  co_await Tweens().Scale(token, 1.2f, 0.05f);
  co_await Tweens().Scale(token, 1, 0.1f);
  co_await Seconds(kTokenHover);
  PlayUnlessCovered("Vut2");
  co_await Tweens().JumpLocal(token, node.ToLocal(m_IconTransform->Position()), kJumpHeight, kJumpTime);

  PlayUnlessCovered("Ding2");
  if (ScreenManager::IsNoMoreScreen()) HapticManager::VibrateWeak();
  m_EffectActive->Play();
  // Once per gain: the ring must not start again for each bonus token. TokenJumpDone comes before
  // the ring moves, as PopIcon's chain takes 0.3 s to reach it.
  if (isFirst) {
    PopIcon();
    TokenJumpDone();
  } else {
    Tweens().PunchScale(m_IconTransform, Vec3(0.2f), 0.1f).OnComplete([this] { m_IconTransform->SetLocalScale(1); });
  }
}

void ProgressHomeButton::FlyText() {
  const Tweener tweens = Tweens();
  Node& text = m_ProgressText->node.At(m_TokenPlace + kTextOffset);
  const float y = text.AnchoredPosition().y;
  // The scales and the pause add up to 1 s, and the two moves inserted at 0 and 0.5 span the same
  // second: up 30, then 5 more.
  tweens.Chain()
      .Append(tweens.Scale(text, 1.2f, 0.1f))
      .Append(tweens.Scale(text, 1, 0.1f))
      .Interval(0.5f)
      .Append(tweens.Scale(text, 0, 0.3f))
      .Insert(0, tweens.MoveAnchored(text, Axis::Y, y + 30, 0.5f))
      .Insert(0.5f, tweens.MoveAnchored(text, Axis::Y, y + 35, 0.5f));
}

void ProgressHomeButton::PopIcon() {
  const Tweener tweens = Tweens();
  tweens.Chain()
      .Append(tweens.Scale(m_IconTransform, 0.8f, 0.15f))
      .Append(tweens.Scale(m_IconTransform, 1.3f, 0.15f))
      .Call([this] {
        m_EffectActive->Play();
        GainProgressBar(m_NumOfCompleteBar);
      })
      .Append(tweens.Scale(m_IconTransform, 1, 0.2f));
}

void ProgressHomeButton::GainProgressBar(int numOfCompleteBar) {
  m_BarFill.Kill();
  const kit::MilestoneTrack::Replay ring{
      .lapTime = kLapTime,
      .restTime = kFillTime,
      // From wherever the ring stands when the stretch begins.
      .fill = [this](float, float to, float time) { return Tweens().Fill(m_ProgressImage, ToFill(to), time); },
      .atMilestone =
          [this](Sequence sequence, const kit::MilestoneTrack::Lap&) {
            return sequence.Call([this] { m_ProgressImage->SetFill(BEGIN_VALUE); });
          }};
  // With a start of 0.7, a target of 0.2 and one milestone passed, the ring runs full, drops to
  // 0.08 and then rises to 0.248.
  m_BarFill = kit::MilestoneTrack::Play(
      Tweens(),
      kit::MilestoneTrack::Laps({.start = m_StartProgress, .target = m_TargetProgress, .laps = numOfCompleteBar}),
      ring);
}

void ProgressHomeButton::OnDisable() {
  // A token that Setup left waiting has no routine yet to put it away, and the text's chain has
  // none at all.
  m_Token->SetLocalScale(0);
  Tweener::KillTarget(m_ProgressText->node);
  m_ProgressText->node.SetLocalScale(0);
}

}  // namespace velmora
