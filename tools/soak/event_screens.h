#pragma once

#include <array>
#include <optional>

#include "core/event_types.h"

namespace velmora {

// The way from home into a screen, or a scene, for a player at level 80 in March 2025.
struct EventScreen {
  const char* name;
  // The control at home that leads in.
  const char* entry;
  // The screen, or the scene, that shows the event; empty for a page of home.
  const char* screen;
  // The day of March 2025 on which the event runs; 0 for any of the week from the 12th, each seed another.
  int day = 0;
  // Its kind; none for the cinema, which is always there.
  std::optional<InGameEventType> kind;
  // Its button shows only once the remote values have come: the cinema's waits for the adverts' worth.
  bool waitsForRemoteValues = false;
  // A control on the way, tapped once the entry has opened what lies before the screen: the album before its star
  // shop.
  const char* via = nullptr;
};

// Every live event that a player can open from home; the weekly quests have no way in.
inline constexpr std::array kEventScreens{
    EventScreen{"the daily reward", "DailyReward", "DailyReward", 0, InGameEventType::DailyReward},
    EventScreen{"the daily challenge", "ChallengeTab", "", 0, InGameEventType::DailyChallenge},
    EventScreen{"the season pass", "SeasonPass", "SeasonPass", 0, InGameEventType::SeasonPass},
    EventScreen{"the collect-token event", "CollectToken", "LiveOpsCollectToken", 12, InGameEventType::CollectXToken},
    EventScreen{"the collection event", "CollectionEvent", "LiveOpsCollectionEvent", 0,
                InGameEventType::CollectionEvent},
    EventScreen{"the win streak", "WinStreak", "LiveOpsWinStreak", 14, InGameEventType::WinStreak},
    EventScreen{"the coffee missions", "CoffeeMission", "CoffeeMission", 18, InGameEventType::CoffeeMission},
    EventScreen{"the strawberry juice", "StrawberryJuice", "StrawberryJuice", 13, InGameEventType::StrawberryJuice},
    EventScreen{"the digging", "DiggingEvent", "DiggingEvent", 15, InGameEventType::DiggingEvent},
    EventScreen{"the race", "Racing", "LiveOpsRoastRush", 17, InGameEventType::Racing},
    EventScreen{"the bomb bridge", "BombBridge", "LiveOpsBombBridge", 16, InGameEventType::BombBridge},
    EventScreen{"the battle royale", "BattleRoyale", "LiveOpsGoldRush", 13, InGameEventType::BattleRoyale},
    EventScreen{"the barista cup", "BaristaCup", "LiveOpsBaristaCup", 15, InGameEventType::BaristaCup},
    EventScreen{"the coffee cinema", "CoffeeCinema", "CoffeeCinema", 0, std::nullopt, true},
    EventScreen{"the daily login", "DailyLogin", "DailyLogin", 0, InGameEventType::DailyLogin},
    EventScreen{"the card album", "CollectionTab", "", 0, InGameEventType::CollectionCard},
};

// The screens beside the events that show a table's rows and stay open while the tables may be read again: the
// store's packs, the league's prizes, the piggy bank, the wheel's pieces, the reward chain's steps, the thematic
// offer, the album's star shop, the profile's pictures and a level with its boosters' prices.
inline constexpr std::array kTableScreens{
    EventScreen{"the store", "ShopTab", ""},
    EventScreen{"the league", "LeagueTab", ""},
    EventScreen{"the piggy bank", "PiggyBank", "PiggyBank"},
    EventScreen{"the lucky wheel", "Spin", "LuckyWheel"},
    EventScreen{"the reward chain", "JoyBundle", "JoyBundles", 12},
    EventScreen{"the thematic offer", "ThematicOffer", "ThematicOffer", 15},
    EventScreen{"the star shop", "CollectionTab", "LiveOpsCollectionCardStarShop", 0, InGameEventType::CollectionCard,
                false, "StarShop"},
    EventScreen{"the profile", "Avatar", "Profile"},
    EventScreen{"a level", "PlayButton", "Game"},
};

// What an event's introduction or help offers on the way to its screen.
inline constexpr std::array kWaysIn{"Start", "Continue", "Next", "TapToContinue", "Join", "Play"};

}  // namespace velmora
