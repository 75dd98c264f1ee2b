// What comes from the remote configuration is checked against what was declared of it, wherever it enters: a table
// that breaks its declaration is refused in one line that names it, a value out of its range keeps its default, and
// what a player then meets is what the shipped tables give.

#include "competitions/barista_cup/barista_cup_data.h"
#include "config/database/database_controller.h"
#include "config/registry/easing_settings.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "daily/digging/digging_stage_data.h"
#include "economy/level_end_fixture.h"
#include "economy/store/store_location.h"
#include "engine/host/files.h"
#include "levels/easing_mechanism.h"
#include "liveops/win_streak/win_streak_data.h"

namespace velmora {
namespace {

using namespace testing;

class RemoteBoundsTest : public LevelEndFixture {
 protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    Log::AddListener([warnings = m_Warnings](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings->emplace_back(line);
    });
  }

  // Delivers a remote file in place of one table; once the game runs, the tables are read again at once.
  void Deliver(const std::string& feature, const std::string& table, const std::string& text) {
    Prepare();
    Files::Write(Files::DataFolder() / "remote" / table, text);
    SetRemote("fileConfig_" + feature, m_Files[feature].Set(table, table).Dump());
    if (HasStarted()) DatabaseController::instance->SetupRemoteData();
  }
  // The shipped table with one member of one row set to `value`.
  static std::string Shipped(const std::string& table, size_t row, const std::string& member, const Json& value) {
    Json rows = Json::Parse(*Files::Read(Files::AssetFolder() / "data" / "economy" / (table + ".json")));
    Json changed = Json::Array();
    for (size_t index = 0; const Json& item : rows.Items()) {
      Json copy = item;
      if (index++ == row) copy.Set(member, value);
      changed.Push(std::move(copy));
    }
    return changed.Dump();
  }
  // The warnings that name all of these.
  int Told(const std::vector<std::string_view>& words) const {
    return int(std::ranges::count_if(*m_Warnings, [&](const std::string& line) {
      return std::ranges::all_of(words, [&](std::string_view word) { return line.find(word) != line.npos; });
    }));
  }

