#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// The login week on the home tab, from its unlock level while the login runs. Its notice shows while a day waits to
/// be claimed; the home and the popup redraw it. It has no behaviour of its own.
class DailyLoginButton : public HomeButton {
 public:
  void Build(Node& root);
  void Redraw() override;
};

}  // namespace velmora
