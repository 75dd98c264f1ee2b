#pragma once

#include "ui/kit/box.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class Chest;

/// Presents the bomb bridge: the event's countdown, the wait for the next duel, the winner's chest, and the way into
/// the duel.
class LiveOpsBombBridgeEventIntroController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsBombBridgeEventIntro";

  void Build(Node& root);
  void OnClickJoinButton();
  void OnChestTap();
  void OnClickTutorial();
  void OnKeyBack() override;

 private:
  void OnStart() override;
  void OnTick();
  void Redraw();
  void ShowChest(bool shown);
  void ShowEndState();

  Handle<Label> m_TimeText;
  Handle<Label> m_TimeWaitingText;
  Handle<Label> m_SubTittle;
  Handle<Chest> m_Chest;
  Handle<Node> m_Bomb;
  Handle<Node> m_Balloons;
  Handle<kit::PushButton> m_PlayButton;
  Handle<Node> m_Timer;
  Handle<Node> m_Info;
  Handle<Node> m_CloseButton;
  int m_RemainTime = 0;
  kit::Countdown m_Countdown;
  bool m_IsEnded = false;
};

}  // namespace velmora
