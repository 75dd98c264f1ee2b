#pragma once

#include <filesystem>

#include "levels/level_data.h"

namespace velmora {

class Level;

/// The designers' way from the scene back to a file. Failures to write throw.
namespace Tools {

/// The record of a level as it now stands in the scene. It numbers the trays outside spawners as it goes.
DataLevel RecordLevel(Level& level);
/// Writes that record as the level file of that name.
void ExportLevelJsonData(Level& level, const std::filesystem::path& folder, const std::string& fileName);
/// The file name is taken as it is, extension and all.
void ExportDataJson(const DataLevel& data, const std::filesystem::path& folder, const std::string& fileName);

}  // namespace Tools

/// Reports on the shipped level that its node is named after.
class LevelExport final : public Component {
 public:
  /// Logs the level's statistics as JSON, and copies them to the clipboard.
  void GetLevelInfo() const;
};

}  // namespace velmora
