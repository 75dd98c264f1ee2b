#pragma once

#include "core/prelude.h"

namespace velmora {

/// The message of a failure goes to analytics as it is.
struct CloudResult {
  bool success = false;
  std::string message;
  /// The record's text, after a successful load.
  std::string data = {};
};

/// Sign-in, and the one cloud slot that holds the record. A failure is a result, never an exception.
namespace SaveGameService {

inline constexpr char SAVE_NAME[] = "player_save_data";
/// The message of the one failed load that says what the slot holds: nothing.
inline constexpr char kEmptySlotMessage[] = "Load successful but no data found";

Async<CloudResult> SignInForSaveGameAsync();
Async<CloudResult> ManuallySignInForSaveGameAsync();
/// The platform has no sign-out: the game only stops using the account.
Async<bool> SignOutForSaveGameAsync();
/// A slot that was never written is a failure.
Async<CloudResult> LoadFromCloudAsync();
Async<CloudResult> SaveToCloudAsync(std::string data, TimeSpan playedTime);

/// Reports an outcome a second from now. The action is "SignIn", "Save" or "Load".
void SendAnalyticsEvent(bool status, std::string action, std::string message);
/// The account's id, if the player is signed in.
std::optional<std::string> GetSaveUUID();

}  // namespace SaveGameService

namespace SignInService {

/// True at once for a player who is signed in.
Async<bool> SignInForLeaderboardAsync();

}  // namespace SignInService
}  // namespace velmora
