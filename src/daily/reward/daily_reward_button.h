#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// The daily reward on the home tab: how many gifts can be taken now, or the timed gift's countdown.
class DailyRewardButton : public HomeButton {
 public:
  void Build(Node& root);
  void Redraw() override;
  void OnHomeEntered() override;

  int timeRemain = 0;
  void UpdateButtonStatus();
  void UpdateAvailableRewardUI(int count);
  void UpdateNotAvailableRewardUI();
  void DailyRewardButtonTap();
  /// Opens the popup as the home screen's greetings do, behind the others.
  static void Offer(bool byItself);

 private:
  void OnEnable() override;
  void OnResume() override;
  void OnASecondPassedOnForeground(std::string);

  // A resume on a new day shows the count 5 until the next second, even with no video ready.
  bool m_HoldsNewDayBadge = false;
  Handle<kit::Plate> m_AmountStatus;
};

}  // namespace velmora
