#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace velmora {

enum class InformationType {
  LiveOpsCollectionEventTutorial,
  LeagueTutorial,
  WeeklyQuestTutorial,
  SeasonPassTutorial,
  WinStreakTutorial,
  CoffeeCinemaTutorial,
  BattleRoyaleTutorial,
  BombBridgeTutorial,
  CoffeeMissionTutorial,
  DailyChallengeTutorial,
  CoffeeRaceTutorial,
  CollectionCardTutorial,
  CoffeeSmashTutorial,
  DiggingEventTutorial,
};

// A text, a picture, or both.
struct InformationItemData {
  std::string localizeKey;
  // "#rrggbb"; empty keeps the layout's.
  std::string color;
  std::string sprite;
  bool isBold = true;

  STORED_FIELDS(localizeKey, color, sprite, isBold)
};

// How one feature is explained.
struct InformationData {
  InformationType informationType{};
  bool useImageForTitle = false;
  // Optional: replaces the arrows between the steps.
  std::string arrowSprite;
  InformationItemData title;
  std::optional<InformationItemData> subTitle;
  std::vector<InformationItemData> informationItems;
  // The small print.
  std::optional<InformationItemData> subText;

  STORED_FIELDS(informationType, useImageForTitle, arrowSprite, title, subTitle, informationItems, subText)
};

// data/ui/information.json.
class InformationDataList {
 public:
  InformationDataList();

  // Null when there is none.
  const InformationData* GetInformationData(InformationType type) const;

  std::vector<InformationData> informationDatas;
};

}  // namespace velmora
