/*
 * Logs analytics, attribution and mission events and forwards them to the services that ServiceFor
 * picks. A mission opens by registering its id as an extra on the analytics service and closes by
 * removing it, so MissionStarted has to run first for the events in between to carry the id. Both
 * ways of closing share one helper, and completion also reports to attribution.
 */
#include <set>

#include "config/const.h"
#include "services/publisher/included_services.h"
#include "services/publisher/publisher.h"

namespace velmora::inline Pelorin::inline PRPlugins {
namespace {

PublisherServices& Analytics() { return ServiceFor(&IncludedServices::analytics); }

void AddOnline(EventParams& params) { params.push_back({"online", PRPCore::IsConnectedToTheInternet()}); }

// The closing event goes out before the extra is removed, since nothing here adds the mission id
// to the parameters; in the other order the event would lose it.
void EndMission(const std::string& eventName, EventParams params) {
  AddOnline(params);
  Analytics().LogEvent(eventName, params);
  Analytics().RemoveExtra(Const::MISSION_ID);
}

}  // namespace

std::string PRPAnalytics::GetStringValue(std::string_view key) {
  // Some keys are read on every frame, which would push everything else out of the log.
  static std::set<std::string, std::less<>> logged;
  // The set compares with a string_view directly, so a key is copied into a string only the first
  // time it is seen.
  if (!logged.contains(key)) Log::Info("PRPAnalytics::GetStringValue:key={}", *logged.emplace(key).first);
  return Analytics().GetStringValue(key);
}

void PRPAnalytics::SetUserProperties(const EventParams& properties) {
  // Outside premium mode the properties are dropped, not kept for later.
  if (Analytics().IsPremiumMode()) return Analytics().SetUserProperties(properties);
  Log::Info("PRPAnalytics::SetUserProperties: API only available in PREMIUM mode");
}

void PRPAnalytics::LogEvent(const std::string& eventName, const EventParams& eventParams) {
  Log::Info("PRPAnalytics::LogEvent:eventName={}", eventName);
  if (eventName != "ad_impression") return Analytics().LogEvent(eventName, eventParams);
  Log::Warning(
      "PRPAnalytics::LogEvent: eventName is ad_impression. This is a reserved event name and should not be used. It "
      "will not be sent.");
}

void PRPAttribution::LogEvent(const std::string& eventName, const EventParams& eventParams) {
  Log::Info("PRPAttribution::LogEvent:eventName={}", eventName);
  ServiceFor(&IncludedServices::attribution).LogAttribution(eventName, eventParams);
}

namespace PRPGameProgression::MissionEvents {

void MissionStarted(int missionID, EventParams additionalParams) {
  Log::Info("PRPGameProgression::MissionEvents:MissionStarted: missionID={}", missionID);
  Analytics().AddExtra(Const::MISSION_ID, missionID);
  additionalParams.insert(additionalParams.begin(), {Const::MISSION_ID, missionID});
  AddOnline(additionalParams);
  additionalParams.push_back({"isTutorial", false});
  Analytics().LogEvent("missionStarted", additionalParams);
}

void MissionComplete(EventParams additionalParams) {
  // Dumped before the move below gives the parameters away, and before the online flag is added,
  // so this log line lacks the flag.
  Log::Info("PRPGameProgression::MissionEvents:MissionComplete:{}", Json::Object(additionalParams).Dump());
  // The level is the publisher's own count of progress, which this game never sets.
  PRPAttribution::LogEvent("levelComplete", {{"level", "0"}, {"caller", "analytics"}});
  EndMission("missionCompleted", std::move(additionalParams));
}

void MissionFailed(EventParams additionalParams) {
  Log::Info("PRPGameProgression::MissionEvents:MissionFailed:{}", Json::Object(additionalParams).Dump());
  EndMission("missionFailed", std::move(additionalParams));
}

}  // namespace PRPGameProgression::MissionEvents
}  // namespace velmora::inline Pelorin::inline PRPlugins
