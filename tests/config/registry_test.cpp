/*
 * Checks how the game's tables are filled: remote texts and cells are set, the start or a refresh
 * reads them, and the registry's getters show which value won. The common rule is that a table
 * that cannot be used leaves the previous one in place and is told in the log. Small tables made
 * here, Goal and Milestones, take FeedChecked and the compile-time checks through the same rule
 * without the game's data. What is to be read at the start has to be set before StartAtLevel;
 * later changes need SetupRemoteData or Refresh.
 */
#include "competitions/race/race_data.h"
#include "config/database/database_controller.h"
#include "config/database/database_entry_provider.h"
#include "config/items/iap_item_list_data.h"
#include "config/registry/checked_table.h"
#include "config/registry/data_files.h"
#include "config/registry/easing_settings.h"
#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "soak/soak.h"
#include "support/booted_test.h"

namespace velmora {
namespace {

using namespace testing;
using namespace std::string_literals;
using RegistryTest = BootedTest;

TEST_F(RegistryTest, RemoteFilesReplaceTheTables) {
  // The x is no price, while its neighbours still count: index 0 gives 5, and an index past the
  // end gives the last price, 7.
  ReplaceTable("economy", "ingame_pricing",
               R"([{"continue_price":"5,x,7","undo_price":"12","slot_price":13,"rewardCoin":9}])");
  ReplaceTable("economy", "booster_data", R"([{"name":"Sort","levelUnlock":7,"price":11}])");
  ReplaceTable("economy", "pack_card_data", R"([{"name":"redPack","value":0},{"name":"bluePack","value":3}])");
  // Each entry of levels is itself a JSON text. Its names are taken in written order, so "b" comes
  // before "a" and the result is L1, H15.
  ReplaceTable("levelFunnel", "levelFunnel",
               R"({"levels":["{\"b\":{\"name\":\"L1\"},\"a\":{\"name\":\"H15\"}}"],"hard_levels":["\"L2\",H15"]})");
  SetRemote("start_level_sort", "9");
  SetRemote("start_level_undo", "8");
  SetRemote("level_seed", R"({"L1":[42]})");
  StartAtLevel(2);

