#pragma once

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
  void OnEnable() override;
  void OnStart() override { ShowTime(); }
  void OnDisable() override;
  void OnSecondPassed();
  void ShowTime();

  Handle<Label> m_TimeText;
  bool m_Closing = false;
};

}  // namespace velmora
