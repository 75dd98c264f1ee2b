#include <iostream>

#include "competitions/race/race_data.h"
#include "competitions/race/race_rules.h"
#include "config/registry/so_manager.h"
#include "support/booted_test.h"

// How the shipped riders race: alone, and against players of every pace, by the game's own rules of the riders' draw,
// their ride and the places. The figures go to the test's output.

namespace velmora {
namespace {

constexpr int kHour = 3600;
constexpr int kLevelSeconds = 3 * 60;
constexpr int kTrials = 400;
// The race event runs from Monday's midnight for three days.
constexpr int kEventHours = 72;

// A session of play: its start, in hours after a day's midnight, and the levels that it wins.
struct Session {
  int day;
  double hour;
  int levels;
};

struct Pace {
  std::string name;
  std::vector<Session> sessions;
};

// Levels a day spread over four sessions, the first ones longer, on each of the event's days.
Pace LevelsADay(int levels) {
  Pace pace{fmt::format("{} levels a day", levels), {}};
  constexpr double kStarts[] = {8, 12.5, 18, 21.5};
  for (int day = 0; day < 3; ++day) {
    for (int session = 0; session < 4; ++session) {
      const int count = levels / 4 + (session < levels % 4 ? 1 : 0);
      if (count > 0) pace.sessions.push_back({day, kStarts[session], count});
    }
  }
  return pace;
}

struct RoundFigures {
  int joined = 0;
  // First, second, third, later.
  std::array<int, 4> places{};
  int unfinished = 0;
  // The best rider's share of the way when the round ends for the player, summed.
  double bestWay = 0;
};

class RaceOddsTest : public BootedTest {
 protected:
  RaceOddsTest() { options.now = Monday(); }

  static DateTime Monday() { return {2025, 3, 10}; }
  static void MoveTo(DateTime time) { Clock::Advance((time - Clock::Now()).TotalSeconds()); }

  // One opening of the race screen: the riders ride up to now, and whoever has reached the finish takes the next free
  // place, the player first; past the race's time the player takes none.
  void Look() {
    UpdateScore(m_Riders);
    const UserData& record = *User::data;
    if (!m_PlayerPlace && RaceRemainTime() > 0 && record.level_to_show >= record.racelevel_end) {
      m_PlayerPlace = m_Placed++;
    }
    for (LiveOpsRacingUserData& rider : m_Riders) {
      if (rider.score >= record.racelevel_end && rider.rankId < 0) rider.rankId = m_Placed++;
    }
  }

  void Close(RoundFigures& figures) {
    const UserData& record = *User::data;
    ++figures.joined;
    if (m_PlayerPlace) {
      ++figures.places[std::min(*m_PlayerPlace, 3)];
    } else {
      ++figures.unfinished;
    }
    const int best = std::ranges::max(m_Riders, {}, &LiveOpsRacingUserData::score).score;
    figures.bestWay += double(best - record.racelevel_start) / (record.racelevel_end - record.racelevel_start);
    const bool isPrize = m_PlayerPlace && *m_PlayerPlace < kRacePrizes;
    const int lastRace = int(LiveOpsRacingData::Get().racingEvent.size()) - 1;
    if (isPrize && User::data->race_id < lastRace) ++User::data->race_id;
    EndRacing();
    m_InRound = false;
  }

  // Plays the event's three days at this pace, each level won in three minutes from the race screen's Play: the race
  // is looked at before each level and when the player reaches the finish. Riders at the finish that no look has seen
  // take their places after the player's.
  std::map<int, RoundFigures> Meet(const Pace& pace) {
    std::map<int, RoundFigures> rounds;
    for (int trial = 0; trial < kTrials; ++trial) {
      MoveTo(Monday().AddDays(7 * ++m_Week));
      const DateTime monday = Clock::Today();
      const auto eventEnd = [&] { return monday.AddHours(kEventHours); };
      User::data->race_id = 0;
      for (const Session& session : pace.sessions) {
        MoveTo(monday.AddDays(session.day).AddSeconds(int(session.hour * kHour)));
        for (int level = 0; level < session.levels; ++level) {
          if (m_InRound && RaceRemainTime() <= 0) {
            Look();
            Close(rounds[User::data->race_id]);
          }
          if (!m_InRound) {
            if (Clock::Now() >= eventEnd()) break;
            JoinAt(eventEnd());
          } else {
            Look();
          }
          Clock::Advance(kLevelSeconds);
          if (RaceRemainTime() <= 0) continue;
          User::data->SetLevelToShow(User::data->level_to_show + 1);
          if (User::data->level_to_show >= User::data->racelevel_end) {
            Look();
            Close(rounds[User::data->race_id]);
          }
        }
      }
      if (m_InRound) {
        MoveTo(User::data->race_endTime.AddSeconds(1));
        Look();
        Close(rounds[User::data->race_id]);
      }
    }
    return rounds;
  }

