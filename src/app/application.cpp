/*
 * Frames a run of the game: Open prepares the data folder and the saved state, Boot registers what
 * can be built and asks for the first scene, and Close shuts the key-value store. The order inside
 * Open matters, as the log and the store are placed in the folder that its first steps choose.
 */
#include "app/application.h"

#include "app/scenes.h"
#include "app/templates.h"
#include "core/prelude.h"
#include "engine/host/files.h"
#include "engine/host/prefs.h"
#include "platform/settings.h"

namespace velmora {

std::vector<std::string> Application::MissingShippedFiles(const std::filesystem::path& assets) {
  std::vector<std::string> missing;
  const std::optional<std::string> list = Files::Read(assets / kShippedList);
  if (!list) return {std::string(kShippedList)};
  // Lines are paths relative to the asset folder. Empty ones, such as the one after a final
  // newline, are skipped, as they would name the folder itself.
  for (const std::string& line : Split(*list, '\n')) {
    if (!line.empty() && !Files::Exists(assets / line)) missing.push_back(line);
  }
  return missing;
}

void Application::Open(const std::string& dataFolder) {
  Files::SetApplicationName("velmora");
  Files::SetDataFolder(dataFolder.empty() ? Files::DataFolder() : Files::Path(dataFolder));
  // The folder is claimed before the log or the store in it is opened.
  Files::LockDataFolder();
  Log::OpenFile(Files::DataFolder() / "velmora.log");
  // Without its tables the game would start broken; stopping here touches nothing of the player's.
  if (const std::vector<std::string> missing = MissingShippedFiles(Files::AssetFolder()); !missing.empty()) {
    throw std::runtime_error(fmt::format(
        "The game's files are incomplete: {} {} missing from {}. Install the game again; your saved game is kept.",
        Join(missing, ", "), missing.size() == 1 ? "is" : "are", Files::AssetFolder().string()));
  }
  Settings::Load();
  Prefs::Open(Files::DataFolder() / "prefs.db");
}

void Application::Boot() {
  RegisterTemplates();
  RegisterScenes();
  // The scene is asked for by name, so it has to be registered by then.
  Scenes::Load("Splash");
}

void Application::Close() { Prefs::Close(); }

}  // namespace velmora
