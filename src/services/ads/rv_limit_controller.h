#pragma once

#include "ui/kit/countdown.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

/// Tells the player how long it is until videos are allowed again, and closes itself then.
class RvLimitController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "RvLimit";

  void Build(Node& root);
  void OnKeyBack() override;

  int remainSeconds = 0;

 private:
  void OnStart() override;

  Handle<Label> m_TimeText;
  kit::Countdown m_Countdown;
  bool m_Closing = false;
};

}  // namespace velmora
