#pragma once

#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

namespace kit {
class Plate;
class PushButton;
}  // namespace kit

/// Greets a new season and leads to the pass; once the season is over, says so, and closing it retires the season's
/// button from the home screen.
class SeasonPassIntroController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "SeasonPassIntro";

  /// Queues it; a greeting waits behind the home screen's gate.
  static void Open(ScreenOptions options = {});

  void Build(Node& root);

  void OpenSeasonPass();
  void OnKeyBack() override;
  void SetupFinishedState();
  void UpdateUI();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnASecondPassedOnForeground();

  Handle<kit::Plate> m_TimerText;
  Handle<Label> m_DescriptionText;
  Handle<kit::PushButton> m_PlayButton;
  Handle<Image> m_TitleImage;

  int m_RemainTime = 0;
  kit::Countdown m_Countdown;
  bool m_IsFinish = false;
};

}  // namespace velmora
