/*
 * Checks how the settings are put together from the shipped values and a settings.json in the data
 * folder, and how bad values are turned away. Load writes the text it is given into a scratch
 * folder and reads the settings again, so each case starts from a file of its own.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "engine/host/files.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

using namespace engine;
using namespace testing;

struct SettingsTest : Test {
  // The name and the data folder have to be set before Settings::Load, which looks for the file
  // there.
  void Load(const char* ownFile) {
    Files::SetApplicationName("velmora");
    Files::SetDataFolder(folder.Path());
    Files::Write(folder / "settings.json", ownFile);
    Settings::Load();
  }

  ScratchFolder folder;
};

TEST_F(SettingsTest, TheDataFoldersMembersReplaceTheShippedOnes) {
  Load(R"({"signIn": "error", "remote": {"a": "text", "b": {"c": 1}}})");
  EXPECT_EQ(Settings::Get().signIn, SignInOutcome::Error);
  // A string is kept as plain text, while a nested object is kept as compact JSON text.
  EXPECT_THAT(Settings::Get().remote, ElementsAre(Pair("a", "text"), Pair("b", R"({"c":1})")));
  EXPECT_EQ(Settings::Get().advertRevenue, 0.12);
  EXPECT_EQ(Settings::Get().cloudFolder, folder / "cloud");
}

TEST_F(SettingsTest, ABadValueIsRefusedByName) {
  const std::pair<const char*, const char*> cases[] = {{R"({"online": "perhaps"})", "online"},
                                                       {R"({"advertOutcome": 9})", "advertOutcome"},
                                                       {R"({"levelKey": "short"})", "levelKey"},
                                                       {"{", ""},
                                                       {"[]", ""}};
  for (const auto& [text, member] : cases) {
    // The message has to name both the file and the member, so that whoever edits the file can
    // find the mistake.
    EXPECT_THAT([&] { Load(text); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(folder / "settings.json"), HasSubstr(member))));
  }

  // A good load comes first, so that the refused calls have valid settings to leave alone: the key
  // still has its 32 characters afterwards.
  Load("{}");
  EXPECT_THROW(Settings::Set("onlin", "false"), std::runtime_error);
  EXPECT_THROW(Settings::Set("levelKey", "\"\""), std::runtime_error);
  EXPECT_EQ(Settings::Get().levelKey.size(), 32u);
}

}  // namespace
}  // namespace velmora