 private:
  std::shared_ptr<std::vector<std::string>> m_Warnings = std::make_shared<std::vector<std::string>>();
  std::map<std::string, Json> m_Files;
};

// A pay below 0 would take from a won level, and one past its cap would pay what no game pays: each is refused, and
// the won level pays the shipped 50 and its spread.
TEST_F(RemoteBoundsTest, AWonLevelPaysNeitherBelowZeroNorPastItsCap) {
  StartAt(20);
  const auto win = [&](const std::string& member, int pay) {
    Deliver("economy", "ingame_pricing", Shipped("ingame_pricing", 0, member, pay));
    SetCoins(500);
    const int tokens = Player().token;
    WinALevel();
    return std::pair(Saved()->money - 500, Saved()->token - tokens);
  };
  const std::pair<int, std::string> pays[] = {
      {-50, "-50 is below its least, 0"},
      {1001, "1001 is above its most, 1000"},
      {std::numeric_limits<int>::max(), "2147483647 is above its most, 1000"},
  };
  for (const std::string member : {"rewardCoin", "rewardToken"}) {
    for (const auto& [pay, told] : pays) {
      const auto [coins, tokens] = win(member, pay);
      EXPECT_THAT(member == "rewardCoin" ? coins : tokens, AllOf(Ge(40), Le(59))) << member << " " << pay;
      EXPECT_EQ(Told({"\"ingame_pricing\"", "[0]." + member, told}), 1) << member << " " << pay;
    }
  }
}

// A price below 0 would show a negative price and pay the player for the purchase; one past its cap would ask what no
// game asks.
TEST_F(RemoteBoundsTest, ABoosterPriceBelowZeroOrPastItsCapIsRefusedAndTheShippedPriceIsCharged) {
  StartAt(6, [](UserData& record) { record.booster_sort = 0; });
  Deliver("economy", "booster_data", Shipped("booster_data", 1, "price_x3", -3600));
  EXPECT_EQ(Told({"\"booster_data\"", "[1].price_x3", "-3600 is below its least, 0"}), 1);
  Deliver("economy", "booster_data", Shipped("booster_data", 1, "price_x3", 100001));
  EXPECT_EQ(Told({"\"booster_data\"", "[1].price_x3", "100001 is above its most, 100000"}), 1);
  SetCoins(3600);
  PlayOneTray();
  Tap("Sort");
  UntilScreen("PopupBuyBooster");
  EXPECT_TRUE(Shows("3,600"));
  EXPECT_FALSE(Shows("-3,600"));
  Tap("BuyThree");
  Wait(2);
  EXPECT_EQ(Player().money, 0);
  EXPECT_EQ(Player().GetUsageCountBooster(BoosterType::Sort), 3);
}

// A count that makes that many rivals, or floors, would take the machine's memory.
TEST_F(RemoteBoundsTest, ACountThatSizesAListBeyondItsCapIsRefusedAndTheShippedOneStands) {
  StartAt(20);
  const LiveOpsBaristaCupData shippedCup;
  Deliver("economy", "barista_cup_rewards", Shipped("barista_cup_rewards", 1, "botGroupCount", 2147483647));
  Deliver("economy", "win_streak_rewards", Shipped("win_streak_rewards", 7, "collectCondition", 2147483647));
  EXPECT_EQ(Told({"\"barista_cup_rewards\"", "[1].botGroupCount", "is above its most"}), 1);
  EXPECT_EQ(Told({"\"win_streak_rewards\"", "[7].collectCondition", "is above its most"}), 1);
  const auto counts = [](const LiveOpsBaristaCupData& cup) {
    std::vector<int> counts;
    for (const RacingBotGroup& group : cup.botDataGroups) counts.push_back(group.count);
    return counts;
  };
  EXPECT_EQ(counts(LiveOpsBaristaCupData::Get()), counts(shippedCup));
  EXPECT_EQ(LiveOpsWinStreakEventData::Live().totalFloor(), LiveOpsWinStreakEventData().totalFloor());
}

// Every Play would fail on such a funnel: it is refused with its reason, and the shipped levels are played.
TEST_F(RemoteBoundsTest, ALevelFunnelThatCannotServeThePlayerIsRefusedWithItsReason) {
  StartAt(30);
  const std::vector<std::string> shipped = SOManager::instance->m_Levels;
  const std::string all = Join(shipped, ",");
  struct Case {
    std::string funnel;
    std::string reason;
  };
  const Case cases[] = {
      {Json::Object({{"levels", Json::Array({Json("L1,Q3," + all)})}}).Dump(), "no level file has the level \"Q3\""},
      {Json::Object({{"levels", Json::Array({Json(all)})}, {"hard_levels", Json::Array({Json(all)})}}).Dump(),
       "it lists every level as hard"},
      {Json::Object({{"levels", Json::Array({Json("L1,B2,B3")})}}).Dump(),
       "it has 3 levels, and the player has reached level 30"},
  };
  for (const Case& test : cases) {
    Deliver("levelFunnel", "levelFunnel", test.funnel);
    EXPECT_EQ(Told({"\"levelFunnel\"", test.reason}), 1) << test.reason;
    EXPECT_EQ(SOManager::instance->m_Levels, shipped) << test.reason;
  }
  GameController::PlaySceneGame();
  UntilScene("Game");
  UntilReady();
}

// Each whole-number remote value that breaks its range keeps its default, told once by its key.
TEST_F(RemoteBoundsTest, ARemoteNumberOutOfItsRangeKeepsItsDefault) {
  for (const RemoteInt& value : RemoteInts::All()) SetRemote(std::string(value.key), "-1");
  StartAt(20);
  for (const RemoteInt& value : RemoteInts::All()) {
    EXPECT_EQ(RemoteManager::GetInt(value), value.defaultValue) << value.key;
    EXPECT_EQ(RemoteManager::GetInt(value), value.defaultValue) << value.key;
    EXPECT_EQ(Told({"\"" + std::string(value.key) + "\"", "-1 is below its least"}), 1) << value.key;
  }
  EXPECT_EQ(RemoteManager::GetBannerStartLevel(), 50000);
  EXPECT_EQ(RemoteManager::GetBoosterFreeAmount(BoosterType::MagicWand), 1);
}

// The inputs that are not rows of a feature's file: a seed below 0 or past its cap, an easing rate past the whole, a
// grant of easy levels that would pile up, a revenue below 0. Each is refused by its name and place, and what was read
// before stands.
TEST_F(RemoteBoundsTest, ASeedAnEasingSettingOrARevenueOutOfItsRangeIsRefusedAndThePreviousOneStands) {
  StartAt(20);
  const auto refresh = [] { SOManager::instance->Refresh(); };
  const auto seed = [](const std::string& level) { return SOManager::instance->GetSeed(level); };
  const auto easing = [] { return EasingMechanism::EasingConfigData().DDA_DefaultEasingMech; };
  const auto revenue = [] { return SOManager::instance->eCPMData; };
  struct Case {
    std::function<void(const std::string&)> deliver;
    std::string good, bad;
    std::vector<std::string_view> told;
    std::function<bool()> keptGood;
  };
  const Case cases[] = {
      {[&](const std::string& text) { SetRemote("level_seed", text), refresh(); },
       R"({"L5":[3]})",
       R"({"L5":[3,-4]})",
       {"\"level_seed\"", "L5[1]", "-4 is below its least, 0"},
       [&] { return seed("L5") == 3; }},
      {[&](const std::string& text) { SetRemote("level_seed", text), refresh(); },
       R"({"L5":[3]})",
       R"({"L6":[2147483647]})",
       {"\"level_seed\"", "L6[0]", "is above its most"},
       [&] { return seed("L5") == 3 && seed("L6") < 10; }},
      {[&](const std::string& text) { Deliver("levelFunnel", "easing_mechanism", text); },
       R"({"DDA_default_easing_mech":"seed"})",
       R"({"DDA_default_easing_mech":"hand","easing_rate_by_retry":"[50,250]"})",
       {"\"easing_mechanism\"", "easing_rate_by_retry[1]", "250 is above its most, 100"},
       [&] { return easing() == EaseMechMode::seed; }},
      {[&](const std::string& text) { Deliver("levelFunnel", "easing_mechanism", text); },
       R"({"DDA_default_easing_mech":"seed"})",
       R"({"DDA_default_easing_mech":"hand","amount_of_easy_level":"2147483647"})",
       {"\"easing_mechanism\"", "amount_of_easy_level", "is above its most"},
       [&] { return easing() == EaseMechMode::seed; }},
      {[&](const std::string& text) { SetRemote("eCPM_RV_required", text), refresh(); },
       R"([{"name":"rv_revive","value":1.5}])",
       R"([{"name":"rv_revive","value":-0.5}])",
       {"\"eCPM_RV_required\"", "[0].value", "-0.5 is below its least, 0"},
       [&] { return revenue().find("1.5") != std::string::npos; }},
  };
  for (const Case& test : cases) {
    test.deliver(test.good);
    test.deliver(test.bad);
    EXPECT_EQ(Told(test.told), 1) << test.bad;
    EXPECT_TRUE(test.keptGood()) << test.bad;
  }
}

// A remote value that is read where it is used is refused at the refresh for all that its reader would refuse: text
// that is not JSON, a revenue written as a word or past a float, a store written as a word, a member that is no text,
// a whole number that does not parse. Each is told once, by its key, what stood before stands, and reading it after
// tells nothing more.
TEST_F(RemoteBoundsTest, ARemoteValueThatItsReaderWouldRefuseIsRefusedAtTheRefreshByItsKey) {
  StartAt(20);
  const auto revenue = [] { return SOManager::instance->eCPMData == R"([{"name":"SweetCinema","value":1.5}])"; };
  const auto store = [] { return RemoteManager::GetStoreStaus() == "normal_store"; };
  const auto locations = [] {
    const auto& rows = StoreLocations::Get().rows;
    return rows.size() == 1 && rows[0].type == 0;
  };
  const auto interstitials = [] { return RemoteManager::GetInterstitialStartLevel() == 3; };
  struct Case {
    std::string key, good, bad;
    std::vector<std::string_view> told;
    std::function<bool()> keptGood;
  };
  const Case cases[] = {
      {"eCPM_RV_required", R"([{"name":"SweetCinema","value":1.5}])", "{", {"it is not JSON"}, revenue},
      {"eCPM_RV_required",
       R"([{"name":"SweetCinema","value":1.5}])",
       R"([{"name":"SweetCinema","value":"abc"}])",
       {"[0].value", "expected a number"},
       revenue},
      {"eCPM_RV_required",
       R"([{"name":"SweetCinema","value":1.5}])",
       R"([{"name":"SweetCinema","value":1e308}])",
       {"[0].value", "expected a smaller number"},
       revenue},
      {"whale_user", R"({"store_status":"normal_store"})", "{", {"it is not JSON"}, store},
      {"whale_user",
       R"({"store_status":"normal_store"})",
       R"({"store_status":["rich_store"]})",
       {"store_status"},
       store},
      {"store_location",
       R"([{"name":"Revive","type":0}])",
       R"([{"name":"Revive","type":"mini"}])",
       {"[0].type"},
       locations},
      {"interstitial_start_lv", "", "abc", {"\"abc\" is not a whole number"}, interstitials},
      {"interstitial_start_lv", "", "2147483648", {"2147483648 is above its most"}, interstitials},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.bad);
    SetRemote(test.key, test.good);
    SOManager::instance->Refresh();
    const std::string quoted = "\"" + test.key + "\"";
    std::vector<std::string_view> told = test.told;
    told.push_back(quoted);
    const int toldBefore = Told(told), keyBefore = Told({test.key});
    SetRemote(test.key, test.bad);
    SOManager::instance->Refresh();
    EXPECT_TRUE(test.keptGood());
    SOManager::instance->Refresh();
    EXPECT_TRUE(test.keptGood());
    EXPECT_EQ(Told(told) - toldBefore, 1);
    EXPECT_EQ(Told({test.key}) - keyBefore, 1) << "Only the refresh tells it.";
  }
}