  const SOManager& registry = *SOManager::instance;
  EXPECT_EQ(registry.GetContinuePrice(0), 5);
  EXPECT_EQ(registry.GetContinuePrice(5), 7);
  EXPECT_EQ(registry.m_RewardSettings.rewardCoin, 9);
  // The row does not name this field, so it keeps its value.
  EXPECT_EQ(registry.m_RewardSettings.rewardPiggy, 100);
  EXPECT_EQ(registry.GetSeed("L1"), 42);
  EXPECT_EQ(RemoteManager::Get1BoosterPrice(BoosterType::Sort), 11);
  EXPECT_EQ(RemoteManager::Get1BoosterPrice(BoosterType::AddSlots), 13);
  EXPECT_EQ(RemoteManager::Get1BoosterPrice(BoosterType::Undo), 1000) << "A quoted price does not count.";
  // The table's row for Sort, 7, wins over the remote key's 9. Undo has no row, so its remote key
  // decides.
  EXPECT_EQ(RemoteManager::GetBoosterStartLevel(BoosterType::Sort), 7);
  EXPECT_EQ(RemoteManager::GetBoosterStartLevel(BoosterType::Undo), 8);
  // A value of 0 does not replace the pack's worth, while the blue pack's 3 does.
  EXPECT_EQ(RemoteManager::GetPackCardValue(InGameItemType::redPack), 2000);
  EXPECT_EQ(RemoteManager::GetPackCardValue(InGameItemType::bluePack), 3);
  EXPECT_THAT(registry.m_Levels, ElementsAre("L1", "H15"));
  EXPECT_TRUE(registry.CheckLevelHard("L2"));
  // E15 is hard because H15 is listed; the listed L2 does not do the same for E2.
  EXPECT_TRUE(registry.CheckLevelHard("E15"));
  EXPECT_FALSE(registry.CheckLevelHard("E2"));
}

TEST_F(RegistryTest, OnlyFilesInsideTheRemoteFolderAreRead) {
  namespace fs = std::filesystem;
  StartAtLevel(2);
  const fs::path data = Files::DataFolder();
  // Points the pricing table at a path, reads the remote data again and returns the first price: 1
  // if the file was taken, 300 if the shipped table stayed.
  const auto priceWith = [&](const std::string& path) {
    SetRemote("fileConfig_economy", Json::Object({{"ingame_pricing", path}}).Dump());
    DatabaseController::instance->SetupRemoteData();
    return SOManager::instance->GetContinuePrice(0);
  };
  // Both files hold the same valid table, so only their place can make a difference. The name
  // remote-not begins like the remote folder's, which a plain comparison of prefixes would let
  // through.
  for (const char* file : {"remote-not/prices", "remote/sub/prices"})
    Files::Write(data / file, R"([{"continue_price":1}])");
  fs::create_symlink(data / "remote-not/prices", data / "remote/link");

  // In order: a climb out of the folder, an absolute path outside it, a link that leads outside, a
  // folder instead of a file, and a name that does not exist.
  for (const std::string& path :
       {"../remote-not/prices"s, (data / "remote-not/prices").string(), "link"s, "sub"s, "none"s}) {
    EXPECT_EQ(priceWith(path), 300) << path;
  }
  EXPECT_EQ(priceWith(data / "remote/sub/prices"), 1);
}

// Each table that cannot be read keeps what it had, and the tables after it are read all the same.
TEST_F(RegistryTest, ATableThatIsNotJsonIsToldOnceAndKeepsItsValuesWhileTheRefreshGoesOn) {
  // Errors are expected for the two texts that are not JSON. The booster table parses and merely
  // has the wrong shape.
  ExpectError("the table \"pack_card_data\": ");
  ExpectError("the table \"iap_items\": ");
  ReplaceTable("economy", "booster_data", R"({"the wrong":"shape"})");
  ReplaceTable("economy", "pack_card_data", "<html>");
  ReplaceTable("economy", "iap_items", R"([{"itemId": "live_pack", "coins": )");
  SetRemote("level_seed", R"({"L1":[42]})");
  StartAtLevel(2);
  EXPECT_EQ(RemoteManager::Get3BoosterPrice(BoosterType::Sort), 3600);
  EXPECT_EQ(SOManager::instance->GetContinuePrice(0), 300) << "The shipped prices, not a fallback.";
  EXPECT_EQ(SOManager::instance->GetSeed("L1"), 42) << "A table after the unreadable ones is read.";
  EXPECT_THAT(SOManager::instance->m_Levels, Not(IsEmpty()));
  EXPECT_TRUE(SOManager::instance->m_IAPItemListData->Find(Const::LIVE_PACK)->coins());
  // The refresh comes again, and finds the same fault: it was told once.
  SOManager::instance->Refresh();
  // Counts over the start and the refresh together, so a second report of the same text would make
  // it 2.
  EXPECT_EQ(std::ranges::count_if(Errors(), [](const std::string& line) { return line.find("<html>") != line.npos; }),
            1);
}

// A count below 0 would take from the player at a claim. Every reward table, whichever feature reads it, is refused
// for one in a line that names it, once.
TEST_F(RegistryTest, ARewardTableWithACountBelowZeroIsRefusedInOneLineThatNamesIt) {
  // The listener is not removed here, so it shares ownership of the list instead of referring to a
  // local that ends with the test.
  auto heard = std::make_shared<std::vector<std::string>>();
  Log::AddListener([heard](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning || level == LogLevel::Error) heard->emplace_back(line);
  });
  StartAtLevel(80);
  int tables = 0;
  // Walks the shipped folder, so a table added there later is tested without a change here.
  for (const auto& entry : std::filesystem::directory_iterator(Files::AssetFolder() / "data" / "economy")) {
    const std::string name = entry.path().stem();
    const std::string text = WithACountBelowZero(Files::Read(entry.path()).value_or(""));
    if (text.empty()) continue;
    ++tables;
    // Forgets the lines of the table before, so that the count below belongs to this one.
    heard->clear();
    ReplaceTable("economy", name, text);
    DatabaseController::instance->SetupRemoteData();
    const std::string quoted = "\"" + name + "\"";
    EXPECT_EQ(std::ranges::count_if(*heard,
                                    [&](const std::string& line) {
                                      return line.find(quoted) != line.npos &&
                                             line.find("below its least, 0") != line.npos;
                                    }),
              1)
        << name;
    // Where the refusal was also logged as an error, that error is declared as expected, under
    // this table's name.
    if (std::ranges::any_of(Errors(), [&](const std::string& line) { return line.find(quoted) != line.npos; })) {
      ExpectError("the table " + quoted);
    }
  }
  // Keeps the test from passing on a loop that skipped nearly every table.
  EXPECT_GE(tables, 20);
}

