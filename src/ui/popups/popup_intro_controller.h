#pragma once

#include <functional>

#include "ui/kit/box.h"
#include "ui/kit/countdown.h"
#include "ui/popups/popup_intro_data.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

struct IntroOptions {
  // The big button, while there is time left. The popup stays open.
  Callback onClick;
  // When the time is up, which may be inside Init.
  Callback onFinish;
  // Fills the text's {0}.
  std::string contentArg;
  // Fills it with a number of things instead, in the form of the text that agrees with it.
  std::optional<int> contentCount;
  float customFontSize = 33;
  bool hideQuitButton = false;
  // The button counts down to the next round instead, and the popup closes when that begins.
  bool waitingNextEvent = false;
};

// Introduces a timed event, and counts down the time that it has left.
class PopupIntroController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "PopupIntro";
  void Build(Node& root);
  void Init(IntroType introType, int remainTime, IntroOptions options = {});
  void SetCustomContentKey(const TextId& key, const std::string& arg = {});
  void SetCustomButtonKey(const TextId& key, const std::string& arg = {});
  void OnKeyBack() override;

 private:
  // Gives the layout the entry's colours, title and picture.
  void Dress();
  void OnTick();
  void OnClickButton();
  void Refresh();
  void SetFinishState();

  Handle<kit::Plate> m_Tittle;
  Handle<Node> m_Stage;
  Handle<Image> m_MainPopup;
  Handle<Image> m_Content;
  Handle<kit::Plate> m_Timer;
  Handle<Label> m_ContentText;
  Handle<kit::PushButton> m_StartButton;
  Handle<Node> m_CloseButton;

  IntroData m_PopupData;
  int m_RemainTime = 0;
  kit::Countdown m_Countdown;
  bool m_IsFinished = false;
  bool m_HideQuitButton = false;
  bool m_WaitingNextEvent = false;
  Signal<> m_OnClickPlay;
  Signal<> m_OnFinishEvent;
};

}  // namespace velmora
