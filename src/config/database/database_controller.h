#pragma once

#include <tuple>

#include "config/database/data_set.h"
#include "core/singleton.h"

namespace velmora {

/// data/data_sets.json.
struct DatabaseConfig {
  /// Read where a caller names no data set.
  std::string mainDataSetId;
  std::vector<DataSetConfig> allDataSets;

  STORED_FIELDS(mainDataSetId, allDataSets)
};

/// Typed reads of the data sets, which remote configuration can replace whole or cell by cell. What is unknown reads
/// as the type's default, and an empty data-set id means the main one.
class DatabaseController : public Singleton<DatabaseController> {
 public:
  static int GetInt(const std::string& dataSetId, const std::string& itemId, const std::string& propertyId);
  static float GetFloat(const std::string& dataSetId, const std::string& itemId, const std::string& propertyId);
  static bool GetBool(const std::string& dataSetId, const std::string& itemId, const std::string& propertyId);
  static std::string GetString(const std::string& dataSetId, const std::string& itemId, const std::string& propertyId);
  /// The entry ids in row order. Builds the tables if that has not happened yet.
  static std::vector<std::string> GetAllKeys(const std::string& dataSetId);

  /// Builds the tables again, then has the JSON data files do the same.
  void SetupRemoteData();
  void InitializeDatabase();

  DatabaseConfig _config;

 private:
  struct ParsedDataSet {
    std::vector<std::string> keys;
    std::tuple<DataSetParsedData<int>, DataSetParsedData<float>, DataSetParsedData<bool>,
               DataSetParsedData<std::string>>
        views;
  };

  void OnAwake() override;
  void OverrideWithRemoteFiles();
  void ParseDataSet(const DataSetConfig& dataSet);
  const ParsedDataSet* Find(const std::string& dataSetId) const;
  template <class T>
  static T Get(const std::string& dataSetId, const std::string& itemId, const std::string& propertyId);

  std::map<std::string, ParsedDataSet> m_DataSets;
};

}  // namespace velmora
