#include "competitions/league/league_rules.h"
#include "config/registry/data_files.h"
#include "core/countries.h"
#include "home/profile/profile_customize_data.h"

namespace velmora {
namespace {

// The rivals past this one have no points, so that a player with none is never last.
constexpr int kScoringRivals = 900;
constexpr int kRivalsPerPoint = 4;

std::vector<LeagueUserData> RivalsLedBy(int score) {
  const auto names = ReadDataFile<std::vector<std::string>>("NameData.json");
  const auto& looks = ProfileCustomizeListData::Get();
  std::vector<LeagueUserData> rivals;
  for (int place = 1; place <= kLeagueRivals; ++place) {
    rivals.push_back({.id = place,
                      .userName = Random::Pick(names),
                      .score = score,
                      .avatarId = Random::Range(0, int(looks.m_Avatars.size())),
                      .frameId = Random::Range(0, int(looks.m_Coffees.size())),
                      .countryId = Random::Range(Countries::kUnknown + 1, int(Countries::AllFlags().size())),
                      .badgeId = Random::Range(-int(looks.m_Badges.size()), 0)});
    if (Random::Range(0, kRivalsPerPoint) == kRivalsPerPoint - 1) --score;
    if (score < 0 || place > kScoringRivals) score = 0;
  }
  return rivals;
}

}  // namespace

std::vector<LeagueUserData> CreateFirstRivals() {
  constexpr int kLowestLead = 10, kHighestLead = 12;
  return RivalsLedBy(Random::Range(kLowestLead, kHighestLead + 1));
}

std::vector<LeagueUserData> CreateRivals(LeagueRank league) {
  constexpr int kLowestLead = 3, kHighestLead = 8;
  return RivalsLedBy(GetInitScore(league, Clock::Now()) + Random::Range(kLowestLead, kHighestLead + 1));
}

}  // namespace velmora
