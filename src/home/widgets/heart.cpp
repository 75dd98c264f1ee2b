/*
 * Shows the lives and a countdown in a pill, drawn from the player's record. While enabled, the
 * widget is listed in HeartManager's shared list, and it draws itself once on joining. Build must
 * have set the labels before that first Refresh.
 */
#include "home/widgets/heart.h"

#include "core/localizes.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "economy/lives/heart_manager.h"
#include "economy/lives/out_of_lives_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr Color kTimerColor = Color::Hex(0x705143);
constexpr Color kFullColor = Color::Hex(0x078d00);

}  // namespace

void Heart::Build(Node& root, bool opensPopup, bool overHomes) {
  const kit::Action action = opensPopup ? kit::Action(&Heart::OpenOutOfLivesPopup) : kit::Action();
  auto& pill = kit::Box(root).Named("LivesPill").Pill("icons/heart", action, overHomes);
  root.Sized(pill.node.Size());
  m_TimerText = pill.Caption();

  const kit::Box icon = pill.Icon().node;
  m_HeartNumberText = icon.At(0, 3).Sized(60, 52).Label({}, kit::Outlined(36, kWhite, Color::Hex(0x74151c)));
  const ParticleEffect falling{.picture = "icons/heart_broken",
                               .burst = 1,
                               .lifetime = 1.1f,
                               .size = 78,
                               .speed = 160,
                               .cone = 0,
                               .gravity = {0, -700, 0},
                               .spin = -25};
  // Only the emitter is kept here; PlayLoseHeartEffect starts it when a life is lost.
  m_LoseHeartEffect = icon.Child("LostLife").Add<CanvasParticles>(falling).Emitter();
}

void Heart::OnEnable() {
  HeartManager::hearts.emplace_back(this);
  Refresh();
}

// Without this the shared list would keep an entry for a widget that is no longer enabled.
void Heart::OnDisable() { std::erase(HeartManager::hearts, this); }

void Heart::Refresh() {
  const UserData& record = *User::data;
  const int max = HeartManager::HeartMax();
  // The number is capped: 7 lives with a maximum of 5 show as 5, and the caption below then reads
  // as full. Unlimited lives show a sprite instead of a number.
  m_HeartNumberText->SetText(record.heart_unlimited ? "<sprite=8>" : std::to_string(std::min(record.heart, max)));
  if (!record.heart_unlimited && record.heart >= max) {
    m_TimerText->SetText(Localizes::Get(LocalizedKey::TEXT_FULL)).SetColor(kFullColor);
  } else {
    // Unlimited lives run on a timer of their own, so they show its remaining time even when the
    // count is at the maximum.
    const int seconds = record.heart_unlimited ? record.heart_unlimited_remain_time : record.heart_remain_time;
    m_TimerText->SetText(TimeUtils::FormatTime(seconds)).SetColor(kTimerColor);
  }
}

void Heart::PlayLoseHeartEffect() { m_LoseHeartEffect->Play(); }

void Heart::OpenOutOfLivesPopup() { OutOfLivesController::Open(); }

}  // namespace velmora
