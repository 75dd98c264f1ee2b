#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/fields.h"

namespace velmora {

enum class AchievementType { Level, General };

enum class AchievementName {
  BestWinStreak,
  FirstTryWin,
  WinRate,
  LeaguesWon,
  CurrentLeague,
  BuildCompleted,
  RacesWon,
  WinStreakBeat,
  CoffeeSmash,
  QuestCompleted,
  BestPiggyBank,
  PlayTime,
};

/// A section of the profile page.
struct AchievementTypeData {
  AchievementType achievementType{};
  /// Its title.
  std::string localizeKey;

  STORED_FIELDS(achievementType, localizeKey)
};

/// An entry of a section.
struct AchievementData {
  AchievementName achievementName{};
  std::string icon;

  STORED_FIELDS(achievementName, icon)
};

/// The sections of the profile page and their entries, both in the order in which they are shown.
struct ProfileAchievementData {
  using Section = std::pair<AchievementTypeData, std::vector<AchievementData>>;

  ProfileAchievementData();
  /// The registry's.
  static const ProfileAchievementData& Get();

  std::vector<Section> achievementData;
};

}  // namespace velmora
