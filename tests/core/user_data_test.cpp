/*
 * Checks how the player's record and the settings turn into JSON text and back, and what reading
 * mends on the way. Most tests build a record or parse one from a literal, then compare its text,
 * its fields or its list of mends with what is expected. Two tests go through the stored
 * preferences instead, where the record sits under USER_DATA and the settings under USER_SETTINGS.
 * The clock, the adopted record and those preferences are reached through static calls, so the
 * steps inside such a test depend on their order.
 */
#include <gmock/gmock.h>

#include "core/record_text.h"
#include "core/user.h"
#include "core/user_settings.h"
#include "engine/host/prefs.h"
#include "soak/soak.h"

namespace velmora {
namespace {

using namespace testing;

TEST(UserData, IsWrittenAsItsFieldsAndThenItsProperties) {
  const std::string text = UserData().ToJsonText();
  // The count covers fields and properties together, so adding or removing either one changes this
  // number.
  EXPECT_EQ(Json::Parse(text).Members().size(), 348u);
  // Both ends of the text are pinned because the order of members counts here. An unset optional
  // is written as null rather than left out.
  EXPECT_THAT(text, StartsWith(R"({"user_language":null,"offline_time":"1970-01-01T00:00:00","a_b_group":null,)"));
  EXPECT_THAT(text, EndsWith(R"("current_profile":"RV","money":0,"level_to_show":1,)"
                             R"("last_play_time":"1970-01-01T00:00:00","win_rate":0.0,)"
                             R"("achieve_win_streak_count":0,"daily_challenge_progress":0})"));
}

// The values are picked to differ from what a tidy-up would give: a play time far in the future
// that ends in Z, mission keys with "b" before "a", and a map keyed by a pair, written as "(0,2)".
TEST(UserData, TheStateOfEveryFeatureSurvivesALoadAndASave) {
  const Json stored = Json::Parse(R"j({
    "money": 70, "level_to_show": 9, "last_play_time": "2999-01-01T00:00:00Z", "level_colors": [3, 0],
    "weekly_progress": {"LOGIN": {"progress": 2}}, "pass_unlocked": [1, 3], "DiggingRewardStatus": {"0": 2},
    "coffee_mission_progress": {"b": {"progress": 1, "missionQuestProgress": [true], "missionNotify": [false]},
                                "a": {"progress": 0, "missionQuestProgress": [], "missionNotify": []}},
    "collection_card_progress": {"set": {"card": {"quantity": 2, "isNew": true}}},
    "CurrentDiggingData": {"StageIndex": 1, "BlockBrokenSet": [{"Item1": 0, "Item2": 2}], "ItemReceivedSet": [4],
                           "ItemPosDict": {}, "ItemBlockDict": {}, "BlockItemDict": {"(0,2)": 4}}})j");
  // Only the members named in the sample are compared, as dumped text, so a reordered map or a
  // reshaped date fails as well as a lost value.
  const Json saved = Json::Parse(User::Parse(stored.Dump())->ToJsonText());
  for (const auto& [name, value] : stored.Members()) EXPECT_EQ(saved[name].Dump(), value.Dump());
}

// Each change reaches a different kind of field, some deep inside one; the text kept between saves must follow each.
TEST(UserData, TheTextKeptBetweenSavesFollowsEveryChange) {
  // The order matters: the language is set before it is reset, mission "a" gets its two entries
  // before entry 1 is flagged, and the optional members are emplaced before they are reached
  // through.
  const std::vector<std::function<void(UserData&)>> changes{
      [](UserData& record) { ++record.total_play_time; },
      [](UserData& record) { record.tutorial_completed = true; },
      [](UserData& record) { record.offline_time = DateTime(2025, 3, 12); },
      [](UserData& record) { record.user_language = "de"; },
      [](UserData& record) { record.user_language.reset(); },
      [](UserData& record) { record.unlocked_avatars.push_back(4); },
      [](UserData& record) { record.pass_unlocked.insert(DCPassType::Free); },
      [](UserData& record) { record.daily_challenge_complete[3].missionAttempt = 2; },
      [](UserData& record) { record.coffee_mission_progress["a"] = MissionProgress(2); },
      [](UserData& record) { record.coffee_mission_progress["a"].missionNotify[1] = true; },
      [](UserData& record) { record.collection_card_progress["set"]["card"].quantity = 2; },
      [](UserData& record) { record.collection_card_progress["set"]["card"].isNew = true; },
      [](UserData& record) { record.bomb_op_data.emplace().userName = "LatteLover"; },
      [](UserData& record) { record.bomb_op_data->lastScore = 7; },
      [](UserData& record) { record.CurrentDiggingData.emplace().BlockBrokenSet.insert({1, 2}); },
      [](UserData& record) { record.CurrentDiggingData->BlockItemDict[{1, 2}] = 3; },
      [](UserData& record) { record.SetAchieveWinStreakCount(4); },
  };
  // One keeper serves the whole run and is filled before the first change, so a part that it
  // failed to refresh would show up as a stale text.
  RecordText kept;
  UserData record;
  EXPECT_EQ(kept.Of(record), record.ToJsonText());
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i](record);
    EXPECT_EQ(kept.Of(record), record.ToJsonText()) << "after change " << i;
  }
  // A record adopted in the old one's place.
  UserData other;
  // This record has the defaults again, so anything kept from the seventeen changes above would
  // differ.
  EXPECT_EQ(kept.Of(other), other.ToJsonText());
}

