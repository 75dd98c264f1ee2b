#include "services/crash_manager.h"

#include "config/registry/so_manager.h"
#include "core/user.h"
#include "engine/host/prefs.h"
#include "platform/crash_reporter.h"
#include "services/publisher/included_services.h"

namespace velmora {
namespace {

std::string LevelName() {
  if (!SOManager::instance || !User::data) return "";
  const auto& levels = SOManager::instance->m_Levels;
  const int level = User::data->level;
  return level >= 1 && level <= std::ssize(levels) ? levels[level - 1] : "";
}

void UpdateAttributes() {
  CrashReporter::Get().SetAttributes({{"userData", Prefs::GetString("USER_DATA")}, {"levelName", LevelName()}});
}

}  // namespace

void CrashManager::OnAwake() {
  if (!IncludedServices::Get().crashTool) return;
  // Ahead of the reporter's own listener, so that an error's report has that error's attributes.
  Log::AddListener([](LogLevel level, std::string_view) {
    if (level == LogLevel::Error) UpdateAttributes();
  });
  // A fatal signal comes without warning, and nothing can be looked up then.
  Scenes::Loaded().Add(this, UpdateAttributes);
  CrashReporter::Get().Start();
}

}  // namespace velmora
