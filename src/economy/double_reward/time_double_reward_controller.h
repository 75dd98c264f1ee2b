#pragma once

#include "ui/screens/screen_controller.h"

namespace velmora {

/// Offers a while of doubled level rewards for a video.
class TimeDoubleRewardController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "TimeDoubleReward";

  static void Open();

  void Build(Node& root);
  void OnAdsClickButton();
  void OnKeyBack() override;
};

}  // namespace velmora
