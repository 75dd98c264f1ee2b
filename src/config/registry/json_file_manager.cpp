/*
 * Keeps each feature's tables in memory: waking loads the shipped texts, InitializeDatabase lays
 * the remote ones over them, and GetData hands out copies of the text in use.
 */
#include "config/registry/json_file_manager.h"

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "engine/host/files.h"

namespace velmora {

void JsonFileConfig::InitData() {
  if (m_CustomData.empty()) m_CustomData = m_FileAsset;
}

void JsonFileManager::OnAwake() {
  for (const std::string feature : {Const::ECONOMY_FEATURE, Const::LEVEL_FUNNEL}) {
    auto& tables = m_JsonFileFeatures[feature];
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Files::AssetFolder() / "data" / feature, error)) {
      const std::string name = entry.path().stem();
      tables.push_back({name, name, Files::Read(entry.path()).value_or(""), ""});
    }
    if (error) Log::Error("The tables of data/{} cannot be read: {}", feature, error.message());
  }
}

std::string JsonFileManager::GetData(std::string_view feature, std::string_view table, std::string_view defaultValue) {
  if (instance) {
    if (const auto found = instance->m_JsonFileFeatures.find(feature); found != instance->m_JsonFileFeatures.end()) {
      const auto config = std::ranges::find(found->second, table, &JsonFileConfig::parameter);
      // A known table answers even with an empty text, as before InitData has run; the default
      // serves only an unknown feature or table, or a missing instance.
      if (config != found->second.end()) return config->m_CustomData;
    }
  }
  return std::string(defaultValue);
}

void JsonFileManager::InitializeDatabase() {
  // Remote texts go first, since InitData fills only what is still empty. On a repeated call, a
  // table without a readable remote file keeps its earlier text.
  TryOverrideDataSetsWithRemoteFiles();
  InitData();
  SOManager::instance->Refresh();
}

void JsonFileManager::InitData() {
  for (auto& [feature, tables] : m_JsonFileFeatures) {
    for (JsonFileConfig& table : tables) table.InitData();
  }
}

void JsonFileManager::TryOverrideDataSetsWithRemoteFiles() {
  RemoteFileMap files;
  // The lists of all features are merged before any table looks itself up, so a name listed under
  // one feature also replaces a table of that name in another.
  for (const auto& [feature, tables] : m_JsonFileFeatures) CollectRemoteFiles(feature, files);
  for (auto& [feature, tables] : m_JsonFileFeatures) {
    for (JsonFileConfig& table : tables) {
      if (auto text = ReadRemoteFile(files, table.remoteFileName)) table.m_CustomData = std::move(*text);
    }
  }
}

}  // namespace velmora
