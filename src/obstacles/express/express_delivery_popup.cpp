/*
 * Runs the countdown of an express delivery from fly-in to ending. Setup links popup and tray and
 * must come first; Show flies the panel in and, on landing, starts the count, which OnUpdate then
 * ticks once a second unless a screen covers the game. The last seconds add speed, colour and a
 * warning glow. It ends in one of three ways: delivery, time-out or revive, which all pass through
 * EndRush. The finished flag, set by delivery or revive, keeps a later Show or StartCountDown from
 * doing anything.
 */
#include "obstacles/express/express_delivery_popup.h"

#include "core/audio_manager.h"
#include "obstacles/express/express_delivery_pack.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/looks.h"
#include "platform/settings.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tools.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float xOffsetMoveOut = -300;
constexpr char rushAnim[] = "Rush";

// Seconds left at which the panel begins to shake, the screen's edge to glow, and the figures to flash.
constexpr int kRushFrom = 9;
constexpr int kWarningFrom = 5;
constexpr int kFlashFrom = 4;
constexpr int kShortcutSeconds = 12;

constexpr Color kRushColor = Color::Hex(0xff5040);
constexpr Color kBarRush1 = Color::Hex(0xffa726);
constexpr Color kBarRush2 = Color::Hex(0xf04343);

}  // namespace

void ExpressDeliveryPopup::Setup(int countDownTime, Callback onCountDownOver) {
  m_CountDownTime = countDownTime;
  m_OnCountDownOver = std::move(onCountDownOver);
  m_RushPopup->SetActive(false);
  ShowTime();
  // Needs a scene with an express tray in it, though the tray may be inactive.
  edPack = Scenes::Find<ExpressDeliveryPack>(Inactive::Include);
  edPack->m_ExpressDeliveryPopup = this;
}

void ExpressDeliveryPopup::ShowTime() {
  // 75 seconds reads 01:15.
  m_Text->SetText(fmt::format("{:02}:{:02}", m_CountDownTime / 60, m_CountDownTime % 60));
}

void ExpressDeliveryPopup::Show(const Node& cup) {
  if (m_IsVisible || m_IsFinished) return;
  m_IsVisible = true;
  const Vec3 origin = cup.Position() + 2.f * kUp;
  PlayEffectAt(origin, SparkleBurst({kWhite, kRushColor}, 16, 12));
  m_RushPopup->SetActive(true);
  m_RushPopup->SetLocalScale(0.f);
  // The panel starts small at the cup's place on screen, then grows while it glides to anchored
  // position 0, its resting place.
  m_RushPopup->SetPosition(Tools::ScreenPoint(origin));
  m_popupTween = Tweens()
                     .Chain()
                     .Interval(0.15f)
                     .Append(Tweens().Scale(m_RushPopup, 0.3f, 0.1f))
                     .Append(Tweens().Scale(m_RushPopup, 1.f, 0.25f))
                     .Join(Tweens().MoveAnchored(m_RushPopup, Vec2(0), 0.25f))
                     .Append(Tweens().PunchScale(m_RushPopup, Vec3(0.1f), 0.25f))
                     .OnComplete([this] { StartCountDown(); });
}

void ExpressDeliveryPopup::Hide(bool immediately) {
  m_IsVisible = m_isCountDown = false;
  // Ends a fly-in still under way, so that it does not compete with the slide-out.
  m_popupTween.Kill();
  if (immediately) return m_RushPopup->SetActive(false);
  m_popupTween = Tweens().MoveAnchored(m_RushPopup, Axis::X, xOffsetMoveOut, 0.2f).OnComplete([this] {
    m_RushPopup->SetActive(false);
  });
}

// ---- Counting

void ExpressDeliveryPopup::StartCountDown() {
  // The fly-in takes 0.75 seconds, time enough for the delivery to be made before the count
  // begins.
  if (m_IsFinished) return;
  GameController::instance->IsEDPopupAppeared = true;
  edPack->OnStartCoundDown();
  m_isCountDown = true;
  m_TempTime = Time::Now();
  // Linear over all the seconds left, so the bar runs empty as the figures reach zero.
  m_progressTween = Tweens().Fill(m_FilledImage, 0, static_cast<float>(m_CountDownTime)).Eased(Ease::Linear);
  // The bar's tween is new and knows nothing of a pause. OnUpdate acts only on a change, so a
  // screen opened during the fly-in has to be applied here.
  SetPaused(isPausing);
}

void ExpressDeliveryPopup::OnUpdate() {
  const bool covered = !ScreenManager::IsNoMoreScreen();
  if (covered != isPausing) SetPaused(covered);
  if (Settings::Get().developerTools && Input::KeyDown("0")) m_CountDownTime = kShortcutSeconds;
  // A little under a second, or rounding would add a frame to every tick.
  if (m_isCountDown && !isPausing && Time::Now() - m_TempTime > 0.999) Tick();
}

