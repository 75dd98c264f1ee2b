/*
 * Boots the game with a prepared player record and checks which level ends up in the scene. The
 * fixture writes the record and the remote tables first and starts the game after, because the
 * choice is made from them on the way in. Later steps reload the game scene, with or without a
 * move in between, to see how an attempt changes the choice.
 */
#include "levels/loading_test.h"

#include "config/database/database_controller.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "engine/base/strings.h"
#include "levels/level_cipher.h"
#include "levels/theme.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using testing::Contains;

// The cell is one quoted list with commas. Splitting it lets a seed match as a whole, so 12 is not
// found inside 112.
std::vector<std::string> SeedsOf(const std::string& level, const std::string& column) {
  return Split(Unquoted(DatabaseController::GetString("", level, column)), ',');
}

TEST_F(LoadingTest, PastTheLastLevelTheListLoopsWhileTheNumberShownGoesOn) {
  StartAt(211);
  const std::string name = Loaded().m_LevelName;
  // Levels count from one and the list from zero, so level 66 is entry 65.
  EXPECT_EQ(name, SOManager::instance->m_Levels.at(65));
  EXPECT_EQ(User::data->level, 66);
  EXPECT_TRUE(Shows("Level 211"));
  EXPECT_EQ(Scenes::Find<Theme>()->m_TypeTheme, TypeTheme::Theme1);
}

TEST_F(LoadingTest, ALevelThatCannotBeReadLoadsTheBoardOfTheNumberShown) {
  SetRemote("start_at_home", "false");
  SaveRecord([](UserData& record) {
    record.level = 80;
    record.SetLevelToShow(80);
  });
  // The number is too large for a 32-bit integer, so it is put into the saved text itself. That
  // has to happen after SaveRecord, which writes the text, and before Start, which reads it.
  Json record = Json::Parse(Prefs::GetString("USER_DATA"));
  record.Set("level", Json(int64_t{1'000'000'000'000}));
  Prefs::SetString("USER_DATA", record.Dump());
  Start();
  EXPECT_EQ(Loaded().m_LevelName, SOManager::instance->m_Levels.at(79));
  EXPECT_TRUE(Shows("Level 80"));
}

TEST_F(LoadingTest, ALevelThatCannotBeHadLeadsHomeAndCostsNothing) {
  // A funnel that names a level with no file at all is refused whole; these files are there, and cannot be used.
  ListLevels("L1,NOISE,BROKEN");
  // Ten bytes are fewer than the cipher's 16-byte vector. BROKEN deciphers well with the game's
  // own key, but a level without layers is refused.
  Files::Write(Files::DataFolder() / "NOISE.jld", "0123456789");
  Files::Write(Files::DataFolder() / "BROKEN.jld", LevelCipher::Close(R"({"layers":[]})", Settings::Get().levelKey));
  ExpectError("BROKEN.jld is not a valid level");
  ExpectError("There is no level");
  StartAt(2);
  UntilScene("Home");
  UntilScreen("Popup");
  EXPECT_TRUE(Shows("Something went wrong"));
  // The list is too short to loop, and 0 is no level.
  for (const int level : {3, 4, 5, 6, 0}) {
    User::data->level = level;
    const Json before = Record();
    GameController::PlaySceneGame();
    // The player is still at home here, so waiting for Home alone would succeed before the game
    // scene had been tried.
    WaitUntil("the game scene", [] { return Scenes::Current() == "Game"; });
    UntilScene("Home");
    for (const char* field : {"level", "level_to_show", "money", "heart"}) EXPECT_EQ(Record()[field], before[field]);
  }
}

TEST_F(LoadingTest, AHardLevelTurnsEasyOnceItHasBeenTriedAndKeepsItsSeeds) {
  ListLevels("L1,H11");
  StartAt(2);
  EXPECT_EQ(Loaded().m_LevelName, "H11");
  EXPECT_EQ(Reload().m_LevelName, "H11") << "Looking at a level is no attempt.";
  MakeAMove();
  const Level& easy = Reload();
  EXPECT_EQ(easy.m_LevelName, "E11");
  EXPECT_TRUE(easy.m_IsHardLevel);
  // This easing is the hard level's own and not the remote one, hence Off, and the seed still
  // comes from the row of H11 although the file is now E11.
  EXPECT_EQ(easy.EaseInfo, "ease:Off,type:none,trigger:none");
  EXPECT_THAT(SeedsOf("H11", "easySeeds"), Contains(std::to_string(easy.seed_Id)));
}

TEST_F(LoadingTest, RemoteEasingSwapsTheFileAfterAnAttempt) {
  ListLevels("L1,H11");
  ReplaceTable("levelFunnel", "easing_mechanism", R"({"DDA_default_easing_mech":"hand"})");
  StartAt(2);
  const int seed = Loaded().seed_Id;
  EXPECT_THAT(SeedsOf("H11", "normalSeeds"), Contains(std::to_string(seed)));
  MakeAMove();
  const Level& easy = Reload();
  EXPECT_EQ(easy.m_LevelName, "E11");
  EXPECT_EQ(easy.EaseInfo, "ease:On,type:hand,trigger:attempts");
}

TEST_F(LoadingTest, ABonusLevelEndsInCoinsAndTheBotWinsItFromTheMiddleOfPlay) {
  StartAt(6);
  Loaded();
  const std::vector<std::string> queue = BoardView::Read().queue;
  // Taking the last 15 of the span needs a queue at least that long.
  EXPECT_THAT(std::span(queue).last(15), testing::Each("Coin"));
  MakeAMove();
  EXPECT_TRUE(PlayLevel(*this).won);
  UntilScreen("GameWin");
  EXPECT_EQ(User::data->level, 7);
  EXPECT_EQ(User::data->level_to_show, 7);
}

}  // namespace
}  // namespace velmora
