#pragma once

#include "boosters/booster.h"

namespace velmora {

class ClearableElement;
class MagicWandUI;

/// Spends its charge to enter wand mode. The next thing tapped on the board is then lifted, freed of its obstacles and
/// filled with cups from anywhere in the queue.
class MagicWandBooster final : public Booster {
 public:
  MagicWandBooster() : Booster(BoosterType::MagicWand) {}

  /// It waits for the tap.
  bool IsModeOn() const { return m_MagicWandModeIsOn; }
  /// Ends wand mode without a use. The charge stays spent.
  void TurnOffMagicWand();

 private:
  void OnClickBooster(Callback callbackCanComplete, Callback onEnd) override;
  void OnUpdate() override;
  Routine StartClearElement(Handle<ClearableElement> clearableElement);
  void Finish();

  Handle<MagicWandUI> m_MagicWandBoosterUI;
  bool m_MagicWandModeIsOn = false;
  /// Releases the button.
  Callback callback;
};

}  // namespace velmora
