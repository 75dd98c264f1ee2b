#pragma once

#include "core/prelude.h"

namespace velmora {

/// Shows the banner while no screen is open over its scene.
class BannerManager : public Component {
 public:
  static constexpr float BANNER_DELAY = 0.5f;

  /// Whether this player gets banners at all.
  static bool IsWanted();
  /// The room that a scene leaves to the banner at its bottom, in canvas units: 0 for a player without banners.
  static float Clearance();

 private:
  enum class BannerState { HIDDEN, SHOWN };

  void OnEnable() override;
  void OnDisable() override;
  void OnScreenCountChanged(int count);
  Routine CoShow();
  Routine CoHide();
  void Hide();

  BannerState m_BannerState = BannerState::HIDDEN;
};

}  // namespace velmora
