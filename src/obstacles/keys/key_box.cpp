/*
 * Runs the chest that holds spare keys. A key on its way in calls Show if need be, then Open and
 * Close; taps are polled in OnUpdate and lead to a bubble with an amount for each type of key
 * held.
 */
#include "obstacles/keys/key_box.h"

#include "levels/level_data.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tools.h"
#include "ui/rewards/reward_balloon.h"

namespace velmora {
namespace {

/// From the box's foot to the tip of the bubble's arrow.
constexpr Vec3 kBubbleLift{0, 3.5f, 0};

Picture KeyIcon(KeyLockType type) {
  switch (type) {
    case KeyLockType::Silver: return "obstacles/key_silver";
    case KeyLockType::Bronze: return "obstacles/key_bronze";
    default: return "obstacles/key_gold";
  }
}

}  // namespace

void KeyBox::Show() {
  // The collider doubles as the flag behind IsShown, so later keys skip the show.
  m_Collider->SetEnabled(true);
  m_ShowAnim->Play("keybox_show");
}

void KeyBox::Open() {
  // Keys that arrive close together don't restart the clip.
  if (!std::exchange(m_IsOpen, true)) m_Anim->Play("keybox_open");
}

void KeyBox::Close() {
  if (std::exchange(m_IsOpen, false)) m_Anim->Play("keybox_close");
}

void KeyBox::OnUpdate() {
  if (!Input::PointerDown() || !GameController::instance || GameController::instance->StoredKeys().empty()) return;
  // A press on the interface must not reach the chest behind it.
  if (Tools::IsPointerOverUIObject(Input::PointerPosition())) return;
  const auto hit = Physics::Raycast(Tools::PointerRay());
  if (hit && hit->collider == m_Collider) OnButtonTap();
}

void KeyBox::OnButtonTap() {
  const GameController& game = *GameController::instance;
  std::vector<std::pair<Picture, int>> amounts;
  // Two gold keys and a bronze one give two entries, with the amounts 2 and 1.
  for (const auto& [type, keys] : game.StoredKeys()) amounts.emplace_back(KeyIcon(type), static_cast<int>(keys.size()));

  Node& bubble = game.Animation().Child("KeyBubble");
  bubble.SetPosition(Tools::ScreenPoint(node.Position() + kBubbleLift));
  bubble.Build<RewardBalloon>().Init(amounts);
}

}  // namespace velmora
