#include "core/user.h"

#include "core/record_text.h"
#include "core/refreshable_currency.h"
#include "engine/base/immortal.h"
#include "engine/base/strings.h"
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

/// The backup copy, if it can be read whole.
std::unique_ptr<UserData> ReadBackup() {
  const std::string text = Prefs::GetString(kBackupKey);
  if (text.empty()) return nullptr;
  try {
    std::vector<std::string> unread;
    auto record = User::Parse(text, &unread);
    if (record && unread.empty()) return record;
  } catch (const JsonError& error) {
    Log::Warning("log-qzv: the backup copy cannot be read either: {}", EscapedForLog(error.what()));
  }
  return nullptr;
}

/// The backup follows the record at each start that reads it whole, one run behind it, so that taking it loses at most
/// the last run. A record that has gone back to an earlier level, as one that a fault emptied would, never replaces a
/// backup that is further on.
void RefreshBackup(const std::string& text, const UserData& record) {
  const std::string held = Prefs::GetString(kBackupKey);
  if (held == text) return;
  if (!held.empty()) {
    const std::unique_ptr<UserData> backup = ReadBackup();
    if (backup && backup->level_to_show > record.level_to_show) {
      return Log::Warning("log-qzv: the backup copy at level {} is kept over the record at level {}",
                          backup->level_to_show, record.level_to_show);
    }
  }
  Prefs::SetString(kBackupKey, text);
  Prefs::Save();
  Log::Info("log-qzv: backup data: {}", text);
}

/// The record's text holds no record at all: it is kept aside, and the backup copy takes its place if there is one.
void Recover(const std::string& text, std::string_view problem) {
  Log::Error("log-qzv: LoadData: {0}", EscapedForLog(problem));
  KeepDamaged(text);
  if (auto backup = ReadBackup()) {
    Log::Warning("log-qzv: the backup copy of the record is taken in its place");
    User::recordWasRestored = true;
    User::Adopt(std::move(backup));
    return User::Save();
  }
  Log::Warning("log-qzv: there is no backup copy to take. Creating new UserData.");
  User::recordWasLost = true;
  AdoptNewRecord();
}

void LoadLocal(const std::string& text) {
  std::unique_ptr<UserData> record;
  std::vector<std::string> unread;
  std::vector<UserData::Mend> mended;
  try {
    record = User::Parse(text, &unread, &mended);
  } catch (const JsonError& error) {
    return Recover(text, error.what());
  }
  if (!record) return Recover(text, "the record is null");
  if (!unread.empty()) {
    KeepDamaged(text);
    User::recordWasDamaged = true;
  } else {
    RefreshBackup(text, *record);
  }
  User::Adopt(std::move(record));
  if (!mended.empty()) {
    User::recordWasCorrected = true;
    User::Save();
  }
}

}  // namespace

void User::Save() {
  // The store writes nothing for a text that it already holds, so an unchanged record costs the comparisons alone.
  Prefs::SetString(kKey, Immortal<RecordText>().Of(*data));
  Prefs::Save();
}

Async<std::optional<User::CloudReport>> User::LoadData() {
  // A record of the wrong kind or empty is a damaged one: only a store without the key has none yet.
  if (Prefs::HasKey(kKey)) {
    LoadLocal(Prefs::GetAsText(kKey));
    co_return std::nullopt;
  }
  const bool storeSetAside = !Prefs::SetAsideFile().empty();
  std::optional<CloudReport> report = co_await LoadFromCloud();
  if (storeSetAside) {
    const bool fromCloud = report && report->action == "Load" && report->status && data->level_to_show > 1;
    (fromCloud ? recordWasRestored : recordWasLost) = true;
  }
  co_return report;
}

void User::Load() {
  std::unique_ptr<UserData> record;
  if (const std::string text = Prefs::GetString(kKey); !text.empty()) record = Parse(text);
  record ? Adopt(std::move(record)) : AdoptNewRecord();
}

namespace {

/// Bytes that are not UTF-8 make the whole text unreadable as JSON. Where they stand, only the members that hold them
/// are lost: those are left out, and named.
Json ParseRecordText(std::string_view text, std::vector<std::string>& unread) {
  constexpr std::string_view kMark = "\uFFFD";
  const std::string repaired = ReplacingBadUtf8(text, kMark);
  if (repaired == text) return Json::Parse(text);
  const Json json = Json::Parse(repaired);
  if (!json.IsObject()) return json;
  std::vector<JsonMember> kept;
  for (const JsonMember& member : json.Members()) {
    if (member.value.Dump().find(kMark) != std::string::npos) {
      unread.push_back(member.name);
    } else {
      kept.push_back(member);
    }
  }
  return Json::Object(std::move(kept));
}

}  // namespace

std::unique_ptr<UserData> User::Parse(std::string_view text, std::vector<std::string>* unread,
                                      std::vector<UserData::Mend>* mended) {
  std::vector<std::string> missed;
  const Json json = ParseRecordText(text, missed);
  if (json.IsNull()) return nullptr;
  auto record = std::make_unique<UserData>();
  for (std::string& name : record->Read(json)) missed.push_back(std::move(name));
  if (!missed.empty()) {
    Log::Warning("log-qzv: the record's {} could not be read and took the defaults", Join(missed, ", "));
  }
  std::vector<UserData::Mend> mends = record->MendRanges();
  for (const UserData::Mend& mend : mends) {
    Log::Warning("log-qzv: the record's {} was {}, outside its range of {} to {}, and is set to {}", mend.place,
                 mend.was, mend.range.least, mend.range.most, mend.now);
  }
  if (unread) *unread = missed;
  if (mended) *mended = std::move(mends);
  return record;
}

void User::Adopt(std::unique_ptr<UserData> record) {
  data = std::move(record);
  RefreshableCurrency::RefreshAll();
  data->SetLevelToShow(data->level_to_show);  // Reports the level to the leaderboard.
}

}  // namespace velmora
