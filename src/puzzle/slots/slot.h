#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// One place of the slot bar. A support slot waits out of sight, or behind an unlock widget, until it is added.
class Slot final : public Component {
 public:
  /// It can take a tray.
  bool isReady = false;

  void Build(Node& root);
  /// Takes the theme's look. With a mode other than `none` it shows that unlock widget instead.
  void Setup(TypeTheme typeTheme, TraySlotMode traySlotMode, bool isSevenSlotsMode);

  /// The tray that stands in it or is on its way.
  Handle<PackCoffee> Occupant() const { return m_Occupant; }
  bool IsFree() const { return isReady && !m_Occupant; }
  /// For the board: the slot is taken from the moment that it is chosen, before the tray sets off.
  void SetOccupant(Handle<PackCoffee> tray) { m_Occupant = std::move(tray); }

  /// Blinks twice.
  void Waring();
  /// The burst when its tray is finished.
  void PlayEffect();
  void MoveNewPosition(Vec3 target, bool isImmediately);
  /// Where it stands, or will once it has moved.
  Vec3 Destination() const { return m_Destination; }
  /// Joins the bar, unless it has.
  void Unlock();
  void OnUnlockComplete();

 private:
  Handle<PackCoffee> m_Occupant;
  Handle<Model> m_MeshRenderer;
  Color baseColor;
  Vec3 m_Destination = kZero;
  Handle<ParticleEmitter> m_Effect;
  /// Empty unless it shows the locked look.
  Handle<Node> m_UnlockSlot;
  Tween m_Blinking;
};

}  // namespace velmora
