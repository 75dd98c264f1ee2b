#include <algorithm>

#include "core/user_data.h"
#include "engine/base/json_binding.h"
#include "puzzle/element_color.h"

namespace velmora {
namespace {

/// The record's plain fields, in the shape that the JSON binding takes.
template <class Record>
struct FieldsOf {
  Record& record;

  void VisitFields(auto& visit) {
#define FIELD(type, name, initial) visit(#name, record.name);
#include "core/user_data_fields.inc"
#undef FIELD
  }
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

}  // namespace

std::string UserData::ToJsonText() const {
  Json json = ToJson(FieldsOf<const UserData>{*this});
  const Json properties = ToJson(Properties(*this));
  for (const auto& [name, value] : properties.Members()) json.Set(name, value);
  return json.Dump();
}

void UserData::Read(const Json& json) {
  FieldsOf<UserData> fields{*this};
  FromJson(json, fields);
  daysReceived.resize(std::max(daysReceived.size(), kLoginDayMarks));

  Properties stored(*this);
  FromJson(json, stored);
  m_Money = stored.money;
  m_LevelToShow = stored.level_to_show;
  SetLastPlayTime(stored.last_play_time);
  SetAchieveWinStreakCount(stored.achieve_win_streak_count);
  challenge_medal = stored.daily_challenge_progress;
}

}  // namespace velmora
