#pragma once

#include "puzzle/tutorial/tutorial.h"

namespace velmora {

struct TutorialGamePlayData;
class TutorialTap;

/// The first lesson: a hand points at one marked tray after another until all have been tapped.
class TutorialGamePlay final : public Component, public Tutorial {
 public:
  /// The level's trays must exist.
  void Init(const TutorialGamePlayData& data);
  const Handles<Node>& AllTargetForTutorial() const { return allTargetForTutorial; }

  bool IsLockControl() const override { return isLockControl; }
  void Setup() override;
  void Hide() override;

 private:
  void PlayTutorial();
  void OnPlayTutorialComplete(Node& target);
  void ReportStep(const std::string& status) const;

  Handles<Node> allTargetForTutorial;
  Handle<TutorialTap> currentTutorial;
  bool isLockControl = false;
  int tapIndex = 0;
  /// The wait before the first step.
  Tween m_Opening;
};

}  // namespace velmora
