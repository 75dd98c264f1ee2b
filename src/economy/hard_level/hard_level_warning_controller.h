#pragma once

#include "ui/screens/screen_controller.h"

namespace velmora {

/// Announces a hard level, closes itself, and leaves its emblem for the level to take in.
class HardLevelWarningController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "HardLevelWarning";

  /// Once every other screen has closed.
  static void Open(Callback callback);

  void Build(Node& root);
  void OnKeyBack() override {}

  /// Runs when the screen has closed.
  Callback callback;

 private:
  static constexpr std::string_view kClip = "Warning";

  void OnStart() override { StartTask(CoWarn()); }
  Routine CoWarn();

  Handle<Node> m_WarningImage;
  Handle<ClipPlayer> m_Anim;
};

}  // namespace velmora
