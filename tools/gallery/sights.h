#pragma once

#include "gallery/visit.h"

namespace velmora {

// A picture of the gallery: how a new data folder reaches its screen. The picture is taken `settle` seconds later.
struct Sight {
  std::string name;
  std::function<void(Visit&)> reach;
  float settle = 1.5f;
};

// Every screen of the game, in the order of a player's way through it.
const std::vector<Sight>& Sights();

// Each feature's pictures, from the file of its name, in the order that Sights() adds them.
void AddLevelSights(std::vector<Sight>& sights);
void AddEconomySights(std::vector<Sight>& sights);
void AddHomeSights(std::vector<Sight>& sights);
void AddCompetitionSights(std::vector<Sight>& sights);
void AddDailySights(std::vector<Sight>& sights);
void AddCollectionSights(std::vector<Sight>& sights);
void AddDevtoolsSights(std::vector<Sight>& sights);
// The season pass, the win streak, the strawberry juice and the weekly quests.
void AddLiveOpsSights(std::vector<Sight>& sights);
void AddIntroSights(std::vector<Sight>& sights);
// The card album's.
void AddCardSights(std::vector<Sight>& sights);
// The live events' states that a player meets after days away.
void AddEventStateSights(std::vector<Sight>& sights);

// What the pictures of several features share.
// A level of the middle of the game, with no obstacle to introduce.
inline constexpr int kLevel = 12;
// Fills the bar with the trays that the belt needs last, until the lose warning comes.
void Jam(Visit& visit, std::string_view until = "LoseWarning");
// The advert between a loss and the next try.
void Interstitial(Visit& visit);

}  // namespace velmora
