// Who saves the record, and what the player is told when it cannot reach the disk.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <regex>
#include <span>

#include "competitions/base/league_user_data.h"
#include "competitions/base/rival_files.h"
#include "core/localizes.h"
#include "core/sqlite_service.h"
#include "drive/bot.h"
#include "engine/host/database.h"
#include "engine/host/files.h"
#include "home/home_test.h"
#include "soak/player.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

class SavingTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Prepare();
    m_Outside.emplace(Files::DataFolder() / "prefs.db");
    ExpectError("Cannot save");
  }

  // As on a full disk or a read-only folder: every save fails, and the file stays as it was.
  void SetDiskFull(bool full) {
    m_Outside->Execute(
        full ? "CREATE TRIGGER IF NOT EXISTS full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END"
             : "DROP TRIGGER IF EXISTS full");
  }
  int LevelOnDisk() {
    const auto rows = m_Outside->Execute("SELECT value FROM prefs WHERE key = 'USER_DATA'").rows;
    return Json::Parse(std::get<std::string>(rows.at(0).at(0)))["level_to_show"].AsInt();
  }
  int ErrorsLogged() const {
    return int(std::ranges::count_if(
        Errors(), [](const std::string& line) { return line.find("Cannot save") != std::string::npos; }));
  }
  // Notes the scene of each message popup opened from now on.
  void CountPopups() {
    ScreenManager::OnScreenAdded().Add(&m_Listener, [this](const std::string& screen, const std::string&, bool) {
      if (screen == "Popup") m_Told.emplace_back(Scenes::Builds(), Scenes::Current());
    });
  }
  bool TellsOncePerScene() const {
    std::set<int> scenes;
    for (const auto& told : m_Told) {
      if (!scenes.insert(told.first).second) return false;
    }
    return true;
  }

  std::optional<Database> m_Outside;
  Object m_Listener;
  // Each scene in which the player was told, and its name.
  using Told = std::vector<std::pair<int, std::string>>;
  Told m_Told;
};

// A level saves at its win several times, and the scenes after it save too: the player hears of it once in each scene
// while the saves fail, and the log says it once for the failures in a row.
TEST_F(SavingTest, AFailingSaveIsToldOncePerSceneAndTheGameGoesOn) {
  StartAtHome(5);
  Settle();
  CountPopups();
  SetDiskFull(true);
  Player player(*this);
  for (int level = 1; level <= 2; ++level) ASSERT_TRUE(player.PlayLevel());
  EXPECT_EQ(ErrorsLogged(), 1);
  EXPECT_EQ(User::data->level_to_show, 7);
  EXPECT_EQ(LevelOnDisk(), 5);
  ASSERT_FALSE(m_Told.empty());
  EXPECT_EQ(m_Told.front().second, "Game") << "the level's win is the first save to fail";
  const auto toldInGame = std::ranges::count(m_Told, std::string("Game"), &Told::value_type::second);
  EXPECT_EQ(toldInGame, 2) << "once in each of the two levels";
  EXPECT_TRUE(TellsOncePerScene());

  // Once a save has worked, the next failure is told again.
  SetDiskFull(false);
  ASSERT_TRUE(player.PlayLevel());
  EXPECT_EQ(LevelOnDisk(), 8);
  const std::size_t toldBefore = m_Told.size();
  SetDiskFull(true);
  ASSERT_TRUE(player.PlayLevel());
  EXPECT_GT(m_Told.size(), toldBefore);
  EXPECT_EQ(ErrorsLogged(), 2);
  EXPECT_EQ(LevelOnDisk(), 8);
  EXPECT_TRUE(TellsOncePerScene());
}

// The disk fills in a level, and the saves at home fail too, the claim of a reward among them: the player hears of it
// in the level and again at home, once, and the reward's screen keeps its way out.
TEST_F(SavingTest, AFailedSaveInALevelAndInAClaimIsToldOncePerScene) {
  Reach({InGameEventType::DailyReward});
  StartAtHome(12);
  Settle();
  CountPopups();
  SetDiskFull(true);
  Player player(*this);
  ASSERT_TRUE(player.PlayLevel());
  ASSERT_TRUE(player.ReachHome());
  Settle();
  const int coins = User::data->money;
  Tap("DailyReward");
  WaitUntil("the daily reward", [this] { return CanTap("TimedReward"); });
  Tap("TimedReward");
  Wait(2);
  if (TopScreen() == "Popup") Tap("Ok");
  WaitUntil("the daily reward again", [this] { return TopScreen() == "DailyReward" && ScreenManager::TakesInput(); });
  Back();
  UntilNoScreen();
  EXPECT_EQ(User::data->money, coins + 100) << "paid, though not kept";
  ASSERT_EQ(m_Told.size(), 2u);
  EXPECT_EQ(m_Told[0].second, "Game");
  EXPECT_EQ(m_Told[1].second, "Home");
  EXPECT_EQ(m_Told[1].first, Scenes::Builds()) << "in this visit home";
}

