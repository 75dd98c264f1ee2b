/*
 * Finds the record of a level by its name. ReadShippedLevel looks in the shipped folder alone;
 * RequestLevel tries the download cache, then asks the server and hands the answer to
 * KeepDownload, which parses it and stores it as received. The functions open to callers pass a
 * name through Tools::IsLevelName before it becomes part of a path or an address, and the helpers
 * rely on that.
 */
#include "levels/level_files.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/host/files.h"
#include "engine/host/http.h"
#include "levels/door_manager.h"
#include "levels/level_json.h"
#include "platform/settings.h"

namespace velmora {
namespace {

constexpr std::string_view kShippedFolder = "JsonLevelData";
constexpr std::string_view LINK_LEVEL_DOWLOAD = "/velmora/levels/{0}.jld";

// The name is joined as it stands, so it must have passed IsLevelName.
Files::Path FileIn(const Files::Path& folder, std::string_view name) {
  return folder / fmt::format("{}{}", name, kLevelExtension);
}

Files::Path ShippedFile(std::string_view name) { return FileIn(Files::AssetFolder() / kShippedFolder, name); }

std::optional<DataLevel> ReadLevel(const Files::Path& file) {
  const std::optional<std::string> text = DoorManager::OpenF(file);
  if (!text) return std::nullopt;
  try {
    return ParseLevel(*text);
  } catch (const JsonError& error) {
    Log::Error("{} is not a valid level: {}", EscapedForLog(file.string()), EscapedForLog(error.what()));
    return std::nullopt;
  }
}

/// Nothing when no server is set up.
std::optional<HttpRequest> RequestFor(std::string_view name) {
  const Settings& settings = Settings::Get();
  std::string_view base = settings.levelServerUrl;
  if (base.empty()) return std::nullopt;
  // Compared in lower case, so a scheme written in capitals passes too.
  if (!ToLower(base).starts_with("https://")) {
    Log::Error("levelServerUrl must begin with https://, since the request carries a secret");
    return std::nullopt;
  }
  // The path begins with a slash of its own, so one at the end of the base would be doubled.
  if (base.ends_with('/')) base.remove_suffix(1);
  // The server is asked for the name in capitals, while the cache file keeps the name as given:
  // "abc" is requested as ABC.jld and stored as abc.jld.
  HttpRequest request{.url = std::string(base) + Format(LINK_LEVEL_DOWLOAD, Device::EscapeUrl(ToUpper(name))),
                      .caFile = settings.levelServerCaFile};
  // The key id serves as the header's name and the secret as its value. Without an id the request
  // goes out with no such header.
  if (!settings.levelServerKeyId.empty())
    request.headers = {{settings.levelServerKeyId, Settings::LevelServerSecret()}};
  return request;
}

std::optional<DataLevel> KeepDownload(std::string_view body, const Files::Path& cache) {
  std::optional<DataLevel> level;
  try {
    // Parsing comes before writing, so a download that cannot be parsed is not cached. The
    // assignment comes first too: if the write then fails, the level is already there to return.
    level = ParseLevel(DoorManager::OpenB(body));
    Files::Write(cache, body);
  } catch (const std::runtime_error& error) {
    // A level that could not be cached is still good for this play.
    Log::Warning("The download of {} was not kept: {}", cache.filename().string(), error.what());
  }
  return level;
}

}  // namespace

std::optional<DataLevel> ReadShippedLevel(std::string_view name) {
  return Tools::IsLevelName(name) ? ReadLevel(ShippedFile(name)) : std::nullopt;
}

// The name is taken by value because the coroutine may outlive the caller's string while it waits
// for the server.
Async<std::optional<DataLevel>> RequestLevel(std::string name) {
  if (!Tools::IsLevelName(name)) co_return std::nullopt;
  const Files::Path cache = FileIn(Files::DataFolder(), name);
  if (Files::Exists(cache)) {
    // A cached file that cannot be read is no dead end: control goes on to the server, and a
    // usable download replaces the file.
    if (std::optional<DataLevel> cached = ReadLevel(cache)) co_return cached;
  }

  std::optional<HttpRequest> request = RequestFor(name);
  if (!request) co_return std::nullopt;
  Completion<HttpResponse> answer;
  Http::Get(*std::move(request), answer);
  const HttpResponse response = co_await answer;
  if (!response.Ok()) {
    Log::Warning("Request failed: {}", response.error);
    co_return std::nullopt;
  }
  co_return KeepDownload(response.body, cache);
}

bool Tools::IsLevelName(std::string_view name) {
  // The parameter is unsigned so that the bytes of non-ASCII letters, which are negative where
  // char is signed, do not count as control characters.
  const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; };
  if (!name.empty() && name.find("..") == std::string_view::npos && std::ranges::none_of(name, isForbidden))
    return true;
  Log::Warning("{} cannot be the name of a level", Json(name).Dump());
  return false;
}

bool Tools::IsLevelExist(std::string_view levelName) {
  return IsLevelName(levelName) && Files::Exists(ShippedFile(levelName));
}

bool Tools::CanServeLevel(std::string_view levelName) {
  // A configured server is enough for a yes. No request is made, so RequestLevel may still come
  // back with nothing.
  return IsLevelExist(levelName) || (IsLevelName(levelName) && (Files::Exists(FileIn(Files::DataFolder(), levelName)) ||
                                                                !Settings::Get().levelServerUrl.empty()));
}

}  // namespace velmora
