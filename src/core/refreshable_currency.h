#pragma once

#include "core/prelude.h"

namespace velmora {

/// Base of the coin counters, so that one call can redraw them all.
class RefreshableCurrency : public Component {
 public:
  /// Redraws every counter that has woken, hidden ones too, oldest first.
  static void RefreshAll();

  virtual void RefreshCurrency() {}
  virtual void Punch(float punch, float duration);

 protected:
  /// An override calls this too.
  void OnWake() override;

 private:
  Tween m_Punch;
};

}  // namespace velmora
