/*
 * Runs the boot from a prepared store, cloud slot or remote setting and checks which scene opens,
 * what record the player ends up with and what they are told. Most tests write text under
 * USER_DATA, start the game and compare three places: the live User::data, the text saved again,
 * and the copies under USER_DATA_BACKUP and USER_DATA_DAMAGED. Whatever the boot is to find must
 * be in place before Start. The cloud tests fill the slot first and read it back afterwards, to
 * show when it may be written. The last tests cover the country flag, screen reports and the rate
 * prompt.
 */
#include "config/const.h"
#include "core/countries.h"
#include "engine/host/files.h"
#include "engine/host/prefs.h"
#include "services/cloud/save_game_service.h"
#include "services/rate_us_manager.h"
#include "support/game_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using namespace testing;

// Shared steps for the tests below: put a record or cloud copy in place, start, and wait until the
// boot has chosen a scene.
class BootTest : public GameTest {
 protected:
  /// The scenes that follow the boot are left empty, so that what a test sees is the boot's own work.
  void UntilRouted() {
    for (const char* scene : {"Home", "Game"}) Scenes::Register(scene, [] {});
    // Either scene ends the wait, so a test that cares which one opened must check it itself.
    WaitUntil("the boot's end", [] { return Scenes::Current() == "Home" || Scenes::Current() == "Game"; });
  }

  void StartWithText(const std::string& record) {
    Prepare();
    // The record goes in after Prepare and before Start, since the boot reads it.
    Prefs::SetString("USER_DATA", record);
    Start();
    UntilRouted();
  }

  CloudResult Await(Async<CloudResult> call) {
    std::optional<CloudResult> result;
    // The task writes to a local by reference, so this function must not return before the answer
    // is there; the wait below sees to that.
    App().StartTask([&]() -> Routine { result = co_await call; });
    WaitUntil("the cloud's answer", [&] { return result.has_value(); });
    return *result;
  }

  // Returns void because ASSERT_TRUE needs that. A failed assertion leaves this helper but not the
  // test that called it.
  void PutInCloud(const std::string& text) {
    Prepare();
    ASSERT_TRUE(Await(SaveGameService::SignInForSaveGameAsync()).success);
    ASSERT_TRUE(Await(SaveGameService::SaveToCloudAsync(text, {})).success);
  }

  /// What the slot holds after a copy of the record at this level.
  std::string CopyToCloud(int level) {
    User::data->SetLevelToShow(level);
    User::SaveToCloud();
    // SaveToCloud gives nothing to await, so the upload gets three seconds before the slot is
    // read. The answer is the new record if it was written, or else what the slot held before.
    Wait(3);
    return Await(SaveGameService::LoadFromCloudAsync()).data;
  }
};

// One start: the saved record, the text of the remote start_at_home, and the scene that must open.
struct Route {
  const char* record;
  const char* startAtHome;
  const char* scene;
};

class RoutingTest : public BootTest, public WithParamInterface<Route> {};

TEST_P(RoutingTest, OpensTheFirstSceneWithoutWaitingForATimeOut) {
  SetRemote("start_at_home", GetParam().startAtHome);
  StartWithText(GetParam().record);
  EXPECT_EQ(Scenes::Current(), GetParam().scene);
  // Well under the fifteen seconds that the boot may wait for the remote configuration, so no such
  // wait was used up.
  EXPECT_LT(Time::Now(), 2);
}

// The first record names no level and opens the game although start_at_home is true; at level 2
// the same setting opens Home. The last two have it false and differ in unlimited lives alone:
// without them the player lands in Home, with 600 seconds of them in the game.
INSTANTIATE_TEST_SUITE_P(
    Boot, RoutingTest,
    Values(Route{R"({"heart": 5})", "true", "Game"}, Route{R"({"heart": 5, "level_to_show": 2})", "true", "Home"},
           Route{R"({"heart_get_first_5_free": true, "level_to_show": 2, "offline_time": "2025-03-12T10:00:00"})",
                 "false", "Home"},
           Route{R"({"heart_get_first_5_free": true, "level_to_show": 2, "offline_time": "2025-03-12T10:00:00",
                     "heart_unlimited": true, "heart_unlimited_remain_time": 600})",
                 "false", "Game"}));

