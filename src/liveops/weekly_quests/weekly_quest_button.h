#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// The weekly quests' button on the home screen: the time left in the quest week, and a dot for a new week's quests or
/// a chest that the stars have opened. It opens the quest screen.
class WeeklyQuestButton : public HomeButton {
 public:
  void Build(Node& root);

  void Redraw() override;
  void OnButtonTap();

 private:
  void OnTimeUp() override;
};

}  // namespace velmora