// Each event gives its tables to the refresh from its own folder; they are read in the order that they always were, a
// broken one is refused by name, and the shipped one stays.
TEST_F(RegistryTest, EveryEventsTableIsReadInItsPlaceAndABrokenOneKeepsTheShippedOne) {
  // The order of this list is part of the test: it is compared with the order in which the
  // refusals are heard.
  const std::vector<std::string> tables = {
      "season_pass_rewards",      "collect_token_rewards",   "collection_event_rewards", "collection_card_rewards",
      "strawberry_juice_rewards", "win_streak_rewards",      "barista_cup_rewards",      "race_data",
      "bomb_bridge_data",         "battle_royale_data",      "coffee_cinema_rewards",    "coffee_mission_rewards",
      "digging_event_rewards",    "daily_challenge_rewards", "daily_login_rewards",      "daily_rv_rewards"};
  for (const std::string& table : tables) ReplaceTable("economy", table, "[{");
  const auto refused = std::make_shared<std::vector<std::string>>();
  Log::AddListener([refused](LogLevel, std::string_view line) {
    constexpr std::string_view kRefusal = "the table \"";
    // Takes the name between the quotes: a line with the table "race_data" and the words of a
    // refusal yields race_data. Lines without both phrases are passed over.
    const size_t start = line.find(kRefusal);
    if (start == line.npos || line.find("\" was not used") == line.npos) return;
    const std::string_view rest = line.substr(start + kRefusal.size());
    refused->emplace_back(rest.substr(0, rest.find('"')));
  });
  StartAtLevel(2);
  // An exact match, so a table that is missing, read twice or out of its place fails.
  EXPECT_THAT(*refused, ElementsAreArray(tables));
  EXPECT_EQ(LiveOpsRacingData::Get().Race(0).level_pass, LiveOpsRacingData().Race(0).level_pass);
  // Without this, two empty tables would satisfy the comparison above.
  EXPECT_GT(LiveOpsRacingData().Race(0).level_pass, 0);
}

TEST_F(RegistryTest, TheEasingRowsComeFromTheDataSetAndItsRemoteCells) {
  // Of these rows H5 and L6 remain. The row that is too short, the second H5, the blank line and
  // the row without an ID are dropped, and the quoted cell keeps its comma.
  ReplaceTable(
      "levelsDatabase", "levelsDatabase",
      "id,easySeeds,normalSeeds,easyLevelNames\r\nH5,\"1, 2\",3,\r\nshort,1\r\nH5,9,9,9\r\n\r\n,1,1,1\r\nL6,4,5,E11");
  // A remote cell replaces the one in the table, so L6 gets 7 and 8 instead of 4. L7 has no row,
  // and a cell alone does not make one.
  SetRemote("levelsDatabase_L6_easySeeds", "7,8");
  SetRemote("levelsDatabase_L7_easySeeds", "1");
  StartAtLevel(2);
  EXPECT_THAT(ReadEasingLevelsDatabase(),
              ElementsAre(FieldsAre("H5", IsEmpty(), ElementsAre("3"), ElementsAre("1", "2")),
                          FieldsAre("L6", ElementsAre("E11"), ElementsAre("5"), ElementsAre("7", "8"))));
  // The plain getter returns the cell with its quotes, whereas the easing rows above have it split
  // into seeds.
  EXPECT_EQ(DatabaseController::GetString("", "H5", "easySeeds"), "\"1, 2\"");
  EXPECT_EQ(DatabaseController::GetInt("", "L6", "easySeeds"), 4) << "The remote cell is not an integer.";
  EXPECT_THAT(DatabaseController::GetAllKeys("unknown"), IsEmpty());
}

TEST_F(RegistryTest, AProviderNamesTheEntryToItsNodeAndReportsOneThatTakesNone) {
  // Writes the two IDs it is given into the node's name, where the test can read them and their
  // order.
  struct Entry : Component, IDatabaseEntry {
    void LoadDatabaseProperties(const std::string& databaseId, const std::string& entryId) override {
      node.SetName(databaseId + " " + entryId);
    }
  };
  Prepare();
  // The entry has to be on the node before the provider is added. The provider takes the row first
  // and the set second, and the entry receives them the other way round.
  EXPECT_EQ(Node::Create("").Add<Entry>().node.Add<DatabaseEntryProvider>("row", "set").node.Name(), "set row");
  ExpectError("Could not provide properties for entry: lonely.");
  Node::Create("").Add<DatabaseEntryProvider>("lonely");
}

