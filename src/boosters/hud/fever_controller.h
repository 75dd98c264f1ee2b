#pragma once

#include "core/prelude.h"

namespace velmora {

/// One word of praise, which bursts onto the screen and fades by itself.
class Fever final : public Component {
 public:
  void Build(Node& root, std::string_view textId, Color color);
  void Show();
  void Hide();

 private:
  Handle<ClipPlayer> m_Anim;
  Handle<Node> m_Word;
  Handle<ParticleEmitter> m_particleSystem;
};

/// Praises trays that are finished in quick succession. It places itself: `ui.Child("Fever").Build<FeverController>()`.
class FeverController final : public Component {
 public:
  void Build(Node& root);
  /// A tray has been finished.
  void CheckFever();

 private:
  double timePackDone = 0;
  int countPackComplete = 0;
  /// Nice, Cool, Great, Awesome, Epic.
  Handles<Fever> m_Fevers;
};

}  // namespace velmora
