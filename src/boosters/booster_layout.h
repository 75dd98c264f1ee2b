#pragma once

#include "config/items/booster_type.h"
#include "ui/kit/kit.h"

namespace velmora {

class BoosterBadges;

/// A booster's square button with its badges, as the bar and the recommendation show it. It is named after the type.
struct BoosterFace {
  BoosterFace(Node& root, BoosterType type, float size, const kit::Action& action);

  Handle<kit::PushButton> button;
  Handle<BoosterBadges> badges;
  /// "Hint", "Idle" and "ScaleOutInNoLoop".
  Handle<ClipPlayer> anim;
};

/// Adds a looping picture, of `kExplanationSize`, that shows what the booster does.
Node& BuildBoosterPicture(Node& parent, BoosterType type);

}  // namespace velmora
