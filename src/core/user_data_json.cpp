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

/// Reads each member on its own: one that cannot be read keeps what the record held, and is named in `unread`.
struct MemberReader {
  const Json& object;
  std::vector<std::string>& unread;

  template <class T>
  void operator()(std::string_view name, T& member) const {
    const Json* json = object.Find(name);
    if (!json) return;
    T value = member;
    try {
      engine::detail::ReadNested(*json, value, name);
      member = std::move(value);
    } catch (const JsonShapeError&) {
      unread.emplace_back(name);
    }
  }
};

/// Reads the members of `json` over `value`, and answers those that could not be read.
template <class T>
std::vector<std::string> ReadMembers(const Json& json, T& value) {
  std::vector<std::string> unread;
  MemberReader reader{json, unread};
  value.VisitFields(reader);
  return unread;
}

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

std::vector<std::string> UserData::Read(const Json& json) {
  if (!json.IsObject()) throw JsonShapeError("expected an object, found " + json.Dump());
  // A number outside its declared limits is kept here, and MendRanges sets it right by the same declarations.
  const engine::FieldChecksDeferred deferred;
  FieldsOf<UserData> fields{*this};
  std::vector<std::string> unread = ReadMembers(json, fields);
  daysReceived.resize(std::max(daysReceived.size(), kLoginDayMarks));

  Properties stored(*this);
  for (std::string& name : ReadMembers(json, stored)) unread.push_back(std::move(name));
  m_Money = stored.money;
  m_LevelToShow = stored.level_to_show;
  SetLastPlayTime(stored.last_play_time);
  // MendRanges raises the best streak to it, once a best below its range has been told.
  m_AchieveWinStreakCount = stored.achieve_win_streak_count;
  challenge_medal = stored.daily_challenge_progress;
  // The board to load and its number go together until the last board, so the one that was read gives the other.
  const auto isUnread = [&](std::string_view name) { return std::ranges::find(unread, name) != unread.end(); };
  if (isUnread("level") && !isUnread("level_to_show")) level = m_LevelToShow;
  if (isUnread("level_to_show") && !isUnread("level")) m_LevelToShow = level;
  return unread;
}

}  // namespace velmora
