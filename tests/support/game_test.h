#pragma once

#include <gmock/gmock.h>

#include "core/event_types.h"
#include "core/user.h"
#include "drive/driver.h"
#include "engine/host/prefs.h"
#include "support/scratch_folder.h"

namespace velmora {

// Drives the real game in a data folder of its own, with a set clock and seed. An error in the log fails the test
// unless it was expected.
//
//   TEST_F(GameTest, TheTipJarPaysOnce) {
//     Start([](UserData& record) { record.level = 20; });
//     UntilScene("Home");
//     Tap("Tip Jar");
//     UntilScreen("TipJar");
//   }
//
// A test that never starts the game can still turn frames with Step and Wait, on an empty scene.
class GameTest : public testing::Test, public Driver {
 protected:
  using Edit = std::function<void(UserData&)>;

  // Makes the data folder and opens it, so that a test can put files and keys there before it starts the game.
  void Prepare();
  // Boots with what the folder holds: a new player, unless an earlier run has left a record.
  void Start();
  // Boots with a saved record: a new one, edited.
  void Start(const Edit& edit);
  bool HasStarted() const { return m_Started; }
  // The live events that this test meets, before Start. The others stay out of reach, so that no other event's
  // popups greet the player; the league, the wheels, the offers and the reward chain are always there.
  void Reach(std::initializer_list<InGameEventType> kinds) { m_Reached.insert(kinds.begin(), kinds.end()); }
  // For a test of what every event shares: the scheduler, the buttons' life, the items.
  void ReachEveryEvent() {
    for (const InGameEventType kind : EnumValues<InGameEventType>()) m_Reached.insert(kind);
  }
  // Changes a setting for this run: Set("advertOutcome", R"("reward")").
  void Set(std::string_view member, std::string_view json);
  // Sets one key of the remote configuration; before Start.
  void SetRemote(const std::string& key, const std::string& value);

  // Runs `play` in a process of its own on the same data folder and quits it, so that this test's Start is a restart.
  void InEarlierRun(const Callback& play);
  // Ends an earlier run as a crash or a killed process would, with nothing saved on the way out. What it found wrong
  // still fails the test.
  [[noreturn]] void Kill();
  // An error that contains this text must be logged before the test ends, and may be any number of times.
  void ExpectError(std::string text) { m_ExpectedErrors.push_back(std::move(text)); }

  // Waits until the reward screen names where its reward came from, under its title.
  void UntilRewardSource(std::string_view source);
  // Closes each greeting that waits at home, by the back key or, for one that stays, its main button, and comes back
  // to the home tab if the last one led to another.
  void CloseGreetings();
  // Continues through every reward screen that the last tap opened, one after the other.
  void TakeRewards();

  // The record as it lies saved now, not as it is held.
  static std::unique_ptr<UserData> Saved() { return User::Parse(Prefs::GetString("USER_DATA")); }
  // The parameters, as text, of the analytics events of this name since the last look at any.
  std::vector<std::string> Sent(std::string_view name) {
    std::vector<std::string> params;
    for (const Json& event : Events()) {
      if (event["name"] == name) params.push_back(event["params"].Dump());
    }
    return params;
  }

  void SetUp() override;
  void TearDown() override;

  // Change before Prepare or Start. The clock starts on a Wednesday.
  DriverOptions options{.now = DateTime::ParseIso("2025-03-12T10:00:00"), .seed = 1};

 private:
  void CheckErrors();

  ScratchFolder m_Folder;
  std::vector<std::string> m_ExpectedErrors;
  std::set<InGameEventType> m_Reached;
  bool m_Prepared = false;
  bool m_Started = false;
};

}  // namespace velmora