// The wheel pays as it spins, and its screen waits for the reward screen with no control of its own: a failed save
// must leave it that way out.
TEST_F(SavingTest, TheWheelOnAFillingDiskStillLeadsOut) {
  StartAtHome(80);
  Wait(3);
  // What greets a player of that level.
  for (int greeting = 0; greeting < 5 && !TopScreen().empty(); ++greeting) {
    Back();
    Wait(1.5f);
  }
  Settle();
  CountPopups();
  SetDiskFull(true);
  Tap("Spin");
  UntilScreen("LuckyWheel");
  Tap("FreeSpin");
  // The spin is over, and its prize waits.
  Wait(4);
  if (TopScreen() == "Popup") Tap("Ok");
  UntilScreen("RewardScreen");
  Wait(1.5f);
  Tap("Continue");
  // The video spin that follows is offered, and the wheel can be closed.
  UntilScreen("LuckyWheel");
  EXPECT_TRUE(CanTap("VideoSpin"));
  Back();
  UntilNoScreen();
  EXPECT_TRUE(CanTap("Spin"));
  EXPECT_EQ(m_Told.size(), 1u);
}

// The disk fills once a level has begun: the win's save fails, and the player hears of it there, over the win screen,
// which still leads on.
TEST_F(SavingTest, AFailedSaveAtAWinIsToldOverTheWinScreen) {
  StartAtHome(80);
  CloseGreetings();
  Player player(*this);
  player.ReachLevel();
  // The disk fills as the level is won, after the saves during the level.
  UserData::onLevelToShow.Add(&m_Listener, [this](int) { SetDiskFull(true); });
  ASSERT_TRUE(PlayLevel(*this).won);
  WaitUntil("the notice over the win screen", [this] {
    const std::vector<std::string> screens = Screens();
    return std::ranges::count(screens, "GameWin") == 1 && screens.back() == "Popup" && ScreenManager::TakesInput();
  });
  EXPECT_EQ(Scenes::Current(), "Game");
  EXPECT_TRUE(Shows("Your progress can't be saved: the disk is full or the folder is read-only."));
  const std::vector<std::string> under = Screens();
  Tap("Ok");
  WaitUntil("the screen under the notice",
            [&] { return TopScreen() == under.at(under.size() - 2) && ScreenManager::TakesInput(); });
  ASSERT_TRUE(player.ReachHome());
}

// A rival file that cannot be written is told as the record's store is, while the record's own saves work.
TEST_F(HomeTest, ALeagueTableThatCannotBeWrittenIsTold) {
  ExpectError("The league's table cannot be saved");
  Prepare();
  std::vector<LeagueUserData> rivals;
  for (int id = 1; id <= 10; ++id) rivals.push_back({id, fmt::format("R{}", id), 100 - id});
  SQLiteService<LeagueUserData>::UpdateFileData(rivals, LeagueFilePath());
  Database(LeagueFilePath())
      .Execute("CREATE TRIGGER full BEFORE DELETE ON LeagueUserData BEGIN SELECT RAISE(FAIL, 'full'); END");
  StartAtHome(12, [](UserData& record) { record.last_league_time = Clock::Now().AddHours(-48); });
  UntilScreen("Popup");
  EXPECT_TRUE(Shows("Your progress can't be saved: the disk is full or the folder is read-only."));
  EXPECT_FALSE(Prefs::IsFailing());
}

TEST_F(SavingTest, ADiskFullBeforeTheStartIsToldOnceTheScreensCanShowIt) {
  SetDiskFull(true);
  Start();
  UntilScreen("Popup");
  EXPECT_TRUE(Shows("Your progress can't be saved: the disk is full or the folder is read-only."));
  EXPECT_EQ(ErrorsLogged(), 1);
}

