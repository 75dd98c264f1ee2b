/*
 * Keeps one global copy of the settings, read from a single preferences entry on first use and
 * written back whole.
 */
#include "core/user_settings.h"

#include "engine/base/json_binding.h"
#include "engine/host/prefs.h"

namespace velmora {
namespace {

constexpr char kKey[] = "USER_SETTINGS";

std::optional<SettingsData> g_Data;

}  // namespace

SettingsData* UserSettings::Access::operator->() const {
  if (!g_Data) Load();
  return &*g_Data;
}

void UserSettings::Load() {
  // The defaults go in first: Save reads through data, which would call Load again while g_Data is
  // empty.
  g_Data.emplace();
  const std::string text = Prefs::GetString(kKey);
  if (text.empty()) return Save();
  try {
    g_Data = ParseJson<SettingsData>(text);
  } catch (const JsonError& error) {
    Log::Error("{0} cannot be read, so the defaults apply: {1}", kKey, error.what());
  }
}

void UserSettings::Save() {
  Prefs::SetString(kKey, ToJsonText(*data.operator->()));
  Prefs::Save();
}

}  // namespace velmora