  // Joins race `race_id` now, as the intro's play does, and opens its screen.
  void JoinAt(DateTime eventEnd) {
    SetupRace(int((eventEnd - Clock::Now()).WholeSeconds()));
    m_Riders = CreateRiders();
    m_PlayerPlace.reset();
    m_Placed = 0;
    m_InRound = true;
  }

  std::vector<LiveOpsRacingUserData> m_Riders;
  // Each trial plays a week of its own.
  int m_Week = 0;
  std::optional<int> m_PlayerPlace;
  int m_Placed = 0;
  bool m_InRound = false;
};

double Share(int count, int of) { return of > 0 ? 100.0 * count / of : 0; }

TEST_F(RaceOddsTest, SomeRiderMovesInTheFirstMinutesAndTheBestReachesTheFinishInTime) {
  StartAtLevel(20);
  const auto& races = LiveOpsRacingData::Get().racingEvent;
  for (int race = 0; race < int(races.size()); ++race) {
    int moved = 0;
    int finished = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      MoveTo(Monday().AddDays(7 * ++m_Week));
      User::data->race_id = race;
      JoinAt(Clock::Now().AddHours(kEventHours));
      const UserData& record = *User::data;
      Clock::Advance(10 * 60);
      UpdateScore(m_Riders);
      moved += std::ranges::any_of(m_Riders, [&](const auto& rider) { return rider.score > record.racelevel_start; });
      MoveTo(record.race_endTime);
      UpdateScore(m_Riders);
      finished += std::ranges::any_of(m_Riders, [&](const auto& rider) { return rider.score >= record.racelevel_end; });
      EndRacing();
      m_InRound = false;
    }
    std::cout << fmt::format(
        "round {} ({} levels in {} h): some rider moves in the first 10 minutes in {:.0f}% of "
        "rounds, the best rider reaches the finish in time in {:.0f}%\n",
        race + 1, races[race].level_pass, races[race].hours_time, Share(moved, kTrials), Share(finished, kTrials));
    EXPECT_GE(moved, kTrials * 3 / 4) << "round " << race + 1 << ": a player who plays now sees nobody move";
    EXPECT_GE(finished, kTrials * 9 / 10) << "round " << race + 1 << ": the riders cannot reach its finish";
  }
}

TEST_F(RaceOddsTest, PlayersOfEveryPaceMeetRivalsWhoRace) {
  StartAtLevel(20);
  const Pace hour{"an hour on Monday", {{0, 18, 20}}};
  const Pace paces[] = {LevelsADay(5), LevelsADay(10), LevelsADay(20), hour};
  std::map<std::string, RoundFigures> totals;
  for (const Pace& pace : paces) {
    std::cout << pace.name << ", a level every 3 minutes:\n";
    RoundFigures& total = totals[pace.name];
    for (const auto& [race, figures] : Meet(pace)) {
      const int joined = figures.joined;
      std::cout << fmt::format(
          "  round {}: joined {} times; 1st {:.0f}%, 2nd {:.0f}%, 3rd {:.0f}%, 4th or 5th {:.0f}%, "
          "not finished in time {:.0f}%; the best rider {:.0f}% of the way when it ends\n",
          race + 1, joined, Share(figures.places[0], joined), Share(figures.places[1], joined),
          Share(figures.places[2], joined), Share(figures.places[3], joined), Share(figures.unfinished, joined),
          100 * figures.bestWay / joined);
      total.joined += joined;
      for (size_t place = 0; place < figures.places.size(); ++place) total.places[place] += figures.places[place];
    }
  }
  const RoundFigures& fast = totals[hour.name];
  EXPECT_GT(fast.places[0], fast.joined / 2) << "A player of a level every 3 minutes wins most rounds";
  EXPECT_GT(fast.places[1] + fast.places[2] + fast.places[3], 0) << "and rivals win some.";
  const RoundFigures& slow = totals[LevelsADay(5).name];
  EXPECT_GT(slow.places[0] + slow.places[1] + slow.places[2], 0) << "A player of 5 levels a day places in some.";
}

}  // namespace
}  // namespace velmora