TEST_F(BootTest, ANewPlayerStartsInTheGameWithFiveLives) {
  Start();
  UntilRouted();
  EXPECT_EQ(Scenes::Current(), "Game");
  EXPECT_EQ(User::data->heart, 5);
}

TEST_F(BootTest, GoesOnAfterFifteenSecondsWithoutTheRemoteConfiguration) {
  Set("remoteDelay", "-1");
  Start();
  // Just short of the limit the boot must still be waiting in Main. The bound of 18 below leaves
  // room for the rest of the boot after the fifteen seconds.
  Wait(14.5f);
  EXPECT_EQ(Scenes::Current(), "Main");
  UntilRouted();
  EXPECT_LT(Time::Now(), 18);
}

TEST_F(BootTest, TheBackupFollowsTheRecordOneStartBehindAndNeverGoesBack) {
  const auto backupLevel = [] { return User::Parse(Prefs::GetString("USER_DATA_BACKUP"))->level_to_show; };
  // The last run's record is further back than the backup, as one that a fault emptied would be.
  for (const int level : {12, 30, 3}) {
    InEarlierRun([&] {
      Start();
      UntilRouted();
      // Coins add up over the runs, 12 + 30 + 3 = 45, so the amount tells which run a copy dates
      // from.
      User::data->CoinTransaction(level);
      User::data->SetLevelToShow(level);
      User::Save();
    });
  }
  Start();
  UntilRouted();
  EXPECT_EQ(User::data->level_to_show, 3) << "the record is taken as it is";
  EXPECT_EQ(User::data->money, 45);
  // The second run backs up level 12 and the third level 30 with its 12 + 30 = 42 coins. This
  // start finds a record at level 3, behind the backup, and leaves the backup alone.
  EXPECT_EQ(backupLevel(), 30);
  EXPECT_EQ(User::Parse(Prefs::GetString("USER_DATA_BACKUP"))->money, 42);
}

