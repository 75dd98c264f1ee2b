/*
 * Moves the player record between this device and a cloud save slot. Loading signs in, turns the
 * slot's text into a record, adopts it and saves it locally; a failed sign-in or an unreadable
 * text gives a fresh record instead. Saving runs as a task and uploads only once the slot's level
 * is known and not above the local one. That level is held in level_to_show_cloud, which a look at
 * the slot or a successful upload sets.
 */
#include "core/user.h"
#include "services/cloud/save_game_service.h"

namespace velmora {
namespace {

// While level_to_show_cloud holds this, CoSaveToCloud looks at the slot before it may write.
constexpr int kUnknownLevel = -1;

/// Null, and logged, for a text that holds no record.
std::unique_ptr<UserData> ParseCloudCopy(const std::string& text, std::vector<std::string>* damaged = nullptr,
                                         std::vector<UserData::Mend>* mended = nullptr) {
  try {
    if (auto record = User::Parse(text, damaged, mended)) return record;
    Log::Error("log-qzv: the cloud copy holds no record");
  } catch (const JsonError& error) {
    Log::Error("log-qzv: the cloud copy cannot be read: {}", error.what());
  }
  return nullptr;
}

/// A copy that cannot be read whole is told as a damaged local record is, and kept aside on this device; the slot keeps
/// it too, since nothing is written over a copy that cannot be read.
std::unique_ptr<UserData> RecordFrom(const CloudResult& load) {
  Log::Info("log-qzv: LoadFromCloud: status-{0} | message-{1} | data-{2}", load.success, load.message, load.data);
  if (load.data.empty()) {
    Log::Info("log-qzv: LoadFromCloud: CloudData null, create new data");
    return std::make_unique<UserData>();
  }
  std::vector<std::string> damaged;
  std::vector<UserData::Mend> mended;
  auto record = ParseCloudCopy(load.data, &damaged, &mended);
  // A record with damaged members is still returned below, so the raw text is kept for what they
  // held.
  if (!record || !damaged.empty()) User::KeepDamaged(load.data);
  if (!record) {
    Log::Warning("log-qzv: LoadFromCloud: the cloud copy is kept aside. Creating new UserData.");
    User::recordWasLost = true;
    return std::make_unique<UserData>();
  }
  Log::Info("log-qzv: LoadFromCloud: applied CloudData");
  User::recordWasDamaged = !damaged.empty();
  User::recordWasCorrected = !mended.empty();
  return record;
}

/// False while it is not known what the slot holds: writing then could destroy a better game.
bool LearnCloudLevel(const CloudResult& load) {
  Log::Info("log-qzv: LoadFromCloudAsync: status-{0} | message-{1}", load.success, load.message);
  // An empty slot leaves level_to_show_cloud at -1, so a local level of 1 is not below it and the
  // upload goes ahead.
  if (!load.success) return load.message == SaveGameService::kEmptySlotMessage;
  const auto record = ParseCloudCopy(load.data);
  if (record) User::data->level_to_show_cloud = record->level_to_show;
  return record != nullptr;
}

Routine CoSaveToCloud() {
  if (!User::data->IsConnected) co_return Log::Info("log-qzv: SaveToCloudAsync: not connected");

  if (!User::data->IsSignedIn) {
    const CloudResult signIn = (co_await SaveGameService::SignInForSaveGameAsync()).value();
    SaveGameService::SendAnalyticsEvent(signIn.success, "SignIn", signIn.message);
    User::data->IsSignedIn = signIn.success;
    if (!signIn.success) co_return Log::Info("log-qzv: SaveToCloudAsync: signin failed");
  }

  if (User::data->level_to_show_cloud == kUnknownLevel) {
    if (!LearnCloudLevel((co_await SaveGameService::LoadFromCloudAsync()).value())) co_return;
  }
  // Taken before the upload is awaited, so that success records the level in the uploaded text,
  // even if the player moves on meanwhile. Equal levels are uploaded: 12 over 12 goes, 11 over 12
  // stops.
  const int level = User::data->level_to_show;
  if (level < User::data->level_to_show_cloud) {
    co_return Log::Info("log-qzv: Stop SaveToCloud: data.level_to_show-{0} | data.level_to_show_cloud-{1}", level,
                        User::data->level_to_show_cloud);
  }

  const TimeSpan played = TimeSpan::FromSeconds(User::data->total_play_time);
  const CloudResult save = (co_await SaveGameService::SaveToCloudAsync(User::data->ToJsonText(), played)).value();
  if (save.success) User::data->level_to_show_cloud = level;
  SaveGameService::SendAnalyticsEvent(save.success, "Save", save.message);
  Log::Info("log-qzv: SaveToCloudAsync: status-{0} | message-{1}", save.success, save.message);
}

}  // namespace

Async<User::CloudReport> User::LoadFromCloud() {
  const CloudResult signIn = (co_await SaveGameService::SignInForSaveGameAsync()).value();
  CloudReport report{false, "SignIn", signIn.message};
  if (signIn.success) {
    const CloudResult load = (co_await SaveGameService::LoadFromCloudAsync()).value();
    // Replaces the sign-in report, so the caller sees "SignIn" only when signing in failed;
    // LoadData tests for "Load".
    report = {load.success, "Load", load.message};
    Adopt(RecordFrom(load));
  } else {
    Log::Info("log-qzv: LoadFromCloud: signin failed, create new data");
    Adopt(std::make_unique<UserData>());
  }
  // Set after Adopt, which replaces the record: flags set earlier would go with the old one.
  data->IsConnected = data->IsSignedIn = signIn.success;
  Save();
  co_return report;
}

void User::SaveToCloud() { App().StartTask(CoSaveToCloud()); }

}  // namespace velmora
