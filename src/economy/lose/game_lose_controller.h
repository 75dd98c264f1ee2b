#pragma once

#include "ui/screens/screen_controller.h"

namespace velmora {

/// The screen of a lost level. It takes the life, and leads home or into another try.
class GameLoseController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "GameLose";

  /// Once every other screen has closed.
  static void Open(int level);

  void Build(Node& root);
  void Init(int level);
  void GoHome() { ShowInterstitials(ToHome); }
  void PlaySceneGame() { ShowInterstitials(ToGame); }
  void OnKeyBack() override {}

 private:
  static void ToHome();
  static void ToGame();

  void OnStart() override;
  void TakeLife();
  void ShowInterstitials(Callback callback);
  Routine CoLeave(Callback callback);

  Handle<Label> levelText;
  Handle<ClipPlayer> m_HeartBreak;
  bool m_IsLifeTaken = false;
  RoutineHandle m_Leaving;
};

}  // namespace velmora
