#pragma once

#include "economy/lucky_wheel/prize_wheel.h"
#include "ui/kit/kit.h"

namespace velmora {

/// What the lucky and the super wheel's screens have in common: a stage over the dimmed home with a title ribbon, the
/// wheel on its stand, and the effects of a spin.
struct WheelStage {
  struct Look {
    Color washTop, washBottom;
    kit::Tone ribbon;
    kit::Text title;
    // Empty where the rules write it.
    kit::Text subtitle;
    PrizeWheelLook wheel;
  };

  WheelStage(Node& root, Look look, const kit::Action& onClose);

  /// For the lines under the wheel and the buttons, from the top.
  kit::Box under;
  Handle<Label> subtitle;
  Handle<kit::PushButton> close;
  Handle<PrizeWheel> wheel;
  Handle<Node> spinEffect;
  Handle<Node> spinDoneEffect;
};

/// The moment a wheel stops: the prize's slice lights up with a chime, the spin's streaks fade, and after a breath the
/// prize may be shown.
Routine CoCelebrateSpin(Handle<Node> spinEffect, Handle<Node> spinDoneEffect);

/// A spin button that swells gently while it can be pressed, as its "ButtonScale" clip.
void AddButtonScale(kit::PushButton& button);

}  // namespace velmora
