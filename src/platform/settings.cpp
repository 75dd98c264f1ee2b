/*
 * Keeps the one Settings object that Get returns and builds it by laying JSON members over
 * existing values. Load starts from the defaults, adds the shipped file and then the data folder's
 * own, if there is one; Set lays a single member over the current state. Both assign g_Settings
 * only after Overlaid has checked the result, so a failure leaves the earlier settings in force.
 */
#include "platform/settings.h"

#include <cstdlib>

#include "engine/base/json_binding.h"
#include "engine/base/log.h"
#include "engine/host/files.h"

namespace velmora {
namespace {

using namespace engine;

constexpr char kFileName[] = "settings.json";
constexpr size_t kLevelKeyBytes = 32;

Settings g_Settings;

// The names come from a default Settings turned into JSON, so a new member is known once it is
// listed in STORED_FIELDS.
bool IsMember(std::string_view name) { return ToJson(Settings()).Find(name) != nullptr; }

/// The binding would take any number for an enumeration.
template <class Enum>
void RequireKnown(std::string_view member, Enum value) {
  if (std::ranges::count(EnumValues<Enum>(), value) == 0) throw JsonShapeError("expected a known name").Within(member);
}

/// A remote value is a text, but a number or a table need not be quoted to become one.
Json WithRemoteValuesAsText(Json members) {
  const Json remote = members["remote"];
  if (!remote.IsObject()) return members;
  Json texts = Json::Object();
  // A text is kept as it is, since dumping it would add quotes; the number 5 becomes "5" and a
  // table becomes its JSON text.
  for (const auto& [key, value] : remote.Members()) texts.Set(key, value.IsString() ? value : value.Dump());
  return members.Set("remote", texts);
}

Settings Overlaid(Settings settings, const Json& members) {
  FromJson(WithRemoteValuesAsText(members), settings);
  if (settings.levelKey.size() != kLevelKeyBytes) throw JsonShapeError("expected 32 characters").Within("levelKey");
  RequireKnown("advertOutcome", settings.advertOutcome);
  RequireKnown("purchaseOutcome", settings.purchaseOutcome);
  RequireKnown("signIn", settings.signIn);
  // This runs on every overlay, also over a folder that is already absolute. Joining keeps an
  // absolute right side as it is, so the data folder is not put in front twice.
  settings.cloudFolder = Files::DataFolder() / (settings.cloudFolder.empty() ? "cloud" : settings.cloudFolder);
  return settings;
}

Settings OverlaidWithFile(const Settings& settings, const Files::Path& file) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
  try {
    const Json members = Json::Parse(*text);
    for (const JsonMember& member : members.Members()) {
      // An unknown name is only a warning here, whereas Set throws for it.
      if (!IsMember(member.name)) Log::Warning("{}: there is no setting {}", file.string(), member.name);
    }
    return Overlaid(settings, members);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

const Settings& Settings::Get() { return g_Settings; }

void Settings::Load() {
  // The default levelKey is empty and fails the length check, so the shipped file must supply one.
  // The data folder's file may leave it out and inherit it.
  const Settings shipped = OverlaidWithFile({}, Files::AssetFolder() / kFileName);
  const Files::Path own = Files::DataFolder() / kFileName;
  g_Settings = Files::Exists(own) ? OverlaidWithFile(shipped, own) : shipped;
}

void Settings::Set(std::string_view member, std::string_view jsonText) {
  if (!IsMember(member)) throw std::runtime_error(fmt::format("There is no setting {}", member));
  g_Settings = Overlaid(g_Settings, Json::Object().Set(member, Json::Parse(jsonText)));
}

std::string Settings::LevelServerSecret() {
  const char* secret = std::getenv("VELMORA_LEVEL_SERVER_SECRET");
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return secret ? secret : "";
}

}  // namespace velmora
