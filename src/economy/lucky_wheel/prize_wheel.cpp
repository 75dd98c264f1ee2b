#include "economy/lucky_wheel/prize_wheel.h"

#include "config/registry/so_manager.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "economy/lucky_wheel/lucky_wheel_piece.h"
#include "economy/lucky_wheel/lucky_wheel_rules.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kDiscSize = 508;
constexpr float kHubSize = 150;
constexpr float kPieceRadius = 122;
constexpr float kPegRadius = 238;
constexpr float kBulbRadius = 276;
constexpr int kBulbs = 18;
constexpr float kPointerY = 318;
constexpr int kTurns = 6;
// How far from the middle of its slice the wheel may stop, as a share of the slice.
constexpr float kLandingSpread = 0.32f;
// A peg pushes the pointer aside over this share of a slice before it, by up to this many degrees.
constexpr float kPegReach = 0.28f;
constexpr float kPointerSwing = 24;
constexpr float kTickVolume = 0.7f;
constexpr double kTickInterval = 0.06;
// How long the lights celebrate a prize.
constexpr float kFlashTime = 2.4f;
// The streaks show from this speed, in degrees a second, and are at their strongest this much faster.
constexpr float kBlurFrom = 150;
constexpr float kBlurRange = 900;
constexpr float kBlurMost = 0.75f;

float Wrapped(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

}  // namespace

void PrizeWheel::Build(Node& root, PrizeWheelLook look) {
  m_Look = std::move(look);
  const kit::Box wheel(root.Sized(kSize, kSize));
  wheel.At(0, -14).Sized(kSize + 10, kSize + 10).Sprite("lucky_wheel/shadow");
  m_Disc = wheel.Child("Disc", Vec2(kDiscSize));
  m_Slices = kit::Box(*m_Disc).Stretched().Child("Slices");
  m_Blur = kit::Box(*m_Disc).Stretched().Sprite("lucky_wheel/blur", kWhite.WithAlpha(0));
  wheel.Stretched().Sprite(m_Look.rim);
  for (int i = 0; i < kBulbs; ++i) {
    const float angle = 2 * kPi * float(i) / kBulbs;
    auto& bulb = wheel.At(kBulbRadius * std::sin(angle), kBulbRadius * std::cos(angle)).Icon("lucky_wheel/bulb", 30);
    m_Bulbs.push_back(bulb);
  }
  wheel.Icon(m_Look.hub, kHubSize);
  m_Pointer = wheel.At(0, kPointerY).Child("Pointer", {84, 108}).Pivoted({0.5f, 0.78f});
  kit::Box(*m_Pointer).Stretched().Sprite(m_Look.pointer);
}

bool PrizeWheel::Setup(const WheelData& data) {
  m_Pieces = data.pieces;
  m_TotalWeight = 0;
  for (size_t i = 0; i < m_Pieces.size(); ++i) {
    WheelPiece& piece = m_Pieces[i];
    piece.CheckConvertToCoins();
    piece.Index = int(i);
    m_TotalWeight += std::max(0.f, piece.chance);
    piece._weight = m_TotalWeight;
  }

  for (const auto& child : m_Slices->Children()) child->Destroy();
  const kit::Box slices(*m_Slices);
  const float slice = SliceAngle();
  for (size_t i = 0; i < m_Pieces.size(); ++i) {
    const float middle = slice * float(i);
    const Color color = m_Look.slices.empty() ? kWhite : m_Look.slices[i % m_Look.slices.size()];
    slices.Stretched()
        .Sprite("lucky_wheel/slice", color)
        .SetFillMethod(FillMethod::Clockwise, middle - slice / 2)
        .SetFill(1 / float(m_Pieces.size()));
  }
  // Under the prizes, so that it brightens the slice and not their pictures.
  m_Highlight = slices.Stretched().Sprite("lucky_wheel/slice", kWhite);
  m_Highlight->SetAdditive().SetFill(1 / float(std::max<size_t>(1, m_Pieces.size())));
  m_Highlight->node.SetActive(false);
  for (size_t i = 0; i < m_Pieces.size() && m_Pieces.size() > 1; ++i) {
    Node& spoke = slices.Child("Spoke");
    spoke.SetLocalEuler({0, 0, -(slice * float(i) + slice / 2)});
    kit::Box(spoke).At(0, kDiscSize / 4).Sized(5, kDiscSize / 2).Sprite("lucky_wheel/spoke", m_Look.divider);
    kit::Box(spoke).At(0, kPegRadius).Icon("lucky_wheel/peg", 26);
  }
  const float pieceWidth = std::min(150.f, 2 * kPi * (kPieceRadius + 80) / float(std::max<size_t>(1, m_Pieces.size())));
  for (size_t i = 0; i < m_Pieces.size(); ++i) {
    Node& arm = slices.Child("Piece");
    arm.SetLocalEuler({0, 0, -slice * float(i)});
    kit::Box(arm).At(0, kPieceRadius).Child("Prize").Build<LuckyWheelPiece>(pieceWidth).Init(m_Pieces[i]);
  }

  m_Angle = 0;
  Turn(0);
  if (m_TotalWeight > 0) return true;
  Log::Error("A wheel of {} pieces has no prize that can be drawn, and cannot spin", m_Pieces.size());
  return false;
}