TEST_F(SavingTest, ThePopupSaysWhyInThePlayersLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"English", "Your progress can't be saved: the disk is full or the folder is read-only."},
      {"German",
       "Dein Fortschritt kann nicht gespeichert werden: Die Festplatte ist voll oder der Ordner schreibgeschützt."},
  };
  StartAtHome(5);
  Settle();
  for (const auto& [language, message] : cases) {
    Localizes::SetLanguage(language);
    // A save that works in between lets the next failure be told.
    SetDiskFull(false);
    User::Save();
    SetDiskFull(true);
    // An unchanged record has nothing to write.
    ++User::data->total_play_time;
    User::Save();
    UntilScreen("Popup");
    EXPECT_TRUE(Shows(message)) << language;
    Tap("Ok");
    UntilNoScreen();
  }
}

// As on a full disk, no file of this process can grow; the writes fail, and the signal that would end it is ignored.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_Before);
    const rlimit none{0, m_Before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

 private:
  rlimit m_Before{};
};

// What reaches the standard error while `run` runs.
std::string StandardErrorOf(const std::function<void()>& run) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  dup2(ends[1], STDERR_FILENO);
  close(ends[1]);
  run();
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  std::string said;
  char buffer[4096];
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(count));
  close(ends[0]);
  return said;
}

class DiskMessageTest : public HomeTest {};

// A disk that filled while the game was away: the start stops before anything is played, and says what to do.
TEST_F(DiskMessageTest, AStartOnAFullDiskSaysWhatToDo) {
  std::string message;
  {
    const FullDisk full;
    try {
      Prepare();
    } catch (const std::exception& error) {
      message = error.what();
    }
  }
  EXPECT_THAT(message, HasSubstr("prefs.db"));
  EXPECT_THAT(message, HasSubstr("Free some space on the disk, or check that"));
  EXPECT_THAT(message, HasSubstr("start again"));
}

// The disk fills in play: the log's file is lost with the rest, and one sentence says so, not the library's own line.
TEST_F(DiskMessageTest, ALogThatCannotBeWrittenIsToldOnceInASentence) {
  ExpectError("Cannot save");
  StartAtHome(5);
  Settle();
  const std::string said = StandardErrorOf([this] {
    const FullDisk full;
    Player player(*this);
    ASSERT_TRUE(player.PlayLevel());
    Log::Warning("one more line for the log");
    Log::Flush();
  });
  EXPECT_THAT(said, Not(HasSubstr("LOG ERROR")));
  EXPECT_THAT(said, HasSubstr("Cannot save the progress since the last save, which is not kept until a save works "
                              "again: "));
  EXPECT_THAT(said, HasSubstr("prefs.db: disk I/O error. Free some space on the disk, or check that"));
  const std::string told = "the log cannot be written";
  ASSERT_THAT(said, HasSubstr(told));
  EXPECT_EQ(said.find(told), said.rfind(told)) << "once: " << said;
}

// The mapping of a file whose disk stops taking writes ends the process with a bus error: it says why first.
TEST_F(DiskMessageTest, ABusErrorSaysWhatWasLostAndWhatToDo) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], STDERR_FILENO);
    Prepare();
    raise(SIGBUS);
    _exit(EXIT_SUCCESS);
  }
  close(ends[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(count));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS) << "it still ends as it would have";
  EXPECT_THAT(said, HasSubstr("could not be read or written as it played, and it had to stop. What it saved last is "
                              "kept, but the progress since then is not. Free some space on the disk, or check that"));
}

