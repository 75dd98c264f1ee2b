/*
 * Takes a test from an empty data folder to a running game and then judges what the game logged.
 * SetUp fixes the environment, Prepare opens the folder once for whichever call needs it first,
 * and Start sets the events in reach and boots. Set and SetRemote go through Prepare too, so the
 * options must be changed before them. An earlier run is forked before Prepare, which leaves the
 * parent free to open the same folder afterwards.
 */
#include "support/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include "app/scenes.h"
#include "drive/event_reach.h"
#include "platform/settings.h"

namespace velmora {

void GameTest::SetUp() {
  static bool used = false;
  ASSERT_FALSE(std::exchange(used, true)) << "The game's state is static: run one test a process, as ctest does.";
  // The machine's language and time zone must not change what a test sees.
  setenv("TZ", "UTC", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  // LC_ALL does not cover this one, as gettext looks at LANGUAGE first when it chooses
  // translations.
  unsetenv("LANGUAGE");
  // Makes the C library take up the new TZ, since a zone it has already loaded may otherwise stay
  // in use.
  tzset();
  options.dataFolder = m_Folder.Path();
  // The game only warns of a missing text, and shows its id.
  Log::AddListener([](LogLevel, std::string_view line) {
    if (line.starts_with("Language Dictionary does not contain id")) ADD_FAILURE() << line;
  });
}

void GameTest::TearDown() { CheckErrors(); }

void GameTest::CheckErrors() {
  const auto contains = [](const std::string& error, const std::string& text) {
    return error.find(text) != error.npos;
  };
  // The set merges repeated errors, so each different text fails the test once.
  for (const std::string& error : std::set(Errors().begin(), Errors().end())) {
    const bool expected =
        std::ranges::any_of(m_ExpectedErrors, [&](const auto& text) { return contains(error, text); });
    if (!expected) ADD_FAILURE() << "An error was logged: " << error;
  }
  for (const std::string& text : m_ExpectedErrors) EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr(text)));
}

void GameTest::Prepare() {
  if (!std::exchange(m_Prepared, true)) Open(options);
}

void GameTest::Start() {
  Prepare();
  m_Started = true;
  KeepEventsOutOfReach(m_Reached);
  Boot();
}

void GameTest::Start(const Edit& edit) {
  Prepare();
  SaveRecord(edit);
  Start();
}

void GameTest::UntilRewardSource(std::string_view source) {
  WaitUntil(fmt::format("the reward's source \"{}\"", source), [source] {
    const Handle<Node> node = Scenes::FindNode("Source");
    const Handle<Label> label = node ? node->FindInChildren<Label>() : nullptr;
    // The text alone is not enough: the label must also have grown past half its size.
    return label && label->Text() == source && label->node.LocalScale().x > 0.5f;
  });
}

void GameTest::CloseGreetings() {
  Wait(3);
  // The limit of 30 turns a greeting that never closes into a failure below instead of an endless
  // loop.
  for (int greeting = 0; greeting < 30 && !TopScreen().empty(); ++greeting) {
    UntilScreen(TopScreen());
    const std::string shown = TopScreen();
    Back();
    Wait(1.5f);
    if (TopScreen() == shown && CanTap("Start")) Tap("Start");
    Wait(1.5f);
  }
  EXPECT_EQ(TopScreen(), "") << "a greeting stays open";
  if (CanTap("HomeTab")) Tap("HomeTab");
  Wait(2);
}

void GameTest::TakeRewards() {
  Wait(3);
  while (TopScreen() == "RewardScreen") {
    Wait(2);
    Tap("Continue");
    Wait(6);
  }
}

void GameTest::Set(std::string_view member, std::string_view json) {
  Prepare();
  Settings::Set(member, json);
}

void GameTest::SetRemote(const std::string& key, const std::string& value) {
  Prepare();
  Driver::SetRemote(key, value);
}

void GameTest::InEarlierRun(const Callback& play) {
  ASSERT_FALSE(m_Prepared) << "An earlier run comes before anything else.";
  // Text still in the buffers would be copied by the fork and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      play();
      Quit();
    } catch (const std::exception& error) {
      // An exception must not leave the child's branch, or the child would go on into the rest of
      // the test run.
      ADD_FAILURE() << error.what();
    }
    CheckErrors();
    std::fflush(nullptr);
    // The child's failures live in its own memory, so the exit status carries them to the parent.
    // Leaving this way also runs no destructors on the child's copy of the fixture, its folder
    // included.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  // Starts as a failure, so that a waitpid that sets nothing is not taken for success.
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0) << "The earlier run failed.";
}

void GameTest::Kill() {
  CheckErrors();
  std::fflush(nullptr);
  _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace velmora
