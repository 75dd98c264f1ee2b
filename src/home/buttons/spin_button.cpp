#include "home/buttons/spin_button.h"

#include "config/const.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "liveops/event_manager.h"

namespace velmora {
namespace {

constexpr char kEntrance[] = "Spin show";
constexpr char kTurning[] = "WheelRotate";
constexpr float kEntranceTime = 2;

}  // namespace

void SpinButton::Build(Node& root) {
  BuildButton(root, "home/wheel", LocalizedKey::SPIN_TEXT, &SpinButton::SpinWheelButonTap);
  Node& wheel = m_Button->Icon().node;
  Node& pointer = kit::Box(m_Button->Face()).At(Anchor::Top, 0, -8).Icon("home/wheel_pointer", 34).node;
  pointer.SetSiblingIndex(wheel.SiblingIndex() + 1);

  m_WheelAnim = root.Add<ClipPlayer>();
  m_WheelAnim->Add(kEntrance, kEntranceTime)
      .Scale(m_Button, {{0, 1}, {0.4f, 1.3f, Ease::OutBack}, {1.6f, 1.3f}, {kEntranceTime, 1}})
      .Rotation(wheel, Axis::Z, {{0, 0}, {kEntranceTime, -1080, Ease::OutCubic}})
      .Event(kEntranceTime, [this] { m_WheelAnim->Play(kTurning); });
  m_WheelAnim->Add(kTurning, 5)
      .Looping()
      .Scale(m_Button, {{0, 1}})
      .Rotation(wheel, Axis::Z, {{0, 0}, {2.4f, -360, Ease::InOutCubic}});
}

bool SpinButton::IsAvailable() {
  return User::data->level_to_show >= Const::LEVEL_UNLOCK_LUCKY_WHEEL &&
         EventManager::instance->CheckActiveEvent(InGameEventType::LuckyWheel);
}

void SpinButton::OnHomeEntered() {
  node.SetActive(IsAvailable() && !User::data->superwheel_purchase);
  SetNotify(!User::data->wheel_hideNotify);
}

Routine SpinButton::RefreshSpinProgress() {
  if (User::data->superwheel_purchase) co_return node.SetActive(false);
  if (User::data->wheel_unlocked || User::data->level_to_show != Const::LEVEL_UNLOCK_LUCKY_WHEEL) {
    co_return m_WheelAnim->Play(kTurning);
  }
  const auto panel = node.FindInParents<MainPanel>();
  panel->ActiveBlockRayCastShield(true);
  m_WheelAnim->Play(kEntrance);
  User::data->wheel_unlocked = true;
  co_await Seconds(kEntranceTime);
  panel->ActiveBlockRayCastShield(false);
}

void SpinButton::OnNewDay() {
  if (!IsAvailable()) return;
  node.SetActive(true);
  SetNotify(true);
  m_WheelAnim->Play(kTurning);
}

void SpinButton::SpinWheelButonTap() {
  SetNotify(false);
  User::data->wheel_hideNotify = true;
}

}  // namespace velmora
