#pragma once

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

/// The tapping hand. Its fingertip is the node's position.
class TutorialTap final : public Component {
 public:
  static constexpr std::string_view NAME = "Tutorials/TutorialTap";

  void Build(Node& root);

  /// Fades in over a thing of the 3D scene.
  void Play(const Node& target);
  /// Fades in at a point of the screen, such as a button's position.
  void Play(Vec3 screenPosition);
  /// Likewise but slowly, and also when it has been hidden; does nothing while it shows.
  void Replay(Vec3 screenPosition);
  void Show(float duration = 1);
  void Hide(bool immediately = false);
  /// True until it has faded out.
  bool IsPlaying() const { return m_IsPlaying; }

 private:
  void OnLateUpdate() override;

  Handle<Group> canvasGroup;
  Handle<const Node> m_Target;
  Tween m_TweenFade;
  bool m_IsPlaying = false;
};

}  // namespace velmora