// The rules write the record and save it; buttons, screens, their layouts and the rest only show it and ask the rules.
// Each source file that saves or writes the record is one of these owners, which are patterns of paths, each with why.
struct RecordOwner {
  const char* path;
  const char* why;
};
// These save, and write what they save.
const RecordOwner kSaveOwners[] = {
    {R"(.*_rules\.cpp)", "a feature's rules on the record"},
    {R"(src/schedule/claim\.cpp)", "a claim: the mark and the grant land in one save"},
    {R"(src/schedule/event_manager\.cpp)", "the scheduler, which keeps the events' lists in the record"},
    {R"(src/home/buttons/event_life_cycle\.cpp)", "the events' life at home keeps what its steps changed"},
    {R"(src/economy/lives/heart_manager\.cpp)", "the lives, which the clock refills"},
    {R"(src/puzzle/controller/game_controller(_end)?\.cpp)",
     "a level's own controller: its start, its end and its pay"},
    {R"(src/levels/(vl_)?level_controller\.cpp)",
     "the level's choice, which moves on after a win and loops past the last level"},
    {R"(src/levels/level\.cpp)", "a level's set-up, which keeps an element that the player meets for the first time"},
    {R"(src/levels/easing_mechanism\.cpp)", "the difficulty's easing, which keeps its own count of tries"},
    {R"(src/daily/challenge/stack_minigame_controller\.cpp)",
     "a challenge level's own controller: its tries and its win"},
    {R"(src/config/items/(currencies|in_game_item|in_game_item_grant)\.cpp)",
     "the economy's grants, which a claim or a rule calls: a bundle's items land in one save"},
    {R"(src/boosters/booster_supply\.cpp)", "a booster's purchase: its price and its charges in one save"},
    {R"(src/services/ads/ads_manager\.cpp)", "the adverts' own counts of videos watched"},
    {R"(src/app/boot/.*)", "the boot and the record's migration"},
    {R"(src/core/user(_cloud|_settings)?\.cpp)", "the record itself, its cloud copy and the settings"},
    {R"(src/core/play_facts\.(cpp|h))", "a report of play, which saves once its hearers have heard it"},
    {R"(src/core/countries\.cpp)", "the country that the player chose"},
    {R"(src/core/localizes\.cpp)", "the language that the player chose"},
    {R"(src/daily/missions/coffee_mission_manager\.cpp)", "the coffee missions' manager, their rules on the record"},
    {R"(src/liveops/weekly_quests/weekly_quest_manager\.cpp)", "the weekly quests' manager, their rules on the record"},
    {R"(src/services/analytics/vl_analytics_level\.cpp)", "the count of a level's attempts, kept as it is counted"},
    {R"(src/platform/desktop/.*)",
     "the stand-ins of a phone's services keep their own state in the store, not the record"},
    {R"(src/devtools/.*)", "the developers' tools set the record at will"},
};
// These write the record and never save: what they count, the next save keeps.
const RecordOwner kWriteOwners[] = {
    {R"(src/core/time_manager\.cpp)", "the clock, which counts the time played"},
    {R"(src/services/rate_us_manager\.cpp)", "the rating prompt's manager, which counts its own cooldown"},
    {R"(src/services/cloud/save_game_service\.cpp)", "the cloud service notes the id of the player's cloud copy"},
    {R"(src/config/remote/remote_manager_profiles\.cpp)",
     "the remote values note the player's monetization profile, which the next save keeps"},
};
// Where a line of code saves the record, or writes it: a member assigned or counted, a list changed, or a reference
// through which either can be done.
const std::regex kSaves(R"re(\b(User::Save|User::SaveToCloud|Prefs::Save|SaveAfterReport)\b)re");
const std::regex kWrites(
    R"re((^|[^t]\s)(UserData|auto)&\s*\w+\s*=\s*\*User::data\b)re"
    R"re(|User::data->[\w\[\].]+\s*([-+*/|&]?=[^=]|\+\+|--))re"
    R"re(|(\+\+|--)\s*User::data->)re"
    R"re(|User::data->\w+(\.\w+)*\.(push_back|emplace_back|emplace|insert|erase|clear|pop_back|resize|assign)\s*\()re"
    R"re(|(^|[^t]\s|\()\w+&\s*\w+\s*=\s*User::data->)re"
    R"re(|\*User::data\.\*\w+\s*=[^=])re"
    R"re(|std::(exchange|swap)\(\s*User::data->)re");
// A function that hands out a member of the record to write through: a reference that is not const, returned. Its
// head may stand on the line before.
const std::regex kHandsOut(
    R"re((^|[^t]\s)\w+&\s*[\w:]+\([^)]*\)\s*(const\s*)?(override\s*)?\{?\s*return\s+User::data->)re");

