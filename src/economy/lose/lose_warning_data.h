#pragma once

#include <functional>

namespace velmora {

enum class FailureType;

/// The event items gathered in a level, which only a win credits.
struct TokenEvent {
  int collectToken = 0;
  int strawberryToken = 0;
};

using CallbackRevive = std::function<void(int coin, FailureType failureType)>;
using CallbackBool = std::function<void(bool)>;

/// What the level tells the revive popup.
struct LoseWaringData {
  bool isHardLevel = false;
  TokenEvent tokenEvent;
  /// With the coins to charge; 0 after a video.
  CallbackRevive onOk;
  /// With whether the loss counts towards a fail offer.
  CallbackBool onCancel;
  /// No slot is left to add, so playing on sorts the cups.
  bool isThirdRevive = false;
  /// The revives offered before this one in the level.
  int attemp = 0;
  FailureType failureType{};
};

}  // namespace velmora