// The levels' data set names easy levels and lists seeds: one that names a level with no file, holds a seed out of
// its range or lists more than its cap is refused by its row and column, and the shipped one stands; so is a remote
// cell that would do the same.
TEST_F(RemoteBoundsTest, ALevelsDataSetThatNamesAMissingLevelOrASeedOutOfItsRangeIsRefused) {
  SetRemote("levelsDatabase_L7_normalSeeds", "1,-2");
  StartAt(20);
  const auto shippedRow = [] {
    for (const EasingLevelDatabase& row : ReadEasingLevelsDatabase()) {
      if (row.id == "B3")
        return row.easyLevelNames.empty() && row.easySeeds == std::vector<std::string>{"53", "332", "871"};
    }
    return false;
  };
  EXPECT_EQ(Told({"\"levelsDatabase_L7_normalSeeds\"", "L7.normalSeeds[1]", "-2 is below its least, 0"}), 1);
  EXPECT_EQ(DatabaseController::GetString("", "L7", "normalSeeds"), R"("1,2")");
  const std::string header = "id,easyLevelNames,normalSeeds,easySeeds\n";
  const std::pair<std::string, std::vector<std::string_view>> cases[] = {
      {"B3,NoSuchLevel,1,\"4,5\"", {"B3.easyLevelNames[0]", "\"NoSuchLevel\" is not a level that has a file"}},
      {"B3,,1,\"4,-5\"", {"B3.easySeeds[1]", "-5 is below its least, 0"}},
      {"B3,,2147483647,4", {"B3.normalSeeds[0]", "2147483647 is above its most"}},
      {"B3,,many,4", {"B3.normalSeeds[0]", "\"many\""}},
      {"B3,,\"1,1,1,1,1,1,1,1,1\",4", {"B3.normalSeeds", "9 items are more than its most"}},
  };
  for (const auto& [row, told] : cases) {
    Deliver("levelsDatabase", "levelsDatabase", header + row);
    std::vector<std::string_view> words = told;
    words.push_back("\"levelsDatabase\" was not used, the shipped one is kept");
    EXPECT_EQ(Told(words), 1) << row;
    EXPECT_TRUE(shippedRow()) << row;
  }
  // A cell that is empty, written so or as "", lists nothing, and so does a part of a list that is empty.
  for (const std::string row : {"B3,,1,\"4,9999\"", "B3,\"\",\"1\",\"4,,9999\""}) {
    Deliver("levelsDatabase", "levelsDatabase", header + row);
    EXPECT_THAT(ReadEasingLevelsDatabase(),
                ElementsAre(FieldsAre("B3", IsEmpty(), ElementsAre("1"), ElementsAre("4", "9999"))))
        << row;
  }
}

