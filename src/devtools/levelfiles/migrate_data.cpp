/*
 * Runs batch passes over the enciphered level files. ForEachLevel lists the files, reads each
 * through DoorManager, hands the plain text to a callback and writes back what the callback
 * returns. ForEachRecord wraps that callback in a parse and a serialise, so a pass can work on a
 * DataLevel instead of on text. Errors travel as exceptions up to ForEachLevel, which logs them
 * and ends the run, so files that come later in the sorted order are not touched. ReadJson stands
 * apart: it reads a single file and writes its text to a dump file.
 */
#include "devtools/levelfiles/migrate_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/host/files.h"
#include "levels/door_manager.h"
#include "levels/level_files.h"
#include "levels/level_json.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// The keys of the older layout and their short forms, in the order in which they must be replaced: "localTransform"
/// comes before the longer keys that end in it with a capital letter, which it does not match.
constexpr std::pair<std::string_view, std::string_view> kRenames[] = {
    {"localTransform", "trans"},
    {"elementColors", "colors"},
    {"isMysteryBox", "mysBox"},
    {"localRopeHookTransform", "ropeHookTrans"},
    {"linkedPackId", "packLink"},
    {"targetSpawnLocalTransform", "targetSpawn"},
    {"boxColliderCenter", "boxCenter"},
    {"boxColliderSize", "boxSize"},
    {"localRotationNumber", "rotNumb"},
    {"packCoffeeDatas", "packs"},
    {"allColors", "colors"},
    {"packGlueType", "glueType"},
    {"layerLocalTransform", "trans"},
    {"isHardLevel", "hard"},
    {"noRandomQueue", "noRand"},
    {"groupLayerDatas", "groupLayers"},
    {"allPackTransform", "allTrans"},
    {"indexLayers", "idLayers"},
    {"ratioBlendLayer", "ratioBlend"},
};

/// The key that only the older layout has.
constexpr std::string_view kOldLayoutKey = "isHardLevel";

// The search resumes behind the inserted text, so a replacement is never scanned again. `from`
// must not be empty, since an empty string is found at every position and the loop would not end.
// Matches are plain substrings: they are not limited to whole keys.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Parts that the pose lacks stay absent. The rotation is rounded component by component and not
// normalised again, so its length can move slightly away from 1.
void Round(LocalTransformData& pose) {
  if (pose.pos) pose.pos = CustomVector3::Rounded(*pose.pos);
  if (pose.rot)
    pose.rot = CustomQuaternion{MathRound(pose.rot->x), MathRound(pose.rot->y), MathRound(pose.rot->z),
                                MathRound(pose.rot->w)};
  if (pose.scale) pose.scale = CustomVector3::Rounded(*pose.scale);
}

/// In the order of the directory listing, made stable.
std::vector<fs::path> LevelFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  // directory_iterator would throw on a missing folder; this gives an empty list instead.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == kLevelExtension) files.push_back(entry.path());
  }
  // The iterator's own order is unspecified. Sorting by path makes each run, and the file at which
  // it stops, repeatable. The order is by character, so "L10.jld" comes before "L2.jld".
  std::ranges::sort(files);
  return files;
}

}  // namespace

// Each pair runs over the text that the pairs before it have already changed. No short form
// contains an old key, so a key that is already shortened is left alone.
std::string MigrateData::ReplacedText(std::string text) {
  for (const auto& [from, to] : kRenames) ReplaceAll(text, from, to);
  return text;
}

DataLevel MigrateData::MigrateStep2(std::string_view json) { return ParseLevel(json); }

void MigrateData::Round(DataLevel& level) {
  // The qualifier is needed: inside the class, plain Round finds the member that takes a
  // DataLevel, which hides the function for a single pose.
  velmora::Round(level.allTrans);
  for (LayerData& layer : level.layers) {
    velmora::Round(layer.trans);
    for (PackCoffeeData& tray : layer.packs) {
      if (tray.trans) velmora::Round(*tray.trans);
      if (tray.ropeHookTrans) velmora::Round(*tray.ropeHookTrans);
    }
    for (PackGlueData& glue : layer.packGlueDatas) velmora::Round(glue.trans);
    for (SpawnTrayData& spawner : layer.spawnTrayDatas) {
      velmora::Round(spawner.trans);
      velmora::Round(spawner.targetSpawnTray.targetSpawn);
    }
  }
}