// The store skips a text that it holds already; one changed behind the record's back is written again.
TEST(UserData, ASaveRestoresAStoredTextThatWasChangedElsewhere) {
  User::Adopt(std::make_unique<UserData>());
  User::Save();
  // The record itself does not change between the two saves, so the second one has to notice the
  // difference in the store.
  Prefs::SetString("USER_DATA", "{}");
  User::Save();
  EXPECT_EQ(Prefs::GetString("USER_DATA"), User::data->ToJsonText());
}

TEST(UserData, ReadingMendsGapsAndAppliesThePropertiesLast) {
  const auto record = User::Parse(R"({"daily_challenge_progress": 4, "challenge_medal": 9, "unknown": {},
    "achieve_win_streak_count": 6, "best_win_streak": 2, "win_rate": "NaN", "win_count": 1, "lose_count": 3,
    "daysReceived": [0, 1], "unlocked_avatars": null, "deal_notify": null, "bomb_op_data": null})");
  // The progress of 4 stands before the medal of 9 in the text and still wins, so the order of the
  // text does not decide. Likewise the streak of 6 lifts the best streak from 2, and one win in
  // four games gives 25 in place of the unreadable rate.
  EXPECT_EQ(record->challenge_medal, 4);
  EXPECT_EQ(record->best_win_streak, 6);
  EXPECT_EQ(record->WinRate(), 25);
  // Two stored days are padded with zeros to nine.
  EXPECT_THAT(record->daysReceived, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(record->heart_remain_time, 600);
  // Without the property, the field keeps its own stored value.
  EXPECT_EQ(User::Parse(R"({"challenge_medal": 9})")->challenge_medal, 9);
}

// Setting the time to 12 March does not pull back a stored 1 April.
TEST(UserData, APlayTimeInTheFutureIsFrozen) {
  Clock::SetManual(DateTime(2025, 3, 12));
  UserData record;
  record.SetLastPlayTime(DateTime(2025, 4, 1));
  record.SetLastPlayTime(Clock::Now());
  EXPECT_EQ(record.last_play_time, DateTime(2025, 4, 1));
}

// Each number that the record declares, inside its lists, maps and optional members too, stands where its path says,
// and a stored value outside its range, below or above, is set right to one that holds and named as it stood.
TEST(UserData, EveryNumberIsSetRightFromBelowAndAboveItsRange) {
  std::string specimen;
  const auto numbers = UserData::RangedNumbers(&specimen);
  std::vector<std::string> places;
  for (const UserData::RangedNumber& number : numbers) places.push_back(number.place);
  // These are samples of each kind of path, not the full list.
  EXPECT_THAT(places, IsSupersetOf({"money", "daysReceived[0]", "bomb_op_data.score", "finished_event_list[0].endedDay",
                                    "finished_event_list[0].eventName", "CurrentDiggingData.BlockBrokenSet[0].Item1",
                                    "DiggingRewardStatus.0"}));
  EXPECT_THAT(User::Parse(specimen)->MendRanges(), IsEmpty()) << "the defaults hold";
  for (const UserData::RangedNumber& number : numbers) {
    for (const int64_t stored : {number.range.least - 1, number.range.most + 1}) {
      // A range that reaches the largest int would need 2147483648 here, which an int cannot hold,
      // so that side is skipped.
      if (!std::in_range<int>(stored)) continue;
      // Each round starts from the untouched specimen and alters one number.
      const std::string text = WithNumberAt(Json::Parse(specimen), number.path, stored).Dump();
      std::vector<UserData::Mend> mended;
      ASSERT_TRUE(User::Parse(text, nullptr, &mended));
      const auto mend = std::ranges::find(mended, number.place, &UserData::Mend::place);
      ASSERT_NE(mend, mended.end()) << number.place << " at " << stored;
      EXPECT_EQ(mend->was, stored) << number.place;
      EXPECT_TRUE(number.range.Holds(mend->now)) << number.place << " at " << stored;
    }
  }
}

TEST(UserSettings, TheDefaultsAreSavedAtFirstUseAndStandInForADamagedText) {
  EXPECT_TRUE(UserSettings::data->IsOnHaptic);
  EXPECT_EQ(Prefs::GetString("USER_SETTINGS"),
            R"({"SfxVolume":1.0,"BgmVolume":0.3,"VoiceVolume":1.0,"IsOnHaptic":true,"IsOnColorBlind":false})");
  // A volume of 0 is a valid choice and is kept. The cut-off text also begins with 0, yet yields
  // the default of 1, so nothing is taken from a text that does not parse.
  for (const auto& [text, volume] : {std::pair{R"({"SfxVolume":0})", 0}, {"null", 1}, {R"({"SfxVolume":0,)", 1}}) {
    Prefs::SetString("USER_SETTINGS", text);
    UserSettings::Load();
    EXPECT_EQ(UserSettings::data->SfxVolume, volume) << text;
  }
}

}  // namespace
}  // namespace velmora
