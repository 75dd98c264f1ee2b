#pragma once

#include "config/items/in_game_item_list_data.h"
#include "levels/level_data.h"

// How charges reach the player: what the bar's buttons and the popups share.
namespace velmora::BoosterSupply {

inline constexpr char kCategory[] = "InGame";

const InGameItemMasterData& MasterData(BoosterType type);
/// Its name in the player's language, in capitals.
std::string Title(BoosterType type);

/// Adds the booster's free amount without saving, and gives that amount.
int GrantFreeAmount(BoosterType type, const std::string& source);
/// Takes the price, adds the charges and saves.
void GrantPurchase(BoosterType type, int price, int totalBoosterSold, bool isRV);

/// Where an icon of the UI stands, as a start for `CoFlyIcons`.
LocalTransformData StartPoint(const Node& icon);
/// Flies an icon from each of the start points to the target, and ends as they arrive.
Routine CoFlyIcons(BoosterType type, std::vector<LocalTransformData> starts, Handle<Node> target);

}  // namespace velmora::BoosterSupply
