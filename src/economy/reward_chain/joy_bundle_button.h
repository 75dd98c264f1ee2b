#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// The reward chain's button on the home screen. It joins each new window of the chain, opens the chain the first time,
/// and counts the window down. Its dot tells of a step that costs nothing.
class JoyBundleButton : public HomeButton {
 public:
  void Build(Node& root);

  void OnHomeEntered() override;
  void UpdateUI();
  void OpenJoyBundle();

 private:
  void OnEnable() override;
  void OnTimeUp() override;

  DateTime m_EndedEventTime;
  bool buttonClicked = false;
};

}  // namespace velmora
