#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// On the model of an express cup: its glow, and its call for the countdown.
class EDCup final : public Component {
 public:
  /// It is the first express cup in the level's order.
  bool IsFirstEDCup = false;

  /// The express part of this cup, if it has one.
  static Handle<EDCup> Of(const Node& cup) { return cup.FindInChildren<EDCup>(Inactive::Include); }

  void Build(Node& root);
  /// From now on the glow follows this cup's jumps.
  void Attach(CupCoffee& cup);
  /// Glows, once the countdown has appeared and the cup is out of the machine.
  void PlayEffect();
  void StopEffect();
  /// Opens the countdown at this cup as soon as the level is in play.
  void ShowRushPopup();
  bool IsOutMachine() const;

 private:
  Routine CoShowRushPopup();

  Handle<CupCoffee> coffeeCup;
  Handle<ParticleEmitter> m_Eff;
};

/// Empty for all but an express cup.
Handle<EDCup> ExpressPart(const ConveyorItem& item);

}  // namespace velmora
