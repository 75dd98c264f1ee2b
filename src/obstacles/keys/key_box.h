#pragma once

#include "core/prelude.h"

namespace velmora {

/// The little chest, 3.2 wide and 2.4 deep, that keeps keys until a lock can take them. It stays out of sight until the
/// first key comes; a tap on it shows what it holds.
///
///     theme.m_ItemContainer = root.Child("KeyBox").At(x, y, z).Build<KeyBox>();
class KeyBox final : public Component {
 public:
  void Build(Node& root);

  bool IsShown() const { return m_Collider->IsEnabled(); }
  void Show();
  void Open();
  void Close();
  /// Where keys land.
  Node& Container() const { return *m_Container; }

 private:
  void OnUpdate() override;
  void OnButtonTap();

  Handle<Node> m_Container;
  Handle<ClipPlayer> m_Anim, m_ShowAnim;
  Handle<BoxCollider> m_Collider;
  bool m_IsOpen = false;
};

}  // namespace velmora
