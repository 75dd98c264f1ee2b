#pragma once

#include <map>

#include "core/singleton.h"

namespace velmora {

/// One JSON table: the shipped text, until a remote file replaces it.
struct JsonFileConfig {
  std::string parameter;
  std::string remoteFileName;
  std::string m_FileAsset;
  /// The text in use.
  std::string m_CustomData;

  void InitData();
};

/// The tables of the features "economy" and "levelFunnel": every file assets/data/<feature>/<table>.json is one.
class JsonFileManager : public Singleton<JsonFileManager> {
 public:
  static std::string GetData(std::string_view feature, std::string_view table, std::string_view defaultValue);

  /// Takes the remote files, and refreshes the registry.
  void InitializeDatabase();
  /// Gives every table that has no text yet its shipped one.
  void InitData();

 private:
  void OnAwake() override;
  void TryOverrideDataSetsWithRemoteFiles();

  std::map<std::string, std::vector<JsonFileConfig>, std::less<>> m_JsonFileFeatures;
};

}  // namespace velmora
