#pragma once

#include <functional>

#include "config/items/in_game_item.h"

namespace velmora {

/// How every milestone, chest and pass row pays: mark it claimed, grant its items, save once, then report. The mark
/// and the items land in the same save, so a kill never pays twice and never loses what was paid.
///
///   ClaimReward([] { User::data->tip_jar_claimed = true; }, reward, "Tip Jar",
///               [] { VL_Analytics::TipJarClaimed(); });
///
/// Outside the card season, packs are paid as coins. Showing the reward (RewardManagerV2) is the caller's, afterwards.
void ClaimReward(const std::function<void()>& mark, const InGameItemData& reward, const std::string& sourceCategory,
                 const std::function<void()>& report = {});

/// A claim that pays inside another grant, as a card set that a pack's cards complete: marked and granted without a
/// save of its own, which would land half of the other grant. That grant's caller saves both at once.
void CreditClaim(const std::function<void()>& mark, const InGameItemData& reward, const std::string& sourceCategory);

}  // namespace velmora
