/*
 * Makes up a week's rivals in order of place, each with a random look and with scores that never
 * rise from one place to the next.
 */
#include "competitions/base/rival_looks.h"
#include "competitions/league/league_rules.h"

namespace velmora {
namespace {

// The rivals past this one have no points, so that a player with none is never last.
constexpr int kScoringRivals = 900;
constexpr int kRivalsPerPoint = 4;

std::vector<LeagueUserData> RivalsLedBy(int score) {
  RivalLooks looks;
  std::vector<LeagueUserData> rivals;
  for (int place = 1; place <= kLeagueRivals; ++place) {
    rivals.push_back({.id = place,
                      .userName = looks.Name(),
                      .score = score,
                      .avatarId = looks.Avatar(),
                      .frameId = looks.Frame(),
                      .countryId = looks.Country(),
                      .badgeId = looks.Badge()});
    // One chance in four to drop a point, so about four rivals share each score: from a lead of
    // 12, zero is reached after some 48 places.
    if (Random::Range(0, kRivalsPerPoint) == kRivalsPerPoint - 1) --score;
    if (score < 0 || place > kScoringRivals) score = 0;
  }
  return rivals;
}

}  // namespace

std::vector<LeagueUserData> CreateFirstRivals() {
  constexpr int kLowestLead = 10, kHighestLead = 12;
  // Range excludes its upper bound, hence the + 1: the leader has 10, 11 or 12 points.
  return RivalsLedBy(Random::Range(kLowestLead, kHighestLead + 1));
}

std::vector<LeagueUserData> CreateRivals(LeagueRank league) {
  constexpr int kLowestLead = 3, kHighestLead = 8;
  return RivalsLedBy(GetInitScore(league, Clock::Now()) + Random::Range(kLowestLead, kHighestLead + 1));
}

}  // namespace velmora