// A small table for the tests: rows of goals, each at most 100, that must rise.
struct Goal {
  int goal = 0;

  STORED_FIELDS(goal)
  FIELD_LIMITS({"goal", Limits::UpTo(100)})
};

struct Milestones {
  // These defaults differ from the goals that the tests feed, so an object that was never filled
  // shows.
  std::vector<int> goals{1, 2};

  static TableDeclaration Declaration() { return DeclareRows<Goal>(10); }
  // Empties the goals before it parses, so a text that throws leaves this object without any.
  // Keeping the old goals is up to the caller, and the FeedChecked test below relies on that.
  void UpdateFromJson(const std::string& text) {
    goals.clear();
    for (const Goal& row : ParseJson<std::vector<Goal>>(text)) goals.push_back(row.goal);
  }
  // A rule between rows, which the limits of a single field cannot express.
  void Check() const {
    if (!std::ranges::is_sorted(goals)) throw std::runtime_error("the goals must rise");
  }
};

// Goals({3, 5}) gives [{"goal":3},{"goal":5}].
std::string Goals(std::initializer_list<int> goals) {
  Json rows = Json::Array();
  for (const int goal : goals) rows.Push(Json::Object({{"goal", Json(goal)}}));
  return rows.Dump();
}

// A feature that keeps its data type to itself registers its table from its own folder, and the refresh fills the
// registry's object of that type.
TEST_F(RegistryTest, AFeaturesOwnTableFillsItsOwnDataObjectInTheRefresh) {
  // The text comes from the function set below, so the table needs no file. It must be registered
  // before StartAtLevel, whose refresh reads it.
  EventTable table = CheckedTable<Milestones>(TableRank::kProfile + 90, "tip_jar_rewards");
  table.text = [] { return Goals({3, 5, 9}); };
  LiveEvents::RegisterTable(std::move(table));
  StartAtLevel(2);
  EXPECT_THAT(SOManager::instance->Data<Milestones>().goals, ElementsAre(3, 5, 9));
}

TEST(FeedChecked, ATableThatFailsToReadOrBreaksALimitLeavesThePreviousOneWhole) {
  auto heard = std::make_shared<std::vector<std::string>>();
  Log::AddListener([heard](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) heard->emplace_back(line);
  });
  Milestones milestones;
  EXPECT_TRUE(FeedChecked("milestones", milestones, Goals({3, 5, 9})));
  EXPECT_THAT(milestones.goals, ElementsAre(3, 5, 9));
  // The texts fail at different stages: a wrong type in the second row, goals that fall, numbers
  // outside the range at either end, and JSON that breaks off. After each one the goals must still
  // be 3, 5 and 9.
  for (const std::string& bad :
       {R"([{"goal": 4}, {"goal": "x"}])"s, Goals({8, 2}), Goals({4, 101}), Goals({-1}), Goals({2147483647}), "{"s}) {
    EXPECT_FALSE(FeedChecked("milestones", milestones, bad)) << bad;
    EXPECT_THAT(milestones.goals, ElementsAre(3, 5, 9)) << bad;
  }
  // One line names the table, the row and the field that broke its range.
  EXPECT_THAT(*heard, Contains(AllOf(HasSubstr("\"milestones\""), HasSubstr("[1].goal: 101 is above its most, 100"))));
  // Told once while it stays so; told again after a table was taken.
  EXPECT_FALSE(FeedChecked("milestones", milestones, Goals({8, 2})));
  // This failure was told for the first {8, 2} and no table has been taken since, so it is not
  // new.
  EXPECT_FALSE(detail::IsNewFailure("milestones", "the goals must rise"));
  EXPECT_TRUE(FeedChecked("milestones", milestones, Goals({1})));
  // Taking {1} cleared what had been told, so the same message counts as new again.
  EXPECT_TRUE(detail::IsNewFailure("milestones", "the goals must rise"));
  EXPECT_FALSE(FeedChecked("milestones", milestones, ""));
}

// A table whose rows say nothing of what they must be cannot be fed, nor a table put together by hand without a
// declaration be registered: the compiler refuses both. A row that adds a number to a declared base without declaring
// it is refused as it is read.
struct Undeclared {
  // Has a reader and stored fields but neither limits nor a Declaration, which is what the
  // assertions below need it to lack.
  int goal = 0;

  void UpdateFromJson(const std::string&) {}
  STORED_FIELDS(goal)
};
// Inherits the limits of Goal, so it looks declared to the compiler; the missing range of seconds
// shows only when a row is read.
struct GoalWithATime : Goal {
  int seconds = 0;

