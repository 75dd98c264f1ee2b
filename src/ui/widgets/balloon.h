#pragma once

#include "ui/widgets/canvas_group_transition.h"

namespace velmora {

// Where a bubble's arrow sits along its width.
enum class BalloonMode { Left, Right, Middle };

// A speech bubble that stands on its node's position, with an arrow below it there. It keeps within the screen,
// and removes itself after the player's next press anywhere.
class Balloon : public CanvasGroupTransition {
 public:
  bool m_HiddenOnTap = true;
  Handle<Image> BallonImage;
  Handle<Image> ArrowImage;

  // Unless immediate, it is destroyed soon after.
  void Hide(bool immediately = false) override;
  // Moves the body. The arrow goes on marking the same x, unless it is told to move along.
  void SetupCustomPosition(float offsetX = 0, float offsetY = 0, bool isSetupArrow = true);
  // Hangs it below its point instead.
  void PointUp();

 protected:
  // Makes the empty body, which is the node itself.
  void BuildBody();
  // Puts the arrow, and the marked point, at this fraction of the width.
  void PlaceArrow(float fraction);
  void Appear();

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  Tween m_Scaling;
  bool m_Leaving = false;
};

// A bubble with a short text: parent.Child("Hint").Build<MessageBallon>().Init(text).
class MessageBallon : public Balloon {
 public:
  void Build(Node& root);

  void Init(const std::string& messageText);
  void Init(const std::string& messageText, BalloonMode mode);
  // A longer text wraps.
  void LimitBalloonWidth(float maxWidthValue);

 private:
  void FitText();

  Handle<Label> m_MessageText;
  float m_MaxWidth = 600;
};

}  // namespace velmora
