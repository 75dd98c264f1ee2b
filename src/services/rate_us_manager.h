#pragma once

#include "core/singleton.h"

namespace velmora {

/// Spaces out the prompts to rate the game, by time played.
class RateUsManager : public Singleton<RateUsManager> {
 public:
  /// Shows the prompt if the player's level, the cool-down and the event schedule all allow it.
  void Show();

 private:
  void OnStart() override;
  void OnResume() override;
};

}  // namespace velmora
