/*
 * Credits what a watched win video adds to rewards that are already paid, then saves once at the
 * end so that coins, tokens and trophies are stored together.
 */
#include "economy/win/win_rules.h"

#include "config/items/currencies.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "economy/win/game_win_controller.h"
#include "economy/win/win_league.h"

namespace velmora {

// The caller must have taken off what was credited before: with 10 coins and an extra of 6, this
// adds 60.
void PayWinVideo(const GameWinData& level, int xReward, int extra) {
  const std::string source = fmt::format("RVx{} in GameWin", xReward);
  const int coinsEarned = SaturatingMultiply(level.num_coin, extra);
  User::data->CoinTransaction(coinsEarned, source, "level_reward");
  PlayFacts::Report(CoinsEarned{coinsEarned});
  PlayFacts::Report(WinVideoWatched{.isHardLevel = level.isHardLevel, .times = xReward});
  if (level.num_token > 0) {
    const int tokensEarned = SaturatingMultiply(level.num_token, extra);
    TokenTransaction(tokensEarned, source, "level_reward");
    PlayFacts::Report(BuildTokensEarned{tokensEarned});
  }
  if (level.num_trophy > 0) {
    User::data->league_score = SaturatingAdd(User::data->league_score, SaturatingMultiply(level.num_trophy, extra));
    // Called after the score has changed, since the new place depends on it.
    if (const auto& placeAnew = WinLeague::Get().placeAnew) placeAnew();
  }
  User::Save();
}

}  // namespace velmora
