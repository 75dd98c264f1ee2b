#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "levels/level_data.h"

namespace velmora {

/// The batch operations on the shipped level files, for the developers' command line: each reads every file of the
/// level folder in turn, changes it and writes it back enciphered. An operation that cannot read, parse or safely
/// change a file stops there with an error and leaves that file as it was; the files before it stay rewritten.
class MigrateData {
 public:
  static constexpr std::string_view kLevelFolder = "JsonLevelData";
  /// Where ReadJson leaves a level's plain text, beside the level folder.
  static constexpr std::string_view kDumpFile = "AAA.json";

  /// `streamingAssets` holds the level folder.
  explicit MigrateData(std::filesystem::path streamingAssets) : m_StreamingAssets(std::move(streamingAssets)) {}

  // Each answers false when it stopped at a file.
  bool ReplaceSomeText() const;
  bool RoundValue() const;
  bool OptimizeObjectId() const;
  bool OptimizeJson() const;
  bool MigarteStep1() const;
  bool FindOldLevel() const;
  /// `filePath` is the path of a level file, or the name of a level of the folder, with or without its extension: "L12"
  /// or "L12.jld".
  bool ReadJson(std::string_view filePath) const;

  /// Parses a level's text. Throws JsonError.
  static DataLevel MigrateStep2(std::string_view json);
  /// The text with the keys of the older layout renamed.
  static std::string ReplacedText(std::string text);
  /// Every pose rounded to three decimals.
  static void Round(DataLevel& level);
  /// Numbers the trays of layer j as j followed by their index, and makes the rope links follow. Throws
  /// std::runtime_error, changing nothing, for a repeated or a dangling id and for new ids that collide.
  static void Renumber(DataLevel& level);

  std::filesystem::path LevelFolder() const { return m_StreamingAssets / kLevelFolder; }

 private:
  /// Hands each file's text to `change`, which answers the new text, or nothing to leave the file alone.
  bool ForEachLevel(
      std::string_view operation, bool logBeforeReading,
      const std::function<std::optional<std::string>(const std::filesystem::path&, std::string)>& change) const;
  /// The same through the level records.
  bool ForEachRecord(std::string_view operation, const std::function<void(DataLevel&)>& change) const;

  std::filesystem::path m_StreamingAssets;
};

}  // namespace velmora