TEST(Saving, KnowsAWriteFromARead) {
  const std::pair<const char*, bool> cases[] = {
      {"UserData& user = *User::data;", true},
      {"  auto& notify = User::data->deal_notify;", true},
      {"  if (int& remaining = User::data->starterpack_remain_time; remaining > 0) --remaining;", true},
      {"User::data->deal_available_buy[data.storeItemId] = left;", true},
      {"User::data->spin_CDTime -= 1;", true},
      {"if (x) ++User::data->piggy_num_of_rv_watched;", true},
      {"User::data->level--;", true},
      {"User::data->finished_event_list.clear();", true},
      {"return [lastBought] { *User::data.*lastBought = Clock::Now(); };", true},
      {"if (std::exchange(User::data->thematic_first_appear, true)) return;", true},
      {"const UserData& record = *User::data;", false},
      {"const auto& left = User::data->deal_available_buy;", false},
      {"if (User::data->spin_CDTime <= 0 || User::data->token >= 1) return;", false},
      {"return User::data->level_to_show == 5 && User::data->heart != 0;", false},
      {"if (!CanBuyTicketPack(*User::data.*LastBought())) return;", false},
      {"const bool full = User::data->deal_notify.contains(number);", false},
  };
  for (const auto& [code, writes] : cases) EXPECT_EQ(std::regex_search(code, kWrites), writes) << code;
  const std::pair<const char*, bool> handedOut[] = {
      {"int& Screen::LastOpenScreen() const { return User::data->live_ops_token_last_open_screen; }", true},
      {"int& Screen::LastOpenScreen() const {   return User::data->live_ops_collection_last_open_screen;", true},
      {"int Screen::LastOpenScreen() const { return User::data->live_ops_token_last_open_screen; }", false},
      {"const int& Screen::Last() const { return User::data->live_ops_token; }", false},
  };
  for (const auto& [code, writes] : handedOut) EXPECT_EQ(std::regex_search(code, kHandsOut), writes) << code;
}

// One walk over the sources: a save outside the save's owners fails, and so does a write outside every owner.
TEST(Saving, NoButtonOrScreenSaves) {
  const std::regex source(R"re(\.(cpp|h|inc)$)re");
  const auto compile = [](std::span<const RecordOwner> list) {
    std::vector<std::regex> patterns;
    for (const RecordOwner& owner : list) patterns.emplace_back(owner.path);
    return patterns;
  };
  const std::vector<std::regex> savers = compile(kSaveOwners);
  const std::vector<std::regex> writers = compile(kWriteOwners);
  const auto find = [](const std::vector<std::regex>& list, const std::string& path) {
    const auto found = std::ranges::find_if(list, [&](const std::regex& each) { return std::regex_match(path, each); });
    return found == list.end() ? -1 : int(found - list.begin());
  };
  const std::filesystem::path root = VELMORA_SOURCE_DIR;
  std::vector<bool> ownerSaves(savers.size()), ownerWrites(writers.size());
  int looked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
    const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
    if (!std::regex_search(path, source)) continue;
    ++looked;
    const int saver = find(savers, path);
    const int writer = saver < 0 ? find(writers, path) : -1;
    std::string previous;
    for (int number = 1; const std::string& line : Split(Files::Read(entry).value_or(""), '\n')) {
      // What a comment says is neither.
      const std::string code = line.substr(0, line.find("//"));
      // A function's head on the line before, unless that line reads the record itself.
      std::string head = std::exchange(previous, code);
      if (head.find("User::data") != std::string::npos) head.clear();
      const std::string where = path + ":" + std::to_string(number++) + " ";
      if (code.find("Save") != std::string::npos && std::regex_search(code, kSaves)) {
        if (saver >= 0) ownerSaves[std::size_t(saver)] = true;
        EXPECT_GE(saver, 0) << where << "saves, and is no owner of the save: ask the rules. " << line;
      }
      if (code.find("User::data") != std::string::npos &&
          (std::regex_search(code, kWrites) || std::regex_search(head.empty() ? code : head + " " + code, kHandsOut))) {
        if (writer >= 0) ownerWrites[std::size_t(writer)] = true;
        EXPECT_TRUE(saver >= 0 || writer >= 0)
            << where << "writes the record, and is none of its owners: ask the rules. " << line;
      }
    }
  }
  EXPECT_GT(looked, 1000) << "the files were not found";
  // The lists name only what saves or writes, so that each entry still says something.
  for (std::size_t owner = 0; owner < savers.size(); ++owner) {
    EXPECT_TRUE(ownerSaves[owner]) << kSaveOwners[owner].path << " no longer saves";
  }
  for (std::size_t owner = 0; owner < writers.size(); ++owner) {
    EXPECT_TRUE(ownerWrites[owner]) << kWriteOwners[owner].path << " no longer writes the record";
  }
}

}  // namespace
}  // namespace velmora
