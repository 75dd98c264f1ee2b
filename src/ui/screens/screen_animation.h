#pragma once

#include "core/prelude.h"

namespace velmora {

// clang-format off
enum class ScreenAnimation {
  BottomHide, BottomShow, FadeHide, FadeShow, LeftHide, LeftShow, RightHide, RightShow,
  RotateHide, RotateShow, ScaleHide, ScaleShow, TopHide, TopShow,
};
// clang-format on

// The name of a screen clip, given as a text or as a ScreenAnimation. An empty one plays nothing.
struct AnimationName : std::string {
  using std::string::string;
  AnimationName(std::string name) : std::string(std::move(name)) {}
  AnimationName(ScreenAnimation animation);
};

// Plays the clips of a screen, a shield or the tooltip on real time, whatever the game's time scale.
class UnscaledAnimation final : public ClipPlayer {
 public:
  UnscaledAnimation();

  // Replaces the clip that is playing, and its callback. `from` is a time into the clip.
  void Play(std::string_view clip, Callback onAnimationEnd = {}, float speed = 1, float from = 0);
  void PauseAtBeginning(std::string_view clip);
  // Gives this node one of the stock clips: a ScreenAnimation, "ShieldShow" or "ShieldHide". False for any other name.
  bool AddStockClip(const std::string& name);

 private:
  Callback m_OnAnimationEnd;
};

}  // namespace velmora