// A table of many rows would hold every screen that shows it and every start, for seconds: each table of more rows
// than its most is refused in one line that names it, and the shipped one stands.
TEST_F(RemoteBoundsTest, ATableOfMoreRowsThanItsMostIsRefusedAndTheShippedOneStands) {
  StartAt(20);
  const size_t stages = DiggingStageData::Get().diggingStageDataList.size();
  int tables = 0;
  for (const DeclaredTableOf& table : SOManager::DeclaredTables()) {
    const auto text = Files::Read(Files::AssetFolder() / "data" / "economy" / (table.name + ".json"));
    const Json rows = text ? Json::Parse(*text) : Json::Array();
    if (!rows.IsArray() || rows.Items().empty()) continue;
    ++tables;
    const std::vector<Json>& shipped = rows.Items();
    const int64_t count = table.declaration.mostRows + 1;
    Json many = Json::Array();
    for (int64_t row = 0; row < count; ++row) many.Push(shipped[size_t(row) % shipped.size()]);
    Deliver("economy", table.name, many.Dump());
    const std::string told = fmt::format("its {} rows are more than its most, {}", count, table.declaration.mostRows);
    EXPECT_EQ(Told({"\"" + table.name + "\"", told}), 1) << table.name;
  }
  EXPECT_GE(tables, 24);
  EXPECT_EQ(DiggingStageData::Get().diggingStageDataList.size(), stages);
}