void ExpressDeliveryPopup::SetPaused(bool paused) {
  isPausing = paused;
  paused ? m_progressTween.Pause() : m_progressTween.Resume();
  // The rush speed is kept apart from the player's speed, so a pause at 1.6 resumes at 1.6.
  m_Anim->SetSpeed(paused ? 0 : m_RushSpeed);
}

void ExpressDeliveryPopup::Tick() {
  m_TempTime = Time::Now();
  const int seconds = --m_CountDownTime;
  ShowTime();
  if (seconds <= kRushFrom) {
    RushAnimation(seconds);
    StartChangeProgressBarColor(seconds);
  }
  // At zero the figures turn red and stay so; before that they fade back to white.
  if (seconds <= kFlashFrom) StartTextColorTween(seconds != 0);
  if (seconds > 0) return;
  m_isCountDown = false;
  // The handle is kept so that EndRush can call off the time-out while it is still waiting.
  m_TimeOut = StartRoutine(CheckCountDownOver());
}

void ExpressDeliveryPopup::RushAnimation(int seconds) {
  // Speeds up as time runs out: 0.8 at 9 seconds, 1.6 at 3 and 2 at 0.
  m_RushSpeed = Lerp(2.f, 0.8f, static_cast<float>(seconds) / kRushFrom);
  m_Anim->SetSpeed(m_RushSpeed);
  // Entered on the first rush tick only, or the clip would restart and the music be paused again
  // every second.
  if (!std::exchange(m_IsRusing, true)) {
    m_Anim->Play(rushAnim);
    AudioManager::PauseBGMFade();
  }
  if (seconds <= kWarningFrom) m_warningScreen->SetActive(true);
}

void ExpressDeliveryPopup::StartChangeProgressBarColor(int seconds) {
  m_progressBarRushTween.Kill();
  // From 9 to 6 seconds the bar heads for the first colour, from 5 down for the second. The
  // previous tint is killed first so that two never pull at the same image.
  m_progressBarRushTween = Tweens().Tint(m_FilledImage, seconds > kWarningFrom ? kBarRush1 : kBarRush2, 1);
}

void ExpressDeliveryPopup::StartTextColorTween(bool isResetColor) {
  m_textColorTween.Kill();
  m_Text->SetTint(kRushColor);
  if (isResetColor) m_textColorTween = Tweens().Tint(m_Text, kWhite, 0.4f).Delayed(0.2f);
}

// ---- The endings

Routine ExpressDeliveryPopup::CheckCountDownOver() {
  edPack->Box()->SetEnabled(false);
  // Cups in flight may still complete the tray. If they do, ExpressDeliveryPackComplete stops this
  // routine and the failure is never reported.
  co_await Until([] { return GameController::instance->m_TotalObjIsFlying <= 0; });
  if (m_OnCountDownOver) m_OnCountDownOver();
  OnFailed();
}

void ExpressDeliveryPopup::OnFailed() {
  EndRush();
  m_Anim->Play("Fail");
  AudioManager::PlaySfx("LevelFailed");
}

void ExpressDeliveryPopup::ExpressDeliveryPackComplete() {
  // Finished is set even if the panel was never shown, which keeps it from appearing after an
  // early delivery.
  if (std::exchange(m_IsFinished, true) || !m_IsVisible) return;
  m_isCountDown = false;
  EndRush();
  StartRoutine([this]() -> Routine {
    co_await Seconds(2.75f);
    m_Anim->Play("Done");
    co_await Seconds(0.15f);
    AudioManager::PlaySfx("Done");
    co_await Seconds(1);
    Hide(false);
  });
}

void ExpressDeliveryPopup::ClearEDPackAndEDCup() {
  EndRush();
  Hide(true);
  // Tested after the clean-up: the panel goes in either case, but a tray already delivered is not
  // filled again.
  if (std::exchange(m_IsFinished, true)) return;
  edPack->ClearPack();
  if (edPack->m_IsLocked && edPack->m_LockObj) edPack->m_LockObj->BreakLock(true);
}

void ExpressDeliveryPopup::OnLoseByOutOfSpace() {
  if (m_IsVisible) EndRush();
}

// Brings music, glow, tweens and clip back to rest. Frame 0 of the rush clip undoes a
// half-finished swing or swell, so it has to run before "Fail" or "Done" is played.
void ExpressDeliveryPopup::EndRush() {
  m_TimeOut.Stop();
  AudioManager::PlayBgmFadeVolume("BGM");
  KillTweens();
  m_warningScreen->SetActive(false);
  m_RushSpeed = 1;
  m_Anim->SetSpeed(1);
  m_Anim->Stop();
  m_Anim->Sample(rushAnim, 0);
}

// The panel's own movement is left out, so an ending does not stop a fly-in halfway.
void ExpressDeliveryPopup::KillTweens() {
  m_textColorTween.Kill();
  m_progressBarRushTween.Kill();
  m_progressTween.Kill();
}

}  // namespace velmora