int PrizeWheel::Pick() const {
  if (m_TotalWeight <= 0) return -1;
  const double roll = double(Random::Value()) * m_TotalWeight;
  for (const WheelPiece& piece : m_Pieces) {
    if (piece.chance > 0 && roll < piece._weight) return piece.Index;
  }
  // A roll that rounding has put at the very end goes to the last piece that can be drawn.
  for (auto piece = m_Pieces.rbegin(); piece != m_Pieces.rend(); ++piece) {
    if (piece->chance > 0) return piece->Index;
  }
  return -1;
}

void PrizeWheel::SpinTo(int index) {
  if (m_IsSpinning || index < 0 || index >= int(m_Pieces.size())) {
    return Log::Error("The wheel cannot spin to piece {} of {}", index, m_Pieces.size());
  }
  m_IsSpinning = true;
  m_Lights = Lights::Chase;
  const WheelPiece piece = m_Pieces[size_t(index)];
  if (onSpinStart) onSpinStart(piece);

  // Turning clockwise, the angle falls; the piece is under the pointer when the angle is its own.
  const float slice = SliceAngle();
  const float landing = slice * float(index) + Random::Range(-kLandingSpread, kLandingSpread) * slice;
  const float target = m_Angle - float(kTurns * 360) - Wrapped(m_Angle - landing);
  Tweens()
      .Value(m_Angle, target, LuckyWheels().spinDuration, Bind([this](float angle) { Turn(angle); }))
      .Eased(Ease::OutQuart)
      .OnComplete(Bind([this, piece] {
        m_IsSpinning = false;
        m_Highlight->SetFillMethod(FillMethod::Clockwise, SliceAngle() * (float(piece.Index) - 0.5f));
        m_Lights = Lights::Flash;
        m_LightTime = 0;
        Tweens().Rotate(m_Pointer, Vec3(0), 0.15f);
        if (onSpinEnd) onSpinEnd(piece);
      }));
}

int PrizeWheel::IndexAtPointer() const {
  if (m_Pieces.empty()) return -1;
  return int(std::lround(Wrapped(m_Angle) / SliceAngle())) % int(m_Pieces.size());
}

void PrizeWheel::Turn(float angle) {
  const double now = Time::Now();
  const float speed = now > m_TurnedAt ? std::abs(angle - m_Angle) / float(now - m_TurnedAt) : 0;
  m_Blur->SetAlpha(m_IsSpinning ? std::clamp((speed - kBlurFrom) / kBlurRange, 0.f, kBlurMost) : 0);
  m_TurnedAt = now;
  m_Angle = angle;
  m_Disc->SetLocalEuler({0, 0, angle});
  if (m_Pieces.size() < 2) return;
  // The pegs sit between the slices. The one coming up pushes the pointer aside, which snaps back as it goes by.
  const float slice = SliceAngle();
  const float sincePeg = Wrapped(-angle - slice / 2) / slice;
  const int peg = int(std::floor((-angle - slice / 2) / slice));
  // At full speed the pegs pass too fast to hear each one: the clicks run together into a whirr.
  if (m_IsSpinning && peg != m_LastPeg && now - m_TickedAt >= kTickInterval) {
    m_TickedAt = now;
    AudioManager::PlaySfx("WheelTick", kTickVolume);
    HapticManager::VibrateWeak();
  }
  m_LastPeg = peg;
  const float share = sincePeg - std::floor(sincePeg);
  const float push = std::max(0.f, share - (1 - kPegReach)) / kPegReach;
  m_Pointer->SetLocalEuler({0, 0, kPointerSwing * push});
}

void PrizeWheel::OnUpdate() {
  m_LightTime += Time::Delta();
  if (!m_IsSpinning && m_IdleSpeed != 0) Turn(m_Angle - m_IdleSpeed * Time::Delta());
  for (size_t i = 0; i < m_Bulbs.size(); ++i) {
    bool lit = false;
    switch (m_Lights) {
      case Lights::Idle: lit = (int(i) + int(m_LightTime / 0.5f)) % 2 == 0; break;
      case Lights::Chase: lit = (int(i) + int(m_LightTime * 14)) % 3 == 0; break;
      case Lights::Flash: lit = int(m_LightTime * 6) % 2 == 0; break;
    }
    m_Bulbs[i]->SetTint(lit ? m_Look.bulb : m_Look.bulb.WithAlpha(0.35f));
  }
  if (m_Lights == Lights::Flash && m_LightTime > kFlashTime) m_Lights = Lights::Idle;
  const bool flashing = m_Lights == Lights::Flash;
  if (!m_Highlight) return;
  m_Highlight->node.SetActive(flashing);
  if (flashing) m_Highlight->SetAlpha(0.15f + 0.3f * (1 + std::cos(m_LightTime * 2 * kPi * 2)) / 2);
}

}  // namespace velmora
