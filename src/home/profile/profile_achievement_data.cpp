/*
 * Reads the achievement sections from their data file, in file order, and gives access to the copy
 * that SOManager holds.
 */
#include "home/profile/profile_achievement_data.h"

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"

namespace velmora {
namespace {

/// How the data file spells a section.
struct SectionRow : AchievementTypeData {
  std::vector<AchievementData> entries;

  STORED_FIELDS_AFTER(AchievementTypeData, entries)
};

}  // namespace

ProfileAchievementData::ProfileAchievementData() {
  for (SectionRow& row : ReadDataFile<std::vector<SectionRow>>("ui/profile_achievements.json")) {
    // The cast copies just the title part of the row; the entries are then moved out, which leaves
    // the row spent.
    achievementData.emplace_back(static_cast<AchievementTypeData>(row), std::move(row.entries));
  }
}

const ProfileAchievementData& ProfileAchievementData::Get() { return *SOManager::instance->m_ProfileAchievementData; }

}  // namespace velmora
