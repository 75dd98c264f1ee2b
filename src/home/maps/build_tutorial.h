#pragma once

#include "core/prelude.h"

namespace velmora {

class BuildPanel;
class LocalizedText;

/// The two lessons of building: how to build, on the first visit, and what comes after the first map.
class BuildTutorial : public Component {
 public:
  void Build(Node& root, Handle<BuildPanel> buildPanel, Vec2 buttonPosition);

  void OpenTutorial(int index);
  void CloseTutorial();
  bool IsShown() const { return node.IsActiveSelf(); }
  int CurrentTutorial() const { return m_CurrentTutorial; }

 private:
  Handle<BuildPanel> m_BuildPanel;
  Handle<Node> m_DescriptionText;
  Handle<Node> m_CompleteText;
  Handle<LocalizedText> m_CompleteLabel;
  Handle<ClipPlayer> m_TutorialAnimation;
  int m_CurrentTutorial = 0;
  bool m_HasPlayedFirstTutorial = false;
};

}  // namespace velmora
