#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace velmora {

enum class AdvertOutcome { Ask, Reward, Skip };
enum class PurchaseOutcome { Ask, Completed, Cancelled, Failed };
enum class SignInOutcome { Success, Error, Cancelled };

/// What an installation can configure: the shipped settings.json, with each member replaced by that of the data
/// folder's own settings.json. Read `Settings::Get().member` where it is needed, since a tool may change it mid-run.
struct Settings {
  /// 32 bytes.
  std::string levelKey;
  /// Without an address no level is downloaded.
  std::string levelServerUrl;
  std::string levelServerKeyId;
  std::string levelServerCaFile;
  std::string countryServiceUrl;
  std::string siteUrl;
  std::vector<std::string> contactMails;

  /// The remote configuration.
  std::map<std::string, std::string> remote;
  /// Seconds until the remote configuration reports ready; negative for never.
  float remoteDelay = 0;

  // What the stand-ins for the publisher's and the phone's services answer.
  bool online = true;
  bool advertsReady = true;
  double advertRevenue = 0;
  bool billingReady = true;
  /// Otherwise the player has to allow them first.
  bool notificationsAllowed = true;
  AdvertOutcome advertOutcome = AdvertOutcome::Ask;
  PurchaseOutcome purchaseOutcome = PurchaseOutcome::Ask;
  SignInOutcome signIn = SignInOutcome::Success;
  /// Made absolute on loading: a relative folder lies in the data folder.
  std::string cloudFolder;

  bool developerTools = false;

  STORED_FIELDS(levelKey, levelServerUrl, levelServerKeyId, levelServerCaFile, countryServiceUrl, siteUrl, contactMails,
                remote, remoteDelay, online, advertsReady, advertRevenue, billingReady, notificationsAllowed,
                advertOutcome, purchaseOutcome, signIn, cloudFolder, developerTools)

  static const Settings& Get();
  /// Throws std::runtime_error, naming the file and the member, if a file cannot be used.
  static void Load();
  /// Changes one member for this run. Throws std::runtime_error, and changes nothing, for a bad member or value.
  static void Set(std::string_view member, std::string_view jsonText);
  /// From VELMORA_LEVEL_SERVER_SECRET: it is kept out of the files.
  static std::string LevelServerSecret();
};

}  // namespace velmora
