#pragma once

#include "economy/lucky_wheel/lucky_wheel_data.h"

namespace velmora {

class LuckyWheelPiece;

/// How a wheel looks: its ring, its pointer, and the colours that its slices take in turn.
struct PrizeWheelLook {
  Picture rim = "lucky_wheel/rim";
  Picture pointer = "lucky_wheel/pointer";
  Picture hub = "lucky_wheel/hub";
  std::vector<Color> slices;
  Color divider = kWhite;
  Color bulb = Color::Hex(0xfff3b0);
};

/// A wheel of prizes. Spin draws one by its chance and turns the wheel to it, slowing down as a real one would, with a
/// click of the pointer at each peg; the callbacks hear of the prize when the spin starts and when the wheel stops.
class PrizeWheel : public Component {
 public:
  static constexpr float kSize = 600;

  void Build(Node& root, PrizeWheelLook look);

  /// Lays the wheel's prizes out, card packs turned into coins outside their season. A wheel on which no prize can be
  /// drawn is logged, and refused with false.
  bool Setup(const WheelData& data);
  /// The place of a prize drawn by weight; a chance of 0 or less is never drawn. -1 for a wheel that was refused.
  int Pick() const;
  void Spin() { SpinTo(Pick()); }
  void SpinTo(int index);

  bool IsSpinning() const { return m_IsSpinning; }
  const std::vector<WheelPiece>& Pieces() const { return m_Pieces; }
  /// Turns the wheel slowly while it waits, to draw the eye; 0 holds it still.
  void SetIdleSpeed(float degreesPerSecond) { m_IdleSpeed = degreesPerSecond; }
  /// The prize under the pointer now.
  int IndexAtPointer() const;

  std::function<void(const WheelPiece&)> onSpinStart;
  std::function<void(const WheelPiece&)> onSpinEnd;

 private:
  enum class Lights { Idle, Chase, Flash };

  void OnUpdate() override;
  float SliceAngle() const { return 360.f / float(std::max<size_t>(1, m_Pieces.size())); }
  void Turn(float angle);

  PrizeWheelLook m_Look;
  Handle<Node> m_Disc;
  Handle<Node> m_Slices;
  Handle<Node> m_Pointer;
  // Lights up the slice under the pointer when the wheel has stopped.
  Handle<Image> m_Highlight;
  // Streaks that show how fast it turns.
  Handle<Image> m_Blur;
  Handles<Image> m_Bulbs;
  std::vector<WheelPiece> m_Pieces;
  double m_TotalWeight = 0;
  // Degrees, counter-clockwise, without wrapping.
  float m_Angle = 0;
  int m_LastPeg = 0;
  bool m_IsSpinning = false;
  Lights m_Lights = Lights::Idle;
  float m_LightTime = 0;
  float m_IdleSpeed = 0;
  double m_TurnedAt = 0;
  double m_TickedAt = 0;
};

}  // namespace velmora