  STORED_FIELDS_AFTER(Goal, seconds)
};
// Asks whether the calls would compile without running them. Because it is a template, a type that
// does not fit gives false instead of stopping the build.
template <class T>
constexpr bool kCanBeFed = requires(T table) {
  CheckedTable<T>(0, "table");
  FeedChecked("table", table, "");
};
static_assert(kCanBeFed<Milestones>);
static_assert(!kCanBeFed<Undeclared>);
// The table type is a parameter so that a failed construction gives false here too.
template <class Table>
constexpr bool kBuildsWithoutADeclaration = requires { Table{0, "by_hand", {}, {}}; };
template <class Table>
constexpr bool kBuildsWithADeclaration = requires { Table{0, "by_hand", {}, {}, Milestones::Declaration()}; };
static_assert(!kBuildsWithoutADeclaration<EventTable>);
// The same construction with a declaration added does build, so the refusal above is due to the
// missing declaration alone.
static_assert(kBuildsWithADeclaration<EventTable>);

TEST(FieldLimits, ARowThatAddsANumberWithoutDeclaringItIsRefused) {
  // The goal of 1 is within its range, so the error can only come from seconds.
  EXPECT_THAT([] { ParseJson<std::vector<GoalWithATime>>(R"([{"goal": 1, "seconds": 5}])"); },
              ThrowsMessage<JsonShapeError>(HasSubstr("[0].seconds: a number with no declared range")));
}

TEST(DataSet, ACellThatDoesNotConvertIsTheDefault) {
  DataSetConfig table{._separatorType = EDataSetSeparatorType::Tsv, ._serializedKeys = {"a", "b"}};
  // The same cell is read as three types: 1,000.5 is a float with a thousands separator, but
  // neither an integer nor a truth value, so those reads give 0 and false.
  table.OverrideData("id\ta\tb\nrow\t1,000.5\tTRUE");
  table.InitializeDataSet();
  EXPECT_EQ(DataSetParsedData<float>(table).Get("row", "a"), 1000.5f);
  EXPECT_EQ(DataSetParsedData<int>(table).Get("row", "a"), 0);
  EXPECT_FALSE(DataSetParsedData<bool>(table).Get("row", "a"));
  EXPECT_TRUE(DataSetParsedData<bool>(table).Get("row", "b"));
}

TEST_F(RegistryTest, ADataSetsRemoteTableWithoutItsColumnsOrRowsIsToldAndTheShippedOneKept) {
  auto warnings = std::make_shared<std::vector<std::string>>();
  Log::AddListener([warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings->emplace_back(line);
  });
  StartAtLevel(2);
  // The first text is broken JSON, whose only line is taken for a header without the columns; the
  // second lacks one column; the third has a full header and no rows.
  for (const std::string remote :
       {R"({"rows": [1, 2)", "id,easyLevelNames,normalSeeds\nB3,,1", "id,easyLevelNames,normalSeeds,easySeeds\n"}) {
    ReplaceTable("levelsDatabase", "levelsDatabase", remote);
    DatabaseController::instance->SetupRemoteData();
    EXPECT_EQ(DatabaseController::GetString("", "B3", "easySeeds"), R"("53,332,871")") << remote;
  }
  // One warning for each text, in the order they were fed, so a table with several columns missing
  // is told by the first of them.
  EXPECT_THAT(*warnings, ElementsAre(HasSubstr("lacks the column \"easyLevelNames\""),
                                     HasSubstr("lacks the column \"easySeeds\""), HasSubstr("has no row")));
}

// A null counts as missing, so time_away gives its default of 120, while "abc" is present but
// unreadable and gives 0. The number in quotes is read as 3, and the two lists are JSON texts
// inside strings.
TEST(EasingSettings, MissingIsTheDefaultAndUnreadableIsZero) {
  const EasingDataConfig config = ReadEasingSettings(Json::Parse(
      R"({"DDA_default_easing_mech":"seed","amount_of_move_done":"abc","amount_of_easy_level":"3","time_away":null,
          "easing_rate_by_retry":"[10,50]","iap_easing_setting":"[{\"default\":2}]"})"));
  EXPECT_THAT(config,
              FieldsAre(EaseMechMode::seed, -1, 0, 120, 3, ElementsAre(10, 50), ElementsAre(Pair("default", 2))));
}

}  // namespace
}  // namespace velmora
