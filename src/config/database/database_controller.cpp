/*
 * Builds the data sets from shipped and remote tables and answers lookups by data set, entry and
 * column. When the remote configuration is ready, whole remote tables are handed out first, then
 * each data set is read, and then single remote values are laid over its cells. The result is kept
 * once per value type, and the getters pick the view of their type. Before the first build they
 * return default values; only GetAllKeys starts a build itself.
 */
#include "config/database/database_controller.h"

#include "config/registry/data_files.h"
#include "config/registry/easing_settings.h"
#include "config/registry/json_file_manager.h"
#include "services/publisher/publisher.h"

namespace velmora {

namespace {

/// What the rows of each data set must be, by its id.
std::optional<TableDeclaration> DeclarationOf(std::string_view dataSetId) {
  // A new data set needs a line here as well as its entry in the configuration, or OnAwake drops
  // it.
  if (dataSetId == "levelsDatabase") return LevelsDatabaseDeclaration();
  return std::nullopt;
}

}  // namespace

void DatabaseController::OnAwake() {
  _config = ReadDataFile<DatabaseConfig>("data_sets.json");
  // A data set that declares nothing is not read, so that none enters unchecked.
  std::erase_if(_config.allDataSets, [](DataSetConfig& dataSet) {
    const auto declaration = DeclarationOf(dataSet.id);
    if (declaration) dataSet.declaration = *declaration;
    if (!declaration) Log::Error("The data set \"{}\" declares no rows, and is not read", EscapedForLog(dataSet.id));
    return !declaration;
  });
  // Only subscribes. The tables are not built here, but when the event arrives or GetAllKeys is
  // first called.
  PRPAnalytics::OnRemoteConfigReadyEvent.Add(this, [this](const std::string&) { SetupRemoteData(); });
}

void DatabaseController::SetupRemoteData() {
  InitializeDatabase();
  if (JsonFileManager::instance) JsonFileManager::instance->InitializeDatabase();
}

void DatabaseController::InitializeDatabase() {
  // Has to come first, as InitializeDataSet chooses between the remote and the shipped text by
  // what was handed over here.
  OverrideWithRemoteFiles();
  // Destroys the parsed sets, so a pointer from Find must not be kept across a refresh.
  m_DataSets.clear();
  for (DataSetConfig& dataSet : _config.allDataSets) {
    Guarded("a data set", [&] { dataSet.InitializeDataSet(); });
    // Of two data sets with the same id, the first in the configuration is kept.
    if (!m_DataSets.contains(dataSet.id)) ParseDataSet(dataSet);
  }
}

void DatabaseController::OverrideWithRemoteFiles() {
  RemoteFileMap files;
  for (const DataSetConfig& dataSet : _config.allDataSets) {
    if (dataSet.remoteFeatureName.empty()) continue;
    Guarded("a data set's remote files", [&] { CollectRemoteFiles(dataSet.remoteFeatureName, files); });
  }
  // Runs after the files of all features are collected, so a data set can take its file from
  // another one's feature. Without a file, the text from an earlier refresh stays in place.
  for (DataSetConfig& dataSet : _config.allDataSets) {
    if (auto text = ReadRemoteFile(files, dataSet.remoteFileName)) dataSet.OverrideData(std::move(*text));
  }
}

void DatabaseController::ParseDataSet(const DataSetConfig& dataSet) {
  // Each view is made from the same cells by implicit conversion, so an explicit constructor in
  // DataSetParsedData would stop this from compiling.
  ParsedDataSet parsed{dataSet.Entries, {dataSet, dataSet, dataSet, dataSet}};
  for (const std::string& entryId : dataSet.Entries) {
    for (const std::string& key : dataSet._serializedKeys) {
      // For the data set "levelsDatabase", the entry "B3" and the key "easySeeds" the name is
      // "levelsDatabase_B3_easySeeds".
      const std::string name = fmt::format("{}_{}_{}", dataSet.id, entryId, key);
      const std::string remote = PRPAnalytics::GetStringValue(name);
      // Empty stands for no remote value, so a cell cannot be blanked remotely.
      if (remote.empty()) continue;
      // The data sets are built again at each refresh: a refusal that stays the same is told once.
      if (const auto refusal = dataSet.RefusalWith(entryId, key, remote)) {
        if (detail::IsNewFailure(name, *refusal)) {
          Log::Warning("Data set \"{}\": the remote value \"{}\" was not used: {}", dataSet.id, name,
                       EscapedForLog(*refusal));
        }
        continue;
      }
      // Once a value is accepted, the same refusal is logged again if it returns later.
      detail::ForgetFailure(name);
      // Offers the text to all views; one whose type it does not fit keeps its cell.
      std::apply([&](auto&... view) { (view.OverrideField(entryId, key, remote), ...); }, parsed.views);
    }
  }
  m_DataSets.emplace(dataSet.id, std::move(parsed));
}

const DatabaseController::ParsedDataSet* DatabaseController::Find(const std::string& dataSetId) const {
  // An empty id means the main data set.
  const auto found = m_DataSets.find(dataSetId.empty() ? _config.mainDataSetId : dataSetId);
  return found == m_DataSets.end() ? nullptr : &found->second;
}

template <class T>
T DatabaseController::Get(const std::string& dataSetId, const std::string& itemId, const std::string& propertyId) {
  // A missing instance, data set or cell gives T's default, which a caller cannot tell from a
  // stored 0, false or empty text.
  const ParsedDataSet* dataSet = instance ? instance->Find(dataSetId) : nullptr;
  return dataSet ? std::get<DataSetParsedData<T>>(dataSet->views).Get(itemId, propertyId) : T{};
}

int DatabaseController::GetInt(const std::string& dataSetId, const std::string& itemId, const std::string& propertyId) {
  return Get<int>(dataSetId, itemId, propertyId);
}

float DatabaseController::GetFloat(const std::string& dataSetId, const std::string& itemId,
                                   const std::string& propertyId) {
  return Get<float>(dataSetId, itemId, propertyId);
}

bool DatabaseController::GetBool(const std::string& dataSetId, const std::string& itemId,
                                 const std::string& propertyId) {
  return Get<bool>(dataSetId, itemId, propertyId);
}

std::string DatabaseController::GetString(const std::string& dataSetId, const std::string& itemId,
                                          const std::string& propertyId) {
  return Get<std::string>(dataSetId, itemId, propertyId);
}

std::vector<std::string> DatabaseController::GetAllKeys(const std::string& dataSetId) {
  // The instance has to exist by now, as it is used without the check that Get makes.
  if (instance->m_DataSets.empty()) instance->InitializeDatabase();
  if (const ParsedDataSet* dataSet = instance->Find(dataSetId)) return dataSet->keys;
  Log::Warning("There is no data set \"{}\"", dataSetId);
  return {};
}

}  // namespace velmora
