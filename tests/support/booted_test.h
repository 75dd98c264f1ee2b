#pragma once

#include "engine/host/files.h"
#include "support/game_test.h"

namespace velmora {

// The game after its boot, with every manager running but nothing in the scenes that follow.
class BootedTest : public GameTest {
 protected:
  void StartAtLevel(int level, const Edit& edit = {}) {
    Start([&](UserData& record) {
      record.level = level;
      record.SetLevelToShow(level);
      if (edit) edit(record);
    });
    UntilBooted();
  }

  void UntilBooted() {
    for (const char* scene : {"Home", "Game"}) Scenes::Register(scene, [] {});
    WaitUntil("the boot's end", [] { return Scenes::Current() == "Home" || Scenes::Current() == "Game"; });
    UntilScene(Scenes::Current());
  }

  // Delivers a remote file in place of one table.
  void ReplaceTable(const std::string& feature, const std::string& table, std::string_view text) {
    Prepare();
    Files::Write(Files::DataFolder() / "remote" / table, text);
    SetRemote("fileConfig_" + feature, m_RemoteFiles[feature].Set(table, table).Dump());
  }

 private:
  std::map<std::string, Json> m_RemoteFiles;
};

}  // namespace velmora
