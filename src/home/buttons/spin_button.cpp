/*
 * Leads to the lucky or the super wheel, whichever IsSuperWheelTurn picks, and keeps the button's
 * look, dot and clips in step with the user record. RefreshButton is the common path for the look,
 * reached on entering home, on a new day and after a spin. While the button is enabled, a tick
 * each second runs the cooldown down, and its end lights the dot.
 */
#include "home/buttons/spin_button.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "economy/lucky_wheel/lucky_wheel_controller.h"
#include "economy/lucky_wheel/lucky_wheel_data.h"
#include "economy/lucky_wheel/lucky_wheel_rules.h"
#include "economy/lucky_wheel/super_wheel_controller.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr char kEntrance[] = "Spin show";
constexpr char kTurning[] = "WheelRotate";
constexpr float kEntranceTime = 2;
constexpr float kSwitchDelay = 0.3f;

ScreenOptions OpenedByTap() { return {.showAnimation = "FadeShow", .hideAnimation = "FadeHide"}; }

}  // namespace

void SpinButton::Build(Node& root) {
  BuildButton(root, "home/wheel", LocalizedKey::SPIN_TEXT, &SpinButton::SpinWheelButonTap);
  Node& wheel = m_Button->Icon().node;
  const kit::Box face(m_Button->Face());
  m_SuperWheelEffect = face.Hidden().At(Anchor::Top, 0, -52).Child("SuperGlow");
  kit::Box(*m_SuperWheelEffect).Glow(150, kit::kGold.WithAlpha(0.8f));
  kit::Box(*m_SuperWheelEffect).Sparkles(112, 4);
  m_SuperWheelEffect->MoveToFirst();
  Node& pointer = face.At(Anchor::Top, 0, -8).Icon("home/wheel_pointer", 34).node;
  // Right after the wheel among the siblings, so that it is drawn over the wheel.
  pointer.SetSiblingIndex(wheel.SiblingIndex() + 1);
  m_SwitchEffect = face.Hidden().At(Anchor::Top, 0, -52).Child("Switch");

  m_WheelAnim = root.Add<ClipPlayer>();
  // Three full turns end at the angle where the next clip begins, so the change to it shows no
  // jump.
  m_WheelAnim->Add(kEntrance, kEntranceTime)
      .Scale(m_Button, {{0, 1}, {0.4f, 1.3f, Ease::OutBack}, {1.6f, 1.3f}, {kEntranceTime, 1}})
      .Rotation(wheel, Axis::Z, {{0, 0}, {kEntranceTime, -1080, Ease::OutCubic}})
      .Event(kEntranceTime, [this] { m_WheelAnim->Play(kTurning); });
  // The wheel turns for 2.4 s and rests for the other 2.6.
  m_WheelAnim->Add(kTurning, 5)
      .Looping()
      .Scale(m_Button, {{0, 1}})
      .Rotation(wheel, Axis::Z, {{0, 0}, {2.4f, -360, Ease::InOutCubic}});
}

bool SpinButton::IsAvailable() {
  return User::data->level_to_show >= Const::LEVEL_UNLOCK_LUCKY_WHEEL &&
         EventManager::instance->CheckActiveEvent(InGameEventType::LuckyWheel);
}

void SpinButton::OnEnable() {
  TimeManager::onASecondPassedOnForeground.Add(this, &SpinButton::OnASecondPassedOnForeground);
}

void SpinButton::OnDisable() { TimeManager::onASecondPassedOnForeground.Remove(this); }

void SpinButton::OnHomeEntered() {
  node.SetActive(IsAvailable());
  RefreshButton();
}

void SpinButton::RefreshButton() {
  const UserData& user = *User::data;
  const bool isSuper = IsSuperWheelTurn();
  // Without a super wheel there is nothing to offer once the video spins are spent.
  if (user.superwheel_purchase || (isSuper && !LuckyWheels().superWheelData())) return node.SetActive(false);
  m_Button->Icon().SetPicture(isSuper ? "lucky_wheel/super_wheel_icon" : "home/wheel");
  m_Button->Background().SetTint(isSuper ? Color::Hex(0xe7d2ff) : kWhite);
  m_Button->SetText(Localizes::Get(isSuper ? TextId("PRODUCT_SUPER_WHEEL") : TextId(LocalizedKey::SPIN_TEXT)));
  m_SuperWheelEffect->SetActive(isSuper);
  SetNotify(!user.wheel_hideNotify && user.spin_CDTime <= 0);
}

Routine SpinButton::RefreshSpinProgress() {
  if (User::data->superwheel_purchase) co_return node.SetActive(false);
  // The entrance is for a wheel not yet unlocked, and just at the unlock level; otherwise the
  // wheel simply turns.
  if (User::data->wheel_unlocked || User::data->level_to_show != Const::LEVEL_UNLOCK_LUCKY_WHEEL) {
    co_return m_WheelAnim->Play(kTurning);
  }
  const auto panel = node.FindInParents<MainPanel>();
  // The shield stays up for the whole entrance; whether or not the wheel opens, the matching call
  // at the end takes it down.
  panel->ActiveBlockRayCastShield(true);
  m_WheelAnim->Play(kEntrance);
  // Before the wait, so the mark stands even if the routine is cut short during the entrance.
  MarkWheelUnlocked();
  co_await Seconds(kEntranceTime);
  // Two seconds on, the panel may have gone or the wheel been opened. Inactive screens count too,
  // so a wheel that exists but is not showing is not doubled.
  if (panel->node.IsActive() && !Scenes::Find<LuckyWheelController>(Inactive::Include)) {
    LuckyWheelController::Open({.showAnimation = "FadeShow",
                                .hideAnimation = "FadeHide",
                                .addCondition = MainPanel::Gate(),
                                .waitUntilNoScreen = true});
  }
  panel->ActiveBlockRayCastShield(false);
}

void SpinButton::OnNewDay() {
  // The day is renewed even where the wheel is not available to the player.
  BeginNewWheelDay();
  if (!IsAvailable()) return;
  node.SetActive(true);
  RefreshButton();
  // After RefreshButton, which sets the dot by the record.
  SetNotify(true);
  m_WheelAnim->Play(kTurning);
}

void SpinButton::OnASecondPassedOnForeground() {
  if (!TickSpinCooldown()) return;
  SetNotify(true);
  if (const auto screen = Scenes::Find<LuckyWheelController>()) screen->SetSpinNow();
}

void SpinButton::SwitchWheel() { StartTask(CoSwitchWheel()); }

Routine SpinButton::CoSwitchWheel() {
  if (IsSuperWheelTurn()) {
    co_await Seconds(kSwitchDelay);
    m_SwitchEffect->SetActive(true);
    kit::Burst(*m_SwitchEffect, 220);
  }
  // Reached with or without the flourish, as the look has to follow the record either way.
  RefreshButton();
}

void SpinButton::SpinWheelButonTap() {
  SetNotify(false);
  HideWheelNotify();
  if (!IsSuperWheelTurn()) return LuckyWheelController::Open(OpenedByTap());
  SuperWheelController::Open();
}

}  // namespace velmora