// Every shipped table reads through its declaration, and each number that a cap holds stays within half of it: the
// caps are set with room to spare, where a share's is the whole.
TEST_F(RemoteBoundsTest, EveryShippedTableFitsItsDeclarationWithRoomToSpare) {
  StartAt(2);
  int tables = 0;
  for (const DeclaredTableOf& table : SOManager::DeclaredTables()) {
    const auto text = Files::Read(Files::AssetFolder() / "data" / "economy" / (table.name + ".json"));
    if (!text) continue;
    ++tables;
    EXPECT_NO_THROW(table.declaration.Read(*text)) << table.name;
    const Json rows = Json::Parse(*text);
    EXPECT_LE(int64_t(rows.Items().size()), table.declaration.mostRows / 2) << table.name;
    for (const FieldRule& rule : table.declaration.fields) {
      const bool isCapped = rule.limits.most < std::numeric_limits<int32_t>::max() && rule.limits != Limits::Percent();
      if (rule.exists || !isCapped) continue;
      for (const Json& row : rows.Items()) {
        if (const Json* value = row.Find(rule.field); value && value->IsNumber())
          EXPECT_LE(value->AsInt64(), rule.limits.most / 2) << table.name << " " << rule.field;
      }
    }
  }
  EXPECT_GE(tables, 25);
  for (const RemoteInt& value : RemoteInts::All()) EXPECT_TRUE(value.limits.Holds(value.defaultValue)) << value.key;
}

}  // namespace
}  // namespace velmora
