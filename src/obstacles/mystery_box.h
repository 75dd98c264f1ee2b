#pragma once

#include "core/prelude.h"

namespace velmora {

/// The gift box that hides a tray's colours until nothing covers it.
///
///     m_Animation->Child("MysteryBox").Build<MysteryBox>(places).SetUp(node, callback);
class MysteryBox final : public Component {
 public:
  Signal<> OnOpenBox;

  void Build(Node& root, int places);
  void SetUp(const Node& tray, Callback callback);

  bool IsOpen() const { return isOpen; }
  /// Opens it, once, and ends with the animation.
  Routine Open();

 private:
  void Shade(float brightness);

  Handle<ClipPlayer> m_Anim;
  Handle<Node> m_Mark;
  bool isOpen = false;
};

}  // namespace velmora
