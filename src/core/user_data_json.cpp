#include <algorithm>

#include "core/element_color.h"
#include "core/record_text.h"
#include "core/user_data.h"
#include "engine/base/json_binding.h"

namespace velmora {
namespace {

/// The record's plain fields, in the shape that the JSON binding takes.
template <class Record>
struct FieldsOf {
  Record& record;

  void VisitFields(auto& visit) {
#define FIELD(type, name, initial, ...) visit(#name, record.name);
#include "core/user_data_fields.inc"
#undef FIELD
  }
};

/// Reads one member over what `member` holds, which it keeps if the member cannot be read.
template <class T>
bool TryRead(const Json& json, T& member, std::string_view name) {
  T value = member;
  try {
    engine::detail::ReadNested(json, value, name);
  } catch (const JsonShapeError&) {
    return false;
  }
  member = std::move(value);
  return true;
}

/// Reads each member on its own: one that cannot be read takes the earlier copy's, or keeps what the record held.
struct MemberReader {
  const Json& object;
  const UserData::ReadFrom& from;
  UserData::Unread& unread;

  template <class T>
  void operator()(std::string_view name, T& member) const {
    const Json* json = object.Find(name);
    const bool lost = std::ranges::find(from.lost, name) != from.lost.end();
    if (!json && !lost) return;
    if (json && TryRead(*json, member, name)) return;
    unread.names.emplace_back(name);
    const Json* earlier = from.earlier ? from.earlier->Find(name) : nullptr;
    if (earlier && TryRead(*earlier, member, name)) unread.taken.emplace_back(name);
  }
};

/// Reads the members of `json` over `value`, and adds those that could not be read to `unread`.
template <class T>
void ReadMembers(const Json& json, const UserData::ReadFrom& from, T& value, UserData::Unread& unread) {
  MemberReader reader{json, from, unread};
  value.VisitFields(reader);
}

/// Lists the names that it visits.
struct PropertyNamer {
  std::vector<std::string_view>& names;

  void operator()(std::string_view name, const auto&) const { names.push_back(name); }
};

/// What is stored after the fields.
struct Properties {
  explicit Properties(const UserData& record)
      : money(record.money),
        level_to_show(record.level_to_show),
        last_play_time(record.last_play_time),
        win_rate(record.WinRate()),
        achieve_win_streak_count(record.achieve_win_streak_count),
        daily_challenge_progress(record.challenge_medal) {}

  int money;
  int level_to_show;
  DateTime last_play_time;
  Json win_rate;  // Never used on reading, so it may hold anything.
  int achieve_win_streak_count;
  int daily_challenge_progress;

  STORED_FIELDS(money, level_to_show, last_play_time, win_rate, achieve_win_streak_count, daily_challenge_progress)
};

/// What a save writes: the fields, then the properties, whose names are none of the fields'.
struct Stored {
  FieldsOf<const UserData> fields;
  Properties properties;

  void VisitFields(auto& visit) {
    fields.VisitFields(visit);
    properties.VisitFields(visit);
  }
};

}  // namespace

std::string UserData::ToJsonText() const { return engine::ToJsonText(Stored{{*this}, Properties(*this)}); }

namespace {

/// A field as it was last written, and its part of the text: its name and value.
template <class T>
struct WrittenField {
  std::optional<T> value;
  std::string text;

  void Update(std::string_view name, const T& now) {
    if (value && *value == now) return;
    value = now;
    text.clear();
    engine::detail::FieldTextWriter{text}(name, now);
  }
};

}  // namespace

struct RecordText::Fields {
#define FIELD(type, name, initial, ...) WrittenField<type> name;
#include "core/user_data_fields.inc"
#undef FIELD
};

RecordText::RecordText() : m_Fields(std::make_unique<Fields>()) {}

RecordText::~RecordText() = default;

const std::string& RecordText::Of(const UserData& record) {
  Fields& fields = *m_Fields;
  m_Text.clear();
  m_Text += '{';
#define FIELD(type, name, initial, ...)   \
  fields.name.Update(#name, record.name); \
  m_Text += fields.name.text;             \
  m_Text += ',';
#include "core/user_data_fields.inc"
#undef FIELD
  // The properties are few and small, and some are worked out from the fields: they are written each time.
  engine::detail::FieldTextWriter properties{m_Text};
  Properties(record).VisitFields(properties);
  m_Text += '}';
  return m_Text;
}

UserData::Unread UserData::Read(const Json& json, const ReadFrom& from) {
  if (!json.IsObject()) throw JsonShapeError("expected an object, found " + json.Dump());
  // A number outside its declared limits is kept here, and MendRanges sets it right by the same declarations.
  const engine::FieldChecksDeferred deferred;
  // The record never writes a null where a value belongs: one there stands for a value that was lost.
  const engine::JsonNullsRefused nullsRefused;
  Unread unread;
  FieldsOf<UserData> fields{*this};
  ReadMembers(json, from, fields, unread);
  daysReceived.resize(std::max(daysReceived.size(), kLoginDayMarks));

  Properties stored(*this);
  ReadMembers(json, from, stored, unread);
  m_Money = stored.money;
  m_LevelToShow = stored.level_to_show;
  SetLastPlayTime(stored.last_play_time);
  // MendRanges raises the best streak to it, once a best below its range has been told.
  m_AchieveWinStreakCount = stored.achieve_win_streak_count;
  challenge_medal = stored.daily_challenge_progress;
  // The board to load and its number go together until the last board, so the one that was read sets the other. The
  // earlier copy's is older than the record's own, which it never sets.
  enum Source { kNone, kEarlier, kRecord };
  const auto source = [&](std::string_view name) {
    if (std::ranges::find(unread.names, name) == unread.names.end()) return kRecord;
    return std::ranges::find(unread.taken, name) != unread.taken.end() ? kEarlier : kNone;
  };
  const Source levelSource = source("level");
  const Source levelToShowSource = source("level_to_show");
  if (levelSource < levelToShowSource) {
    level = m_LevelToShow;
    std::erase(unread.taken, "level");
  } else if (levelToShowSource < levelSource) {
    m_LevelToShow = level;
    std::erase(unread.taken, "level_to_show");
  }
  return unread;
}

std::vector<std::string_view> UserData::MemberNames() {
  std::vector<std::string_view> names = {
#define FIELD(type, name, initial, ...) #name,
#include "core/user_data_fields.inc"
#undef FIELD
  };
  PropertyNamer namer{names};
  Properties(UserData()).VisitFields(namer);
  return names;
}

bool UserData::MayBeNull(std::string_view member) {
#define FIELD(type, name, initial, ...) \
  if (member == #name) return engine::detail::Optional<type>;
#include "core/user_data_fields.inc"
#undef FIELD
  return false;
}

}  // namespace velmora
