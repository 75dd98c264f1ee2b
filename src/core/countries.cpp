/*
 * Turns the country service's answer into an index in the flag list and saves it in the player's
 * record. Download fetches the answer and IdFromServiceAnswer looks its country name up in the
 * list. A failed request or a name that the list lacks is saved as kUnknown.
 */
#include "core/countries.h"

#include "config/registry/data_files.h"
#include "core/user.h"
#include "engine/host/http.h"

namespace velmora::Countries {
namespace {

constexpr char kAsset[] = "countries.json";
constexpr float kTimeoutSeconds = 10;

std::vector<CountryFlag> LoadFlags() {
  std::vector<CountryFlag> flags;
  Guarded(kAsset, [&] { flags = ReadDataFile<std::vector<CountryFlag>>(kAsset); });
  return flags;
}

void SaveCountry(int countryId) {
  User::data->country_id = countryId;
  User::Save();
}

}  // namespace

const std::vector<CountryFlag>& AllFlags() {
  static const std::vector<CountryFlag> flags = LoadFlags();
  return flags;
}

Picture Flag(int countryId) {
  // With three flags, 2 gives the last one, while -1 and 3 both give entry 0.
  return AllFlags().at(countryId >= 0 && countryId < std::ssize(AllFlags()) ? countryId : kUnknown).picture;
}

int IdFromServiceAnswer(std::string_view answer) {
  if (!answer.starts_with('{')) return kUnknown;
  try {
    const Json name = Json::Parse(answer)["geoplugin_countryName"];
    if (name.IsNull()) return kUnknown;
    // The match is exact, so "France" has to become "FRANCE" first; the position found is the
    // index that gets saved.
    const auto found = std::ranges::find(AllFlags(), ToUpper(name.AsString()), &CountryFlag::name);
    return found == AllFlags().end() ? kUnknown : static_cast<int>(found - AllFlags().begin());
  } catch (const JsonError& error) {
    Log::Warning("Exception: {}", error.what());
    return kUnknown;
  }
}

void Download(const std::string& url) {
  if (url.empty()) return SaveCountry(kUnknown);
  Http::Get({.url = url, .timeoutSeconds = kTimeoutSeconds}, [](const HttpResponse& response) {
    if (!response.Ok()) Log::Warning("Request failed: {}", response.error);
    SaveCountry(response.Ok() ? IdFromServiceAnswer(response.body) : kUnknown);
  });
}

}  // namespace velmora::Countries