TEST_F(BootTest, ADamagedRecordIsKeptAsideAndNeverOverAnother) {
  ExpectError("log-qzv: LoadData: ");
  Prepare();
  // The first place for a damaged record is taken, so the new one must go under the key ending in
  // _2.
  Prefs::SetString("USER_DATA_DAMAGED", "earlier");
  // The text breaks off inside an array, so nothing of it can be read, not even the money; with no
  // backup the new record starts at 0.
  StartWithText(R"({"money": 900, "level": [)");
  EXPECT_EQ(User::Parse(Prefs::GetString("USER_DATA"))->money, 0);
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED"), "earlier");
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED_2"), R"({"money": 900, "level": [)");
  EXPECT_FALSE(Prefs::HasKey("USER_DATA_BACKUP"));
}

// The member that the warning must name, and the piece of JSON that is put into an otherwise good
// record.
struct Damage {
  const char* member;
  const char* text;
};

class DamagedMemberTest : public BootTest, public WithParamInterface<Damage> {};

// One member that cannot be read takes its default; the rest of the record stays, and the player is told once.
TEST_P(DamagedMemberTest, TakesItsDefaultAndKeepsTheRest) {
  const auto [member, text] = GetParam();
  // The listener shares ownership of the list, so a line logged after the test body has ended
  // still has a place to go.
  auto warnings = std::make_shared<std::vector<std::string>>();
  Log::AddListener([warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings->emplace_back(line);
  });
  // Doubled braces come out as single ones in fmt, and the lone pair takes the damaged piece.
  const std::string record = fmt::format(R"({{"level": 30, "level_to_show": 30, "token": 80, {}}})", text);
  StartWithText(record);
  EXPECT_EQ(User::data->level_to_show, 30);
  EXPECT_EQ(User::data->token, 80);
  EXPECT_THAT(*warnings, Contains(AllOf(HasSubstr("could not be read"), HasSubstr(member))));
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED"), record);
  // The repaired record is saved during the boot, so the next start reads a good one.
  EXPECT_EQ(User::Parse(Prefs::GetString("USER_DATA"))->level_to_show, 30);
  EXPECT_FALSE(Prefs::HasKey("USER_DATA_BACKUP")) << "a damaged text is no backup";
  UntilScreen("Popup");
  EXPECT_TRUE(Shows("Part of your saved game could not be read. Everything else has been kept."));
}

// The pieces cover a wrong type, a fraction and 1e30 for whole numbers, a byte that is not UTF-8,
// and null where a value is required. In the last two the fault sits inside an object or a list,
// and the warning must still name the outer member.
INSTANTIATE_TEST_SUITE_P(Boot, DamagedMemberTest,
                         Values(Damage{"money", R"("money": "lots")"},
                                Damage{"offline_time", R"("offline_time": "yesterday")"},
                                Damage{"weekly_progress", R"("weekly_progress": [1, 2])"},
                                Damage{"level", R"("level": 1.5)"}, Damage{"booster_sort", R"("booster_sort": 1e30)"},
                                Damage{"username", "\"username\": \"Mi\xffra\""}, Damage{"money", R"("money": null)"},
                                Damage{"booster_sort", R"("booster_sort": null)"}, Damage{"level", R"("level": null)"},
                                Damage{"username", R"("username": null)"},
                                Damage{"bomb_op_data", R"("bomb_op_data": {"score": null})"},
                                Damage{"unlocked_avatars", R"("unlocked_avatars": [3, null])"}));

TEST_F(BootTest, AnOptionalMemberMayBeNull) {
  StartWithText(R"({"level": 30, "level_to_show": 30, "user_language": null, "bomb_op_data": null,
                    "CurrentDiggingData": null, "win_rate": null})");
  EXPECT_EQ(User::data->level_to_show, 30);
  EXPECT_FALSE(Prefs::HasKey("USER_DATA_DAMAGED"));
  // Gives a message time to open, so that an empty list of screens means something.
  Wait(1);
  EXPECT_EQ(Screens(), std::vector<std::string>{});
}

// A damaged record, the backup beside it and what the player must end up with; level is expected
// of both level and level_to_show.
struct FromBackup {
  const char* members;  // Over a record at level 80 with 500 coins and 9 tokens.
  const char* backup;
  int level;
  int money;
  int token;
};

class FromBackupTest : public BootTest, public WithParamInterface<FromBackup> {};

// A member that cannot be read takes the backup copy's where that holds it readable, so that the player is not sent
// back to level 1; the record's own level still goes before the backup's.
TEST_P(FromBackupTest, AMemberThatCannotBeReadTakesTheBackupsValue) {
  const FromBackup& test = GetParam();
  Prepare();
  Prefs::SetString("USER_DATA_BACKUP", test.backup);
  Json record = Json::Parse(R"({"level": 80, "level_to_show": 80, "money": 500, "token": 9})");
  const Json members = Json::Parse(test.members);
  // Set replaces a member that is already there, so the damaged values take the place of the good
  // ones.
  for (const JsonMember& member : members.Members()) record.Set(member.name, member.value);
  StartWithText(record.Dump());
  EXPECT_EQ(User::data->level, test.level);
  EXPECT_EQ(User::data->level_to_show, test.level);
  EXPECT_EQ(User::data->money, test.money);
  EXPECT_EQ(User::data->token, test.token);
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED"), record.Dump());
  EXPECT_EQ(Prefs::GetString("USER_DATA_BACKUP"), test.backup) << "a damaged record is no backup";
  UntilScreen("Popup");
  EXPECT_TRUE(Shows("Part of your saved game could not be read. Everything else has been kept."));
}

// In the second case level is null but level_to_show is 80, so the level is 80 and not the
// backup's 50, while money comes from the backup as 300. In the third the backup has no token,
// which leaves 0. In the fourth the backup's own level is null and its level_to_show gives 50;
// money is unreadable in both and becomes 0. With a broken backup the level is 1, and the 500
// coins and 9 tokens stay.
INSTANTIATE_TEST_SUITE_P(
    Boot, FromBackupTest,
    Values(FromBackup{R"({"level": null, "level_to_show": null, "money": null, "token": null})",
                      R"({"level": 50, "level_to_show": 50, "money": 300, "token": 4})", 50, 300, 4},
           FromBackup{R"({"level": null, "money": true})", R"({"level": 50, "level_to_show": 50, "money": 300})", 80,
                      300, 9},
           FromBackup{R"({"level_to_show": null, "token": null})", R"({"level": 50, "level_to_show": 50})", 80, 500, 0},
           FromBackup{R"({"level": null, "level_to_show": null, "money": null})",
                      R"({"level": null, "level_to_show": 50, "money": "x"})", 50, 0, 9},
           FromBackup{R"({"level": null, "level_to_show": null})", "{broken", 1, 500, 9}));

// The members as raw bytes, with the level and money that must come out.
struct Misnamed {
  const char* text;  // Over a record at level 60.
  int level;
  int money;
};

class MisnamedMemberTest : public BootTest, public WithParamInterface<Misnamed> {};

// A name with bytes that are not UTF-8 is read as the one member that it could have been, and the player is told.
TEST_P(MisnamedMemberTest, IsToldAndKeepsWhatItCan) {
  const std::string record = fmt::format(R"({{"level_to_show": 60, "token": 80, {}}})", GetParam().text);
  StartWithText(record);
  EXPECT_EQ(User::data->level, GetParam().level);
  EXPECT_EQ(User::data->level_to_show, 60);
  EXPECT_EQ(User::data->money, GetParam().money);
  EXPECT_EQ(User::data->token, 80);
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED"), record);
  UntilScreen("Popup");
  EXPECT_TRUE(Shows("Part of your saved game could not be read. Everything else has been kept."));
}

// Some literals are split after \xff because a following e would be read as part of the hex
// escape. Two bad bytes in "mo..y" still leave only money, so its 250 is kept; a name that is one
// bad byte could be many members, and its 250 is lost. In the last case the value is damaged too,
// and level follows level_to_show to 60.
INSTANTIATE_TEST_SUITE_P(Boot, MisnamedMemberTest,
                         Values(Misnamed{"\"lev\xff"
                                         "el\": 60",
                                         60, 0},
                                Misnamed{"\"lev\xffl\": 60", 60, 0},
                                Misnamed{"\"level\": 60, \"mo\xff\xffy\": 250", 60, 250},
                                Misnamed{"\"level\": 60, \"\xff\": 250", 60, 0},
                                Misnamed{"\"lev\xff"
                                         "el\": \"6\xff\"",
                                         60, 0}));

TEST_F(BootTest, ARecordThatCannotBeParsedGivesWayToItsBackup) {
  ExpectError("log-qzv: LoadData: ");
  Prepare();
  Prefs::SetString("USER_DATA_BACKUP", R"({"level": 12, "level_to_show": 12, "money": 300})");
  // The closing brace is missing, so the whole text fails. A bad byte in the username alone would
  // cost just that member.
  StartWithText("{\"level\": 40, \"username\": \"Mi\xffra\"");
  EXPECT_EQ(User::data->level_to_show, 12);
  // The restored backup is also written as the record, not merely held in memory.
  EXPECT_EQ(User::Parse(Prefs::GetString("USER_DATA"))->money, 300);
  EXPECT_THAT(Prefs::GetString("USER_DATA_DAMAGED"), StartsWith("{\"level\": 40"));
  UntilScreen("Popup");
}

// A name for the case and a function that stores the record. It is a function because one case
// stores a number, not text.
struct Unusable {
  const char* what;
  std::function<void()> put;
};

void PutText(const char* text) { Prefs::SetString("USER_DATA", text); }

// Starts the game on a record that holds no object, with a backup or without one.
class UnusableRecordTest : public BootTest, public WithParamInterface<Unusable> {
 protected:
  void StartWithUnusableRecord(const std::string& backup) {
    ExpectError("log-qzv: LoadData: ");
    Prepare();
    // An empty argument leaves the key unset, which is not the same as storing an empty backup.
    if (!backup.empty()) Prefs::SetString("USER_DATA_BACKUP", backup);
    GetParam().put();
    // Taken before Start, because the boot puts another record under this key. GetAsText also
    // covers the case that was stored as a number.
    m_Damaged = Prefs::GetAsText("USER_DATA");
    Start();
    UntilRouted();
  }

  std::string m_Damaged;
};

// A record that holds no record at all is a damaged one, kept aside like unparseable text, and never a first start.
TEST_P(UnusableRecordTest, GivesWayToItsBackupAndIsKeptAside) {
  StartWithUnusableRecord(R"({"level": 12, "level_to_show": 12, "money": 300})");
  EXPECT_EQ(User::data->level_to_show, 12);
  // The backup's 300 coins must be in the saved record as well as in the running game.
  EXPECT_EQ(Saved()->money, 300);
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED"), m_Damaged);
  UntilScreen("Popup");
  EXPECT_TRUE(
      Shows("Your saved game could not be read. It has been kept aside, and an earlier copy of it has been restored."));
}

TEST_P(UnusableRecordTest, WithoutABackupBeginsANewGameAndSaysSo) {
  StartWithUnusableRecord("");
  EXPECT_EQ(Saved()->level_to_show, 1);
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED"), m_Damaged);
  UntilScreen("Popup");
  EXPECT_TRUE(
      Shows("Your saved game could not be read, so a new game has begun. The damaged one has been kept aside on this "
            "device."));
}

// The last argument names each test by its case. GoogleTest allows just letters, digits and
// underscores there, hence stored_number.
INSTANTIATE_TEST_SUITE_P(Boot, UnusableRecordTest,
                         Values(Unusable{"null", [] { PutText("null"); }}, Unusable{"empty", [] { PutText(""); }},
                                Unusable{"number", [] { PutText("42"); }},
                                Unusable{"array", [] { PutText(R"([{"level": 12}])"); }},
                                Unusable{"stored_number", [] { Prefs::SetInt("USER_DATA", 7); }}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BootTest, ADamagedStoreIsSetAsideAndThePlayerIsToldThatTheGameBeginsAgain) {
  // This run leaves a real store at level 30, so level 1 afterwards shows that its contents were
  // lost and not that there were none.
  InEarlierRun([&] {
    Start();
    UntilRouted();
    User::data->SetLevelToShow(30);
    User::Save();
  });
  ExpectError("it is kept as");
  const std::string rubbish(5000, 'x');
  const std::filesystem::path folder = options.dataFolder;
  // The whole store file is replaced between the runs, before Start opens it again. The backup
  // goes with it, so there is no earlier copy to restore.
  Files::Write(folder / "prefs.db", rubbish);
  Start();
  UntilRouted();
  EXPECT_EQ(User::data->level_to_show, 1);
  EXPECT_EQ(Files::Read(folder / "prefs.db.damaged"), rubbish);
  UntilScreen("Popup");
  EXPECT_TRUE(
      Shows("Your saved game could not be read, so a new game has begun. The damaged one has been kept aside "
            "on this device."));
}

// A record and the one number that both level and level_to_show must then hold.
struct Levels {
  const char* record;
  int level;
};

class LevelPairTest : public BootTest, public WithParamInterface<Levels> {};

// The board and its number go together: one that cannot be used is taken from the other.
TEST_P(LevelPairTest, OneThatCannotBeUsedFollowsTheOther) {
  StartWithText(GetParam().record);
  EXPECT_EQ(User::data->level, GetParam().level);
  EXPECT_EQ(User::data->level_to_show, GetParam().level);
  EXPECT_EQ(Saved()->level, GetParam().level);
}

// Unusable means too large for the member, of the wrong type, negative or 0. Either of the two can
// be the one that is replaced, and when neither can be used both become 1.
INSTANTIATE_TEST_SUITE_P(Boot, LevelPairTest,
                         Values(Levels{R"({"level": 1000000000000, "level_to_show": 80})", 80},
                                Levels{R"({"level": "eighty", "level_to_show": 80})", 80},
                                Levels{R"({"level": -4, "level_to_show": 80})", 80},
                                Levels{R"({"level": 80, "level_to_show": [80]})", 80},
                                Levels{R"({"level": 80, "level_to_show": 0})", 80},
                                Levels{R"({"level": "x", "level_to_show": "y"})", 1}));

// One number out of its range: where the log must place it, its value before and after, and how to
// read it from a record. The reader is a plain function pointer, so the lambdas that fill it
// cannot capture.
struct OutOfRange {
  const char* members;  // Over a level-80 record.
  const char* place;
  int64_t was;
  int64_t now;
  int (*held)(const UserData&);
};

class OutOfRangeTest : public BootTest, public WithParamInterface<OutOfRange> {};

// Set right to the nearest value that holds, or to the default where the range says so; one line of the log names it
// with both values, the corrected record is saved, and the player is told once.
TEST_P(OutOfRangeTest, IsSetRightSavedAndTold) {
  const OutOfRange& test = GetParam();
  auto warnings = std::make_shared<std::vector<std::string>>();
  Log::AddListener([warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning && line.find("outside its range") != line.npos) warnings->emplace_back(line);
  });
  // The case's members come last. For heart and level the text then holds the name twice, and the
  // later value must win for the case to test anything.
  Json record = Json::Parse(fmt::format(R"({{"heart_get_first_5_free": true, "offline_time": "2025-03-12T10:00:00", )"
                                        R"("heart": 5, "level": 80, "level_to_show": 80, {}}})",
                                        test.members));
  StartWithText(record.Dump());
  EXPECT_EQ(test.held(*User::data), test.now);
  EXPECT_EQ(test.held(*Saved()), test.now);
  // ElementsAre with one matcher also demands that there is exactly one such line.
  EXPECT_THAT(*warnings, ElementsAre(HasSubstr(fmt::format("{} was {}, outside its range", test.place, test.was))));
  EXPECT_THAT(*warnings, ElementsAre(EndsWith(fmt::format("set to {}", test.now))));
  UntilScreen("Popup");
  EXPECT_TRUE(
      Shows("Some numbers in your saved game were out of range and have been set right. Everything else has "
            "been kept."));
  // With the message closed, a second one would have a second to appear.
  Tap("Ok");
  UntilNoScreen();
  Wait(1);
  EXPECT_EQ(Screens(), std::vector<std::string>{}) << "told once";
}

// Most values move to the nearest end: 250 becomes 100, and 100000 seconds become 600. A
// current_league of 9 goes to 0 instead, and a level of -7 takes the 80 of level_to_show. The 99
// in the bomb case matches no expected value, so the test fails if the whole object was dropped.
INSTANTIATE_TEST_SUITE_P(
    Boot, OutOfRangeTest,
    Values(OutOfRange{R"("heart": -3)", "heart", -3, 0, [](const UserData& r) { return r.heart; }},
           OutOfRange{R"("money": -50)", "money", -50, 0, [](const UserData& r) { return r.money; }},
           OutOfRange{R"("level": -7)", "level", -7, 80, [](const UserData& r) { return r.level; }},
           OutOfRange{R"("battleRoyale_remainOp": 250)", "battleRoyale_remainOp", 250, 100,
                      [](const UserData& r) { return r.battleRoyale_remainOp; }},
           OutOfRange{R"("heart_remain_time": 100000)", "heart_remain_time", 100000, 600,
                      [](const UserData& r) { return r.heart_remain_time; }},
           OutOfRange{R"("league_rankId": 0)", "league_rankId", 0, 1,
                      [](const UserData& r) { return r.league_rankId; }},
           OutOfRange{R"("current_avatar_id": -4)", "current_avatar_id", -4, 0,
                      [](const UserData& r) { return r.current_avatar_id; }},
           OutOfRange{R"("current_league": 9)", "current_league", 9, 0,
                      [](const UserData& r) { return r.current_league; }},
           OutOfRange{R"("daysReceived": [0, 0, 7])", "daysReceived[2]", 7, 1,
                      [](const UserData& r) { return r.daysReceived.at(2); }},
           OutOfRange{R"("bomb_op_data": {"score": -9})", "bomb_op_data.score", -9, 0,
                      [](const UserData& r) { return r.bomb_op_data ? r.bomb_op_data->score : 99; }},
           OutOfRange{R"("coffee_cinema_slots": [{"indexReward": -7, "isOpen": true}])",
                      "coffee_cinema_slots[0].indexReward", -7, 0,
                      [](const UserData& r) { return r.coffee_cinema_slots.at(0).indexReward; }}));

TEST_F(BootTest, WhatOlderVersionsLeftMovesIntoTheRecord) {
  Prepare();
  Prefs::SetInt("LevelToShow", 25);
  Prefs::SetInt("Sort", 3);
  Prefs::SetString("TUTORIAL1", "");
  Prefs::SetString("LEAGUETIME", "x");
  // The race's end at 18:30 on the 12th becomes a whole day: it starts at midnight on the 12th and
  // ends at midnight on the 13th.
  StartWithText(R"({"inRacingTime": true, "race_endTime": "2025-03-12T18:30:00", "bomb_first_show": true})");

  const auto saved = User::Parse(Prefs::GetString("USER_DATA"));
  EXPECT_EQ(saved->level_to_show, 25);
  EXPECT_EQ(saved->booster_sort, 3);
  EXPECT_TRUE(saved->IsTutorial1Complete);
  EXPECT_EQ(saved->race_started_event_time, DateTime(2025, 3, 12));
  EXPECT_EQ(saved->race_ended_event_time, DateTime(2025, 3, 13));
  EXPECT_FALSE(saved->bomb_first_show);
  // The old keys go once their values are in the record, so a later start cannot take them over
  // again.
  for (const char* key : {"LevelToShow", "Sort", "TUTORIAL1", "LEAGUETIME"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

TEST_F(BootTest, AFirstStartAdoptsTheCloudCopy) {
  // The slot is filled before Start while the device has no record, which makes this a first start
  // with a copy to adopt.
  PutInCloud(R"({"level_to_show": 55})");
  Start();
  UntilRouted();
  EXPECT_EQ(User::Parse(Prefs::GetString("USER_DATA"))->level_to_show, 55);
  EXPECT_TRUE(User::data->IsConnected);
}

TEST_F(BootTest, AFirstStartWithoutSignInMakesALocalRecord) {
  Set("signIn", R"("error")");
  Start();
  UntilRouted();
  EXPECT_FALSE(User::Parse(Prefs::GetString("USER_DATA"))->IsConnected);
}

class UnreadableCloudCopyTest : public BootTest, public WithParamInterface<const char*> {};

// On a first start on this device: a new game, which the player is told of, and the copy is kept aside here and in the
// slot, which is never written over.
TEST_P(UnreadableCloudCopyTest, IsToldKeptAsideAndNeitherAdoptedNorOverwritten) {
  ExpectError("log-qzv: the cloud copy");
  PutInCloud(GetParam());
  Start();
  UntilRouted();
  EXPECT_EQ(User::data->level_to_show, 1);
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED"), GetParam());
  UntilScreen("Popup");
  EXPECT_TRUE(
      Shows("Your saved game could not be read, so a new game has begun. The damaged one has been kept aside on this "
            "device."));
  // The player has reached level 2 and tries to save, yet the slot must still hold the unreadable
  // text to the byte.
  EXPECT_EQ(CopyToCloud(2), GetParam());
}

// The first text lacks its closing brace. The other two are sound JSON but no record: a null, and
// a list with a record inside.
INSTANTIATE_TEST_SUITE_P(Boot, UnreadableCloudCopyTest,
                         Values(R"({"level": 55, "level_to_show": 55, "money": 9)", "null", R"([{"level": 55}])"));

TEST_F(BootTest, ACloudCopyReadInPartIsAdoptedAndTold) {
  // Only the money is unreadable. The copy is still adopted, and its full text is kept aside
  // because part of it was lost.
  const std::string copy = R"({"level": 55, "level_to_show": 55, "money": null, "token": 12})";
  PutInCloud(copy);
  Start();
  UntilRouted();
  EXPECT_EQ(User::data->level_to_show, 55);
  EXPECT_EQ(User::data->token, 12);
  EXPECT_EQ(Prefs::GetString("USER_DATA_DAMAGED"), copy);
  UntilScreen("Popup");
  EXPECT_TRUE(Shows("Part of your saved game could not be read. Everything else has been kept."));
}

TEST_F(BootTest, AnEmptySlotTakesTheRecordOnlyOnceConnected) {
  StartWithText(R"({"level_to_show": 3})");
  ASSERT_TRUE(Await(SaveGameService::SignInForSaveGameAsync()).success);
  // Being signed in is not enough: until IsConnected is set, the slot stays empty.
  EXPECT_EQ(CopyToCloud(3), "");
  User::data->IsConnected = true;
  EXPECT_EQ(User::Parse(CopyToCloud(3))->level_to_show, 3);
  EXPECT_EQ(User::data->level_to_show_cloud, 3);
}

TEST_F(BootTest, ACloudCopyThatIsFurtherOnIsNeverOverwritten) {
  const std::string further = R"({"level_to_show": 55})";
  PutInCloud(further);
  StartWithText(R"({"level_to_show": 40, "IsConnected": true})");

  // While the slot cannot be read, no write is even tried.
  static bool triedToWrite = false;
  // The flag is static, so the listener can set it without a capture and it outlives the test
  // body. Once set it stays set, so it must be checked as false before any upload that should
  // succeed.
  Log::AddListener(
      [](LogLevel, std::string_view line) { triedToWrite |= line.starts_with("log-qzv: SaveToCloudAsync: status"); });
  // Set by hand so that the attempt is not turned away merely for want of a sign-in.
  User::data->IsSignedIn = true;
  Set("online", "false");
  User::SaveToCloud();
  Wait(3);
  EXPECT_FALSE(triedToWrite);
  Set("online", "true");

  // Level 40 is behind the slot's 55 and leaves it untouched; 56 is past it and replaces it.
  EXPECT_EQ(CopyToCloud(40), further);
  EXPECT_EQ(User::Parse(CopyToCloud(56))->level_to_show, 56);
  EXPECT_TRUE(triedToWrite);
}

TEST_F(BootTest, AnUnreachableCountryServiceLeavesTheUnknownFlag) {
  // A local address where no service is expected to answer, so the request fails without leaving
  // the machine.
  Set("countryServiceUrl", R"("http://127.0.0.1:1/")");
  Start();
  UntilRouted();
  // The request takes real time, which frames do not measure.
  while (User::data->country_id < 0) Step();
  EXPECT_EQ(User::data->country_id, Countries::kUnknown);
}

TEST_F(BootTest, TheCountryServicesAnswerPicksTheFlag) {
  Prepare();
  const int id = Countries::IdFromServiceAnswer(R"({"geoplugin_countryName": "South Korea"})");
  EXPECT_EQ(Countries::Flag(id).Name(), "emoji:🇰🇷");
  // No text, a web page, broken JSON, an object without the name, and a country that does not
  // exist all give the unknown id.
  for (const char* answer : {"", "<html>", "{", "{}", R"({"geoplugin_countryName": "Atlantis"})"}) {
    EXPECT_EQ(Countries::IdFromServiceAnswer(answer), Countries::kUnknown) << answer;
  }
  // An id below the list and one far past its end give the same flag, so a bad id in a record can
  // still be drawn.
  EXPECT_EQ(Countries::Flag(-1), Countries::Flag(9999));
}

TEST_F(BootTest, EveryScreenButTheEventIntroIsReported) {
  StartWithText("{}");
  // The result is dropped so that events sent during the boot do not count below.
  Events();
  // The signal is raised by hand, so no screen has to open.
  ScreenManager::OnScreenAdded()("PopupIntro", "Home", true);
  EXPECT_THAT(Events(), IsEmpty());
  ScreenManager::OnScreenAdded()("Popup", "Home", false);
  EXPECT_THAT(Json::Array(Events()).Dump(), AllOf(HasSubstr("\"Popup\""), HasSubstr("\"auto\"")));
}

TEST_F(BootTest, TheRatePromptWaitsForItsLevelAndThenCoolsDown) {
  StartWithText(R"({"level_to_show": 2})");
  // A reference, so each check below reads the current value and not the one at this point.
  const int& coolDown = User::data->rateus_remain_time;
  User::data->SetLevelToShow(Const::LEVEL_SHOW_RATE_US);
  RateUsManager::instance->Show();
  // Reaching the level exactly is not enough: the cool-down stays at 0, and the prompt starts one
  // level later.
  EXPECT_EQ(coolDown, 0);

  User::data->SetLevelToShow(Const::LEVEL_SHOW_RATE_US + 1);
  RateUsManager::instance->Show();
  EXPECT_EQ(coolDown, 1200);
  Wait(3);
  RateUsManager::instance->Show();
  // The second Show must not begin the 1200 seconds again. After three seconds about 1197 remain,
  // with one second allowed for the timing of frames.
  EXPECT_NEAR(coolDown, 1197, 1);
}

}  // namespace
}  // namespace velmora
