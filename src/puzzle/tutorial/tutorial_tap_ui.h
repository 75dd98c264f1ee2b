#pragma once

#include "puzzle/forward.h"
#include "puzzle/tutorial/tutorial.h"

namespace velmora {

struct TutorialTapUIData;
class TutorialTap;

/// A lesson that points at a booster button until it is pressed.
class TutorialTapUI : public Component, public Tutorial {
 public:
  void Init(const TutorialTapUIData& data);
  const std::string& NameItem() const { return nameItem; }

  bool IsLockControl() const override { return isLockControl; }
  void Setup() override;
  void Hide() override;

 private:
  Routine PlayTutorial();
  Handle<Booster> FindBooster() const;

  std::string nameItem;
  bool isLockControl = true;
  Handle<TutorialTap> currentTutorial;
  /// Set while the hand points at it.
  Handle<Button> button;
};

/// Stands first among a level's lessons without showing anything.
class TutorialUndo final : public TutorialTapUI {
 public:
  void Setup() override {}
};

}  // namespace velmora
