/*
 * Turns the publisher's remote texts into typed values, giving the caller's default where a text
 * is of no use. The first completed fetch raises OnRemoteReady even if it failed, so what waits
 * for the signal still runs.
 */
#include "config/remote/remote_config_helper.h"

#include "engine/base/strings.h"
#include "services/publisher/publisher.h"

namespace velmora {

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::optional<int64_t> ParseRemoteInt(std::string_view text) {
  if (text == "true" || text == "false") return text == "true";
  return ParseNumber<int64_t>(text);
}

void OV_RemoteConfigHelper::OnAwake() {
  PRPAnalytics::OnRemoteFetchCompletedEvent.Add(this, [this](bool /*success*/) {
    // The flag is set before the signal goes out, so listeners already see isRemoteReady as true,
    // and later fetches raise nothing.
    if (!std::exchange(isRemoteReady, true)) OnRemoteReady();
  });
}

std::string OV_RemoteConfigHelper::GetString(std::string_view key, std::string_view defaultVal) const {
  std::string text = PRPAnalytics::GetStringValue(key);
  return text.empty() ? std::string(defaultVal) : text;
}

int OV_RemoteConfigHelper::GetInt(std::string_view key, int defaultVal) const {
  const auto number = ParseRemoteInt(PRPAnalytics::GetStringValue(key));
  // "3000000000" fits 64 bits but not an int, so it gives the default instead of a wrapped number.
  return number && std::in_range<int>(*number) ? int(*number) : defaultVal;
}

bool OV_RemoteConfigHelper::GetBool(std::string_view key, bool defaultVal) const {
  const std::string text = PRPAnalytics::GetStringValue(key);
  // ParseBool knows only the words, so the digits are taken first; "2" gives the default.
  if (text == "1" || text == "0") return text == "1";
  return ParseBool(text).value_or(defaultVal);
}

}  // namespace velmora
