/*
 * Keeps the player's progress in one named slot of the platform's game service, and signs the
 * player in. Loading and saving both open the slot first and go on only if that succeeds. The
 * cloud calls turn exceptions into a CloudResult with a message, so callers check the result
 * instead of catching.
 */
#include "services/cloud/save_game_service.h"

#include "core/user.h"
#include "engine/base/enum_names.h"
#include "engine/host/clock.h"
#include "platform/game_service.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

using Status = SavedGameRequestStatus;

constexpr float kAnalyticsDelay = 1;

// The status's name takes the place of {0} in the pattern.
CloudResult Failure(std::string_view pattern, Status status) { return {false, Format(pattern, EnumName(status))}; }

// Both public sign-ins end here and differ only in `interactive`. A refusal and an exception both
// come back as a failed result.
Async<CloudResult> CoSignIn(bool interactive) {
  try {
    Completion<SignInStatus> answered;
    GameService::Get().SignIn(interactive, answered);
    const SignInStatus status = co_await answered;
    co_return {status == SignInStatus::Success, Format("SignIn status: {0}", EnumName(status))};
  } catch (const std::exception& error) {
    co_return {false, fmt::format("SignIn failed: {}", error.what())};
  }
}

Completion<Status> OpenSlot() {
  Completion<Status> opened;
  GameService::Get().OpenSavedGame(SaveGameService::SAVE_NAME, opened);
  return opened;
}

}  // namespace

namespace SaveGameService {

Async<CloudResult> SignInForSaveGameAsync() { return CoSignIn(false); }

Async<CloudResult> ManuallySignInForSaveGameAsync() { return CoSignIn(true); }

// Does nothing and answers true: the player stays signed in to the game service.
Async<bool> SignOutForSaveGameAsync() { co_return true; }

Async<CloudResult> LoadFromCloudAsync() {
  try {
    if (const Status status = co_await OpenSlot(); status != Status::Success) {
      co_return Failure("Failed to open saved game for reading: {0}", status);
    }
    Completion<GameService::ReadResult> answered;
    GameService::Get().ReadSavedGame(SAVE_NAME, answered);
    GameService::ReadResult read = co_await answered;
    if (read.status != Status::Success) co_return Failure("Failed to read saved game data: {0}", read.status);
    // An empty slot isn't an error of the service, but there is nothing to load, so it fails with
    // a message of its own.
    if (read.bytes.empty()) co_return {false, kEmptySlotMessage};
    co_return {true, "Load successful", std::move(read.bytes)};
  } catch (const std::exception& error) {
    co_return {false, fmt::format("log-qzv: LoadFromCloud failed: {}", error.what())};
  }
}

// The data is taken by value because the coroutine is suspended while the slot opens, and a
// reference could outlive the caller's text by then.
Async<CloudResult> SaveToCloudAsync(std::string data, TimeSpan playedTime) {
  try {
    // Checked before the slot is opened, so being offline fails at once with a plain message.
    if (!GameService::Get().IsNetworkReachable()) co_return {false, "No internet connection - cannot save to cloud."};
    if (const Status status = co_await OpenSlot(); status != Status::Success) {
      co_return Failure("Failed to open saved game for saving: {0}", status);
    }
    Completion<Status> committed;
    GameService::Get().CommitSavedGame(SAVE_NAME, {playedTime, "Saved at: " + Clock::Now().ToString(), std::move(data)},
                                       committed);
    const Status status = co_await committed;
    co_return status == Status::Success ? CloudResult{true, "Save successful"}
                                        : Failure("Failed to save game data: {0}", status);
  } catch (const std::exception& error) {
    co_return {false, fmt::format("log-qzv: SaveToCloud failed: {}", error.what())};
  }
}

void SendAnalyticsEvent(bool status, std::string action, std::string message) {
  // The texts are moved into the callback, as it runs after this function has returned. User::data
  // is read only then.
  App().Tweens().After(kAnalyticsDelay, [status, action = std::move(action), message = std::move(message)] {
    auto& uuid = User::data->save_uuid;
    // Writes through the reference, so a found id is kept in User::data for later events. Without
    // a signed-in user it stays absent, the event carries null, and the next event asks again.
    if (!uuid) uuid = GetSaveUUID();
    if (status) return VL_Analytics::NexaSaveState(action, uuid);
    VL_Analytics::NexaSaveStateError(action, message, uuid);
  });
}

std::optional<std::string> GetSaveUUID() {
  if (GameService::Get().IsAuthenticated()) return GameService::Get().GetUserId();
  Log::Info("log-qzv: The game service's user is not authenticated");
  return std::nullopt;
}

}  // namespace SaveGameService

Async<bool> SignInService::SignInForLeaderboardAsync() {
  try {
    // A player who is already signed in is not asked again. Otherwise the sign-in is interactive.
    if (GameService::Get().IsAuthenticated()) co_return true;
    Log::Info("log-qzv: Starting authentication on Android...");
    Completion<SignInStatus> answered;
    GameService::Get().SignIn(true, answered);
    const SignInStatus status = co_await answered;
    Log::Info("log-qzv: Authentication status: {}", EnumName(status));
    co_return status == SignInStatus::Success;
  } catch (const std::exception& error) {
    Log::Warning("log-qzv: Sign-in failed: {}", error.what());
    co_return false;
  }
}

}  // namespace velmora
