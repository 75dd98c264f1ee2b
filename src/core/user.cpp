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

/// The backup copy, if it can be read whole.
std::unique_ptr<UserData> ReadBackup() {
  const std::string text = Prefs::GetString(kBackupKey);
  if (text.empty()) return nullptr;
  try {
    std::vector<std::string> damaged;
    auto record = User::Parse(text, &damaged);
    if (record && damaged.empty()) return record;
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
  User::KeepDamaged(text);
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
  std::vector<std::string> damaged;
  std::vector<UserData::Mend> mended;
  try {
    record = User::Parse(text, &damaged, &mended, Prefs::GetString(kBackupKey));
  } catch (const JsonError& error) {
    return Recover(text, error.what());
  }
  if (!record) return Recover(text, "the record is null");
  if (!damaged.empty()) {
    User::KeepDamaged(text);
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

// Under a key of its own each time: an earlier one may hold more progress than this.
void User::KeepDamaged(const std::string& text) {
  std::string key = kDamagedKey;
  for (int number = 2; Prefs::HasKey(key); ++number) key = fmt::format("{}_{}", kDamagedKey, number);
  Prefs::SetString(key, text);
}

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

constexpr std::string_view kBadBytesMark = "\uFFFD";

/// Whether a name in which bad bytes were marked could have been `name`, each mark standing for any characters.
bool CouldHaveBeen(std::string_view marked, std::string_view name) {
  size_t mark = marked.find(kBadBytesMark);
  if (mark == marked.npos) return marked == name;
  if (!name.starts_with(marked.substr(0, mark))) return false;
  size_t at = mark;
  for (;;) {
    const size_t partAt = mark + kBadBytesMark.size();
    mark = marked.find(kBadBytesMark, partAt);
    const std::string_view part = marked.substr(partAt, mark == marked.npos ? marked.npos : mark - partAt);
    if (mark == marked.npos) return name.size() >= at + part.size() && name.ends_with(part);
    at = name.find(part, at);
    if (at == name.npos) return false;
    at += part.size();
  }
}

/// The one member of the record, missing from the text, that a name with bad bytes could have been; empty when none or
/// several could.
std::string MemberNamed(std::string_view marked, const std::vector<JsonMember>& members,
                        const std::vector<JsonMember>& renamed) {
  const auto holds = [](const std::vector<JsonMember>& list, std::string_view name) {
    return std::ranges::any_of(list, [&](const JsonMember& member) { return member.name == name; });
  };
  std::string found;
  for (const std::string_view name : UserData::MemberNames()) {
    if (!CouldHaveBeen(marked, name) || holds(members, name) || holds(renamed, name)) continue;
    if (!found.empty()) return "";
    found = name;
  }
  return found;
}

/// Bytes that are not UTF-8 make the whole text unreadable as JSON. Where they stand, only the members that hold them
/// are lost: those are left out and named in `lost`. A name that holds them is taken for the one member that it could
/// have been, and named in `misnamed`; its value is kept when it is whole.
Json ParseRecordText(std::string_view text, std::vector<std::string>& lost, std::vector<std::string>& misnamed) {
  const std::string repaired = ReplacingBadUtf8(text, kBadBytesMark);
  if (repaired == text) return Json::Parse(text);
  const Json json = Json::Parse(repaired);
  if (!json.IsObject()) return json;
  const std::vector<JsonMember>& members = json.Members();
  std::vector<JsonMember> kept;
  for (JsonMember member : members) {
    if (member.name.find(kBadBytesMark) != std::string::npos) {
      std::string name = MemberNamed(member.name, members, kept);
      misnamed.push_back(fmt::format("{} as {}", EscapedForLog(member.name), name.empty() ? "none" : name));
      if (name.empty()) continue;
      member.name = std::move(name);
    }
    if (member.value.Dump().find(kBadBytesMark) != std::string::npos) {
      lost.push_back(member.name);
    } else {
      kept.push_back(std::move(member));
    }
  }
  return Json::Object(std::move(kept));
}

/// The earlier copy as an object, if it is one.
std::optional<Json> EarlierObject(std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    std::vector<std::string> lost;
    std::vector<std::string> misnamed;
    Json json = ParseRecordText(text, lost, misnamed);
    if (json.IsObject()) return json;
  } catch (const JsonError&) {
    // An earlier copy that cannot be read has nothing to give.
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<UserData> User::Parse(std::string_view text, std::vector<std::string>* damaged,
                                      std::vector<UserData::Mend>* mended, std::string_view earlier) {
  UserData::ReadFrom from;
  std::vector<std::string> misnamed;
  const Json json = ParseRecordText(text, from.lost, misnamed);
  if (json.IsNull()) return nullptr;
  auto record = std::make_unique<UserData>();
  UserData::Unread unread = record->Read(json, from);
  // Read again, only when it has something to give: most starts have no need of it.
  const std::optional<Json> earlierObject = unread.names.empty() ? std::nullopt : EarlierObject(earlier);
  if (earlierObject) {
    from.earlier = &*earlierObject;
    record = std::make_unique<UserData>();
    unread = record->Read(json, from);
  }
  for (const std::string& name : from.lost) {
    if (std::ranges::find(unread.names, name) == unread.names.end()) unread.names.push_back(name);
  }
  if (!misnamed.empty()) {
    Log::Warning(
        "log-qzv: the record's member names {} held bytes that are not UTF-8, and were read as the members "
        "that they could have been",
        Join(misnamed, ", "));
  }
  std::vector<std::string> defaults;
  std::ranges::copy_if(unread.names, std::back_inserter(defaults), [&](const std::string& name) {
    return std::ranges::find(unread.taken, name) == unread.taken.end();
  });
  if (!defaults.empty()) {
    Log::Warning("log-qzv: the record's {} could not be read and took the defaults", Join(defaults, ", "));
  }
  if (!unread.taken.empty()) {
    Log::Warning("log-qzv: the record's {} could not be read and took the backup copy's", Join(unread.taken, ", "));
  }
  std::vector<UserData::Mend> mends = record->MendRanges();
  for (const UserData::Mend& mend : mends) {
    Log::Warning("log-qzv: the record's {} was {}, outside its range of {} to {}, and is set to {}", mend.place,
                 mend.was, mend.range.least, mend.range.most, mend.now);
  }
  if (damaged) {
    *damaged = std::move(unread.names);
    std::ranges::move(misnamed, std::back_inserter(*damaged));
  }
  if (mended) *mended = std::move(mends);
  return record;
}

void User::Adopt(std::unique_ptr<UserData> record) {
  data = std::move(record);
  RefreshableCurrency::RefreshAll();
  data->SetLevelToShow(data->level_to_show);  // Reports the level to the leaderboard.
}

}  // namespace velmora
