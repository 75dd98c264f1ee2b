#include "core/user.h"

#include "core/refreshable_currency.h"
#include "engine/host/prefs.h"

namespace velmora {
namespace {

constexpr char kKey[] = "USER_DATA";
constexpr char kBackupKey[] = "USER_DATA_BACKUP";
constexpr char kDamagedKey[] = "USER_DATA_DAMAGED";

void AdoptNewRecord() {
  User::Adopt(std::make_unique<UserData>());
  User::Save();
}

/// Under a key of its own each time: an earlier one may hold more progress than this.
void KeepDamaged(const std::string& text) {
  std::string key = kDamagedKey;
  for (int number = 2; Prefs::HasKey(key); ++number) key = fmt::format("{}_{}", kDamagedKey, number);
  Prefs::SetString(key, text);
}

void WriteBackupOnce(const std::string& text) {
  if (!Prefs::GetString(kBackupKey).empty()) return;
  Prefs::SetString(kBackupKey, text);
  Prefs::Save();
  Log::Info("log-qzv: backup data: {}", text);
}

void LoadLocal(const std::string& text) {
  std::unique_ptr<UserData> record;
  try {
    record = User::Parse(text);
  } catch (const JsonError& error) {
    Log::Error("log-qzv: LoadData: {0}", error.what());
    KeepDamaged(text);
    return AdoptNewRecord();
  }
  WriteBackupOnce(text);
  if (record) return User::Adopt(std::move(record));
  Log::Warning("log-qzv: Deserialized data is null. Creating new UserData.");
  AdoptNewRecord();
}

}  // namespace

void User::Save() {
  Prefs::SetString(kKey, data->ToJsonText());
  Prefs::Save();
}

Async<std::optional<User::CloudReport>> User::LoadData() {
  if (const std::string text = Prefs::GetString(kKey); !text.empty()) {
    LoadLocal(text);
    co_return std::nullopt;
  }
  co_return co_await LoadFromCloud();
}

void User::Load() {
  std::unique_ptr<UserData> record;
  if (const std::string text = Prefs::GetString(kKey); !text.empty()) record = Parse(text);
  record ? Adopt(std::move(record)) : AdoptNewRecord();
}

std::unique_ptr<UserData> User::Parse(std::string_view text) {
  const Json json = Json::Parse(text);
  if (json.IsNull()) return nullptr;
  auto record = std::make_unique<UserData>();
  record->Read(json);
  return record;
}

void User::Adopt(std::unique_ptr<UserData> record) {
  data = std::move(record);
  RefreshableCurrency::RefreshAll();
  data->SetLevelToShow(data->level_to_show);  // Reports the level to the leaderboard.
}

}  // namespace velmora