// Works in three passes so that every check comes before the first write. The first maps old ids
// to new ones, the second checks the rope links against that map, and the third writes. With trays
// "a" and "b" in layer 0, the map is a to "00" and b to "01", so a link to "b" becomes "01".
void MigrateData::Renumber(DataLevel& level) {
  std::map<std::string, std::string> newIds;
  std::set<std::string> taken;
  for (std::size_t j = 0; j < level.layers.size(); ++j) {
    const auto& trays = level.layers[j].packs;
    for (std::size_t i = 0; i < trays.size(); ++i) {
      const std::string id = std::to_string(j) + std::to_string(i);
      // The short form is kept, so "1" and "12" can give what "11" and "2" give.
      if (!taken.insert(id).second) throw std::runtime_error(fmt::format("the new id {} is given twice", id));
      const std::optional<std::string>& old = trays[i].packId;
      // A repeated old id would leave a link to it with two possible targets. A tray without an id
      // is still numbered, but it does not enter the map, so no rope can lead to it.
      if (old && !newIds.emplace(*old, id).second) throw std::runtime_error("two trays have the id " + *old);
    }
  }
  for (const LayerData& layer : level.layers) {
    for (const PackCoffeeData& tray : layer.packs) {
      if (tray.IsRoped() && !newIds.contains(*tray.packLink)) {
        throw std::runtime_error("a rope links to the id " + *tray.packLink + ", which no tray has");
      }
    }
  }
  for (std::size_t j = 0; j < level.layers.size(); ++j) {
    auto& trays = level.layers[j].packs;
    for (std::size_t i = 0; i < trays.size(); ++i) {
      trays[i].packId = std::to_string(j) + std::to_string(i);
      // The link still holds the old id here, and the pass above has made sure that the map knows
      // it. The lookup goes through the map because some trays already carry their new ids.
      if (trays[i].IsRoped()) trays[i].packLink = newIds.at(*trays[i].packLink);
    }
  }
}

bool MigrateData::ForEachLevel(
    std::string_view operation, bool logBeforeReading,
    const std::function<std::optional<std::string>(const fs::path&, std::string)>& change) const {
  const fs::path folder = LevelFolder();
  // Checked here as well as in LevelFiles, whose empty list would otherwise make a missing folder
  // look like a successful run. A folder that exists but holds no level files does count as
  // success.
  if (!fs::is_directory(folder)) {
    Log::Error("{}: there is no level folder {}", operation, folder.string());
    return false;
  }
  for (const fs::path& file : LevelFiles(folder)) {
    if (logBeforeReading) Log::Info("{}", file.string());
    std::optional<std::string> text = DoorManager::OpenF(file);
    if (!text) {
      Log::Error("{} stopped at {}: it cannot be read or deciphered", operation, file.string());
      return false;
    }
    try {
      // If `change` throws, the write below is never reached and the file keeps its content. An
      // empty answer skips the write without ending the run.
      const std::optional<std::string> changed = change(file, *std::move(text));
      if (changed) DoorManager::CloseS(*changed, file);
    } catch (const std::exception& error) {
      Log::Error("{} stopped at {}: {}", operation, file.string(), error.what());
      return false;
    }
  }
  return true;
}

bool MigrateData::ForEachRecord(std::string_view operation, const std::function<void(DataLevel&)>& change) const {
  return ForEachLevel(operation, true, [&](const fs::path&, std::string text) -> std::optional<std::string> {
    DataLevel level = MigrateStep2(text);
    change(level);
    return LevelToJson(level);
  });
}

bool MigrateData::ReplaceSomeText() const {
  return ForEachLevel("ReplaceSomeText", true, [](const fs::path&, std::string text) -> std::optional<std::string> {
    std::string replaced = ReplacedText(std::move(text));
    Log::Info("{}", replaced);
    return replaced;
  });
}

bool MigrateData::RoundValue() const { return ForEachRecord("RoundValue", Round); }
bool MigrateData::OptimizeObjectId() const { return ForEachRecord("OptimizeObjectId", Renumber); }
// The empty change is enough: parsing and serialising rewrite each file in the form that
// LevelToJson gives.
bool MigrateData::OptimizeJson() const {
  return ForEachRecord("OptimizeJson", [](DataLevel&) {});
}
bool MigrateData::MigarteStep1() const {
  return ForEachRecord("MigarteStep1", [](DataLevel&) {});
}

bool MigrateData::FindOldLevel() const {
  return ForEachLevel("FindOldLevel", false, [](const fs::path& file, std::string text) -> std::optional<std::string> {
    // ReplacedText renames this key, so a file that has been through ReplaceSomeText no longer
    // matches.
    if (text.find(kOldLayoutKey) != std::string::npos) {
      Log::Info("{}", file.string());
      Log::Info("{}", text);
    }
    // Never answers a text, so this pass only logs and writes no file.
    return std::nullopt;
  });
}

bool MigrateData::ReadJson(std::string_view filePath) const {
  // For "L12.jld" the name becomes "L12", and the extension is added again when the path in the
  // level folder is built. If the shortened name is not a level's name, the argument is used as a
  // path just as it was given.
  std::string name(filePath);
  if (name.ends_with(kLevelExtension)) name.resize(name.size() - kLevelExtension.size());
  // A level's name is its file in the level folder; anything else is the path of a file, which the developer chose.
  const fs::path file =
      Tools::IsLevelName(name) ? LevelFolder() / (name + std::string(kLevelExtension)) : fs::path(filePath);
  if (filePath.empty() || !fs::is_regular_file(file)) {
    Log::Error("ReadJson: {} is neither a level of {} nor a file", std::string(filePath), LevelFolder().string());
    return false;
  }
  const std::optional<std::string> text = DoorManager::OpenF(file);
  if (!text) {
    Log::Error("ReadJson: {} cannot be read or deciphered", file.string());
    return false;
  }
  Log::Info("{}", *text);
  Files::Write(m_StreamingAssets / kDumpFile, *text);
  return true;
}

}  // namespace velmora
