#include "app/application.h"

#include "app/scenes.h"
#include "app/templates.h"
#include "core/prelude.h"
#include "engine/host/files.h"
#include "engine/host/prefs.h"
#include "platform/settings.h"

namespace velmora {

void Application::Open(const std::string& dataFolder) {
  Files::SetApplicationName("velmora");
  Files::SetDataFolder(dataFolder.empty() ? Files::DataFolder() : Files::Path(dataFolder));
  Files::LockDataFolder();
  Log::OpenFile(Files::DataFolder() / "velmora.log");
  Settings::Load();
  Prefs::Open(Files::DataFolder() / "prefs.db");
}

void Application::Boot() {
  RegisterTemplates();
  RegisterScenes();
  Scenes::Load("Splash");
}

void Application::Close() { Prefs::Close(); }

}  // namespace velmora
