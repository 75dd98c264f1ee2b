#pragma once

#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class PopupIntroController;
class StrawberryJuiceItem;
class StrawberryJuiceProgressBar;
namespace kit {
class Plate;
}

/// The strawberry juice's screen: every milestone with its reward and state, the bar towards the next, and the time
/// left. It only shows; the home button pays. Closing it once the window is over retires the event.
class StrawberryJuiceController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "StrawberryJuice";

  static void Open();

  void Build(Node& root);

  void Init(const StrawberryJuiceData& data);
  void ScrollTocurrentItem(int index);
  void SetupFinishedState();
  void OpenTutorial();
  void OnClickPlayButton();
  void OnKeyBack() override;

 private:
  void OnEnable() override;
  void OnASecondPassedOnForeground();
  Routine CoScrollToMilestone(int index);

  Handle<kit::Plate> m_TimerText;
  Handle<ScrollView> m_Scroll;
  Handle<Node> m_ContentTransform;
  Handle<Node> m_TutorialButtonObject;
  Handle<Node> m_EndedNote;
  Handle<StrawberryJuiceProgressBar> m_StrawberryJuiceProgressBar;

  StrawberryJuiceData m_StrawberryJuiceData;
  Handles<StrawberryJuiceItem> m_ItemList;
  bool m_IsFinish = false;
  int m_TimeRemain = 0;
  kit::Countdown m_Countdown;
};

/// "12 red cups": this many of the items that the juice counts, in the player's language.
std::string StrawberryJuiceItemsText(int count);
/// What to collect for the next milestone, for the introduction's text; empty once every milestone is paid.
std::string StrawberryJuiceIntroText();
/// Gives the event's introduction the juice's bar, and its last words once every milestone is paid.
void DressStrawberryJuiceIntro(PopupIntroController& popup);

}  // namespace velmora
